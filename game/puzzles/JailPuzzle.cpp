/*
 * Turns vertical finger drags into sideways offsets for two groups of bars and ends the scene once
 * every bar stands near x = 0. Start draws a value for each side and poses bars and gears from it.
 * Each Update then feeds the finger's movement through ValueForDrag into DriveSide, which changes
 * one side's value, slack and in-line flag, and poses everything again from the two values.
 * Completion is judged from the bars' actual positions, not from the flags, and it locks out
 * further dragging.
 */
#include "game/puzzles/JailPuzzle.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace math = engine::math;
using engine::Vec3;

void JailPuzzle::OnCreate() {
    Claim();
}

void JailPuzzle::OnDestroy() {
    Release();
}

float JailPuzzle::SpreadStart(float drawn) {
    return std::abs(drawn) < 0.5f ? drawn * 2.0f : drawn;
}

bool JailPuzzle::AllCentred() const {
    return std::all_of(jail_bars.begin(), jail_bars.end(), [](const engine::Transform* bar) {
        return !bar || std::abs(bar->localPosition().x) <= kCentred;
    });
}

// The rotation is set outright from the value, so gears can't drift from their bars. The opposite
// signs make the two gears turn opposite ways for equal values.
void JailPuzzle::PlaceGears() {
    if (gear_left) {
        gear_left->SetLocalRotation(math::Euler(0.0f, 0.0f, val_left * gear_speed * 180.0f));
    }
    if (gear_right) {
        gear_right->SetLocalRotation(math::Euler(0.0f, 0.0f, val_right * gear_speed * -180.0f));
    }
}

// Adds to the current x instead of setting it, so that a bar listed on both sides gets the sum of
// both offsets. Update must therefore zero every bar's x before calling this again, or the offsets
// would pile up.
void JailPuzzle::PlaceBars() {
    const auto shift = [](const std::vector<engine::Transform*>& bars, float by) {
        for (engine::Transform* bar : bars) {
            if (bar) {
                bar->SetLocalPosition(bar->localPosition() + Vec3(by, 0.0f, 0.0f));
            }
        }
    };
    shift(bars_left, val_left * bar_max);
    shift(bars_right, val_right * bar_max);
}

void JailPuzzle::Start() {
    engine::Random& random = engine::Services::Random();
    val_left = SpreadStart(random.Range(-1.0f, 1.0f));
    val_right = SpreadStart(random.Range(-1.0f, 1.0f));
    PlaceBars();
    PlaceGears();
    // A side that starts in line shows it lit, without a click.
    in_line_left_ = std::abs(val_left) * bar_max <= kCentred;
    in_line_right_ = std::abs(val_right) * bar_max <= kCentred;
    if (lamp_left) {
        lamp_left->colour = in_line_left_ ? lamp_lit_colour : lamp_colour;
    }
    if (lamp_right) {
        lamp_right->colour = in_line_right_ ? lamp_lit_colour : lamp_colour;
    }
    OpenScene();
}

float JailPuzzle::PixelsPerUnit() const {
    const engine::Camera* camera = engine::Camera::Current();
    const engine::Transform* bar = nullptr;
    for (const engine::Transform* b : jail_bars) {
        if (b) {
            bar = b;
            break;
        }
    }
    if (!camera || !bar) {
        return 0.0f;
    }
    // A bar slides along its slot's x axis: measure a unit of that on screen
    // where the bar stands.
    const Vec3 at = bar->position();
    const engine::Transform* slot = bar->parent();
    const Vec3 along = slot ? slot->TransformPoint(bar->localPosition() + Vec3(1.0f, 0.0f, 0.0f))
                            : at + Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 a = camera->WorldToScreenPoint(at);
    const Vec3 b = camera->WorldToScreenPoint(along);
    // A point at or behind the camera has no usable screen position, so the scale is reported as
    // unknown and ValueForDrag ignores the drag.
    if (a.z <= 0.0f || b.z <= 0.0f) {
        return 0.0f;
    }
    return glm::length(engine::Vec2(b) - engine::Vec2(a));
}

float JailPuzzle::ValueForDrag(float pixels) const {
    const float per_unit = PixelsPerUnit();
    if (per_unit <= 0.0f || bar_max <= 0.0f) {
        return 0.0f;
    }
    // At 100 pixels per unit, bar_max 2 and bar_speed 1, a 50 pixel drag gives 0.25, which moves
    // the bars 0.5 units, or 50 pixels.
    return pixels * bar_speed / (per_unit * bar_max);
}

void JailPuzzle::DriveSide(float& value, float& pull, bool& in_line, engine::ShapeRenderer* lamp,
                           float by) {
    if (in_line) {
        // In line the bars sit in their slots and take up the finger's slack;
        // a drag past the catch pulls them out with all of it.
        pull += by;
        // With bar_max at 2 the catch gives way once the pull exceeds 0.125. Pulls of 0.1 and then
        // 0.05 hold first, then release the side at 0.15.
        if (std::abs(pull) * bar_max <= kCentred) {
            return;
        }
        value = std::clamp(pull, -1.0f, 1.0f);
        pull = 0.0f;
    } else {
        value = std::clamp(value + by, -1.0f, 1.0f);
    }
    const bool now = std::abs(value) * bar_max <= kCentred;
    // Only the change from out of line to in line snaps and clicks.
    if (now && !in_line) {
        value = 0.0f;
        if (TheAudio* audio = TheAudio::Get(); audio && !click_sound.empty()) {
            audio->PlaySound("click", click_sound, kSoundVolume, false);
        }
        Vibration::TriggerSelection();
    }
    in_line = now;
    if (lamp) {
        lamp->colour = in_line ? lamp_lit_colour : lamp_colour;
    }
}

void JailPuzzle::Update() {
    const float dt = world().time().deltaTime();
    const engine::Input& in = world().input();
    const engine::Vec2 finger = in.mousePosition();
    // A new press starts from its own position, so the jump from the previous touch isn't read as
    // a drag.
    if (in.mouseWentDown()) {
        last_finger_ = finger;
    }
    const bool hold = in.mouseHeld();
    if (hold && !completed && dt > 0.0f) {
        const float dy = finger.y - last_finger_.y;
        if (dy != 0.0f) {
            // The side is chosen anew each frame, so a drag that crosses the middle of the screen
            // goes on to drive the other side.
            const bool left = finger.x < 0.5f * static_cast<float>(in.screenWidth());
            DriveSide(left ? val_left : val_right, left ? pull_left_ : pull_right_,
                      left ? in_line_left_ : in_line_right_, left ? lamp_left : lamp_right,
                      ValueForDrag(dy));
            PlaceGears();
            for (engine::Transform* bar : jail_bars) {
                if (bar) {
                    const Vec3 p = bar->localPosition();
                    bar->SetLocalPosition({0.0f, p.y, p.z});
                }
            }
            PlaceBars();
        }
    }
    if (dt > 0.0f) {
        last_finger_ = finger; // a paused heist keeps the finger's slack for later
    }
    if (!completed && AllCentred()) {
        // Set before the sequence starts so the closing calls are scheduled once; from here on the
        // drag branch is closed as well.
        completed = true;
        PlaySuccess({"AfterOpen", 2.0f, "AfterOpen2", 3.0f, {0.0f, 0.0f, -4.0f}});
    }
    // Eases the bars from wherever they were accepted, up to kCentred away, to the exact middle.
    if (completed) {
        for (engine::Transform* bar : jail_bars) {
            if (bar) {
                const Vec3 p = bar->localPosition();
                bar->SetLocalPosition({math::Lerp(p.x, 0.0f, 2.0f * dt), p.y, p.z});
            }
        }
    }
    if (ui_tuto) {
        ui_tuto->SetActive(!hold && !completed);
    }
}

} // namespace game
