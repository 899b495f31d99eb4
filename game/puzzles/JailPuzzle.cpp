/*
 * Keeps two values between -1 and 1, val_left and val_right, and places the bars and gears from
 * them. Start draws both; until the puzzle is solved, Update adds the drag to the value for the
 * touched half of the screen. Once the bars are centred, completed shuts out further drags and
 * PlaySuccess schedules the way out.
 */
#include "game/puzzles/JailPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/core/DragControl.h"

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

// Doubling only below 0.5 keeps the result within -1 .. 1: 0.3 becomes 0.6, while 0.7 stays.
float JailPuzzle::SpreadStart(float drawn) {
    return std::abs(drawn) < 0.5f ? drawn * 2.0f : drawn;
}

bool JailPuzzle::AllCentred() const {
    return std::all_of(jail_bars.begin(), jail_bars.end(), [](const engine::Transform* bar) {
        return !bar || std::abs(bar->localPosition().x) <= kCentred;
    });
}

void JailPuzzle::PlaceGears() {
    if (gear_left) {
        gear_left->SetLocalRotation(math::Euler(0.0f, 0.0f, val_left * gear_speed * 180.0f));
    }
    if (gear_right) {
        gear_right->SetLocalRotation(math::Euler(0.0f, 0.0f, val_right * gear_speed * -180.0f));
    }
}

// Adds to the current x, so a bar in both lists stands at the sum of the two shifts.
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
    OpenScene();
}

void JailPuzzle::Update() {
    const float dt = world().time().deltaTime();
    const DragControl* drag = DragControl::Get();
    if (drag && drag->hold && !completed) {
        const float s = drag->move_dir.y >= 0.0f ? 1.0f : -1.0f;
        // The whole drag length counts, y giving only the sign: a drag of (3, 4) at speed 1 and dt
        // 0.02 adds 0.1.
        const float step = s * glm::length(drag->move_dir) * bar_speed * dt;
        float& value = drag->move_pos.x < 0.0f ? val_left : val_right;
        value = std::clamp(value + step, -1.0f, 1.0f);
        PlaceGears();
        // Back to 0 first, because PlaceBars adds. A bar in a side list but not in jail_bars would
        // drift with each dragged frame.
        for (engine::Transform* bar : jail_bars) {
            if (bar) {
                const Vec3 p = bar->localPosition();
                bar->SetLocalPosition({0.0f, p.y, p.z});
            }
        }
        PlaceBars();
    }
    if (!completed && AllCentred()) {
        completed = true;
        PlaySuccess({"AfterOpen", 2.0f, "AfterOpen2", 3.0f, {0.0f, 0.0f, -4.0f}});
    }
    // A solved bar may still be 0.25 off, so the rest is eased away here.
    if (completed) {
        for (engine::Transform* bar : jail_bars) {
            if (bar) {
                const Vec3 p = bar->localPosition();
                bar->SetLocalPosition({math::Lerp(p.x, 0.0f, 2.0f * dt), p.y, p.z});
            }
        }
    }
    if (ui_tuto) {
        ui_tuto->SetActive(!(drag && drag->hold) && !completed);
    }
}

} // namespace game
