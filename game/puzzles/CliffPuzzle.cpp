/*
 * Cycles through Intro, Throw and Gameplay until a catch moves it to Ended. Update advances the
 * states by `timer`, which restarts at each change, while BagFall reports the outcome through
 * CatchBag or BagTouchFloor. A failed catch leads back to Intro with a new slide layout and a new
 * bag.
 */
#include "game/puzzles/CliffPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/core/DragControl.h"
#include "game/puzzles/BagFall.h"
#include "game/puzzles/CliffCamera.h"
#include "game/puzzles/ThePuzzleCamera.h"
#include "game/services/TheAudio.h"

#include <algorithm>

namespace game {

namespace math = engine::math;
using engine::Vec3;

void CliffPuzzle::OnCreate() {
    Claim();
    if (cam) {
        // Taken before Update moves the camera, since Gameplay brings it back to this spot.
        cam_start = cam->transform().position();
    }
}

void CliffPuzzle::OnDestroy() {
    Release();
}

void CliffPuzzle::SetupSlides() {
    for (engine::GameObject* group : slide_groups) {
        if (group) {
            group->SetActive(false);
        }
    }
    if (slide_groups.empty()) {
        return;
    }
    // The pick indexes the list directly, so it must stay below the size; an empty list has
    // already returned. A null entry leaves no group showing.
    const int pick = engine::Services::Random().Range(0, static_cast<int>(slide_groups.size()));
    if (engine::GameObject* group = slide_groups[static_cast<size_t>(pick)]) {
        group->SetActive(true);
    }
}

void CliffPuzzle::BagTouchFloor(engine::GameObject* bag) {
    // The bag is let go about a second before Gameplay begins, and a landing in that time is
    // ignored here. The catch timeout then ends the try.
    if (state != CliffPuzzleState::Gameplay) {
        return;
    }
    state = CliffPuzzleState::Intro;
    // Starting below zero holds the camera still for a second, so the next throw begins about 4 s
    // after the failure instead of 3.
    timer = -1.0f;
    if (ThePuzzleCamera* camera = ThePuzzleCamera::Get()) {
        camera->Shake(2.0f, 0.5f);
    }
    if (TheAudio* audio = TheAudio::Get()) {
        audio->PlaySound("fail", fail, kSoundVolume, false);
    }
    SetupSlides();
    if (bag && !fail_fx.empty() && world().HasTemplate(fail_fx)) {
        world().Instantiate(fail_fx, bag->transform().position());
    }
}

void CliffPuzzle::CatchBag(engine::GameObject*) {
    if (state != CliffPuzzleState::Gameplay) {
        return;
    }
    state = CliffPuzzleState::Ended;
    timer = 0.0f;
    const Vec3 at = (cart ? cart->transform().position() : Vec3(0.0f)) + Vec3(0.0f, 1.0f, 0.0f);
    PlaySuccess({"AfterOpen", 2.0f, "AfterOpen2", 3.0f, at}, [](HeistPuzzle& self) {
        if (engine::GameObject* hint = static_cast<CliffPuzzle&>(self).ui_tuto) {
            hint->SetActive(false);
        }
    });
}

void CliffPuzzle::Start() {
    SetupSlides();
    OpenScene();
}

void CliffPuzzle::MoveCamera(const Vec3& to, float speed) {
    if (cam) {
        engine::Transform& t = cam->transform();
        t.SetPosition(math::MoveTowards(t.position(), to, speed * world().time().deltaTime()));
    }
}

void CliffPuzzle::Update() {
    const float dt = world().time().deltaTime();
    timer += dt;

    if (state == CliffPuzzleState::Intro) {
        if (timer > 0.0f && cam_pos_top) {
            MoveCamera(cam_pos_top->position(), cam_speed);
        }
        if (timer > 3.0f) {
            state = CliffPuzzleState::Throw;
            timer = 0.0f;
            last_bag = {};
            if (!bag_prefab.empty() && world().HasTemplate(bag_prefab)) {
                const Vec3 hand = volley_girl_hand ? volley_girl_hand->position() : Vec3(0.0f);
                engine::GameObject* bag = world().Instantiate(bag_prefab, hand);
                if (volley_girl) {
                    // As her child, the bag travels with her until BagFall::Throw detaches it.
                    bag->transform().SetParent(&volley_girl->transform());
                }
                if (BagFall* fall = bag->GetComponent<BagFall>()) {
                    last_bag = fall->WeakAs(fall);
                }
            }
            // Drawn from the same limits the cart is clamped to, so the cart can reach any spot
            // she is sent to.
            targ_pos = Vec3(engine::Services::Random().Range(-cart_max, cart_max), 0.0f, 0.0f);
        }
    }

    if (state == CliffPuzzleState::Throw) {
        if (volley_girl) {
            engine::Transform& girl = volley_girl->transform();
            const Vec3 p = girl.position();
            // At 2 units per second she covers about 4 units before the bag goes; with a farther
            // target she lets go on the way and keeps walking.
            girl.SetPosition(math::MoveTowards(p, {targ_pos.x, p.y, p.z}, 2.0f * dt));
        }
        if (timer > 2.0f) {
            if (BagFall* bag = last_bag.get()) {
                // The cart's z puts the falling bag on the cart's line, leaving the player to
                // match x alone.
                bag->Throw(cart ? cart->transform().position() : Vec3(0.0f));
            }
            // Cleared so that the remaining second of this state does not throw again.
            last_bag = {};
        }
        if (timer > 3.0f) {
            state = CliffPuzzleState::Gameplay;
            timer = 0.0f;
        }
    }

    if (state == CliffPuzzleState::Gameplay) {
        const DragControl* drag = DragControl::Get();
        if (drag && drag->hold && cart) {
            engine::Transform& t = cart->transform();
            Vec3 p = t.position();
            // Only the sign of the drag counts, so a short drag moves the cart as fast as a long
            // one; exactly 0 goes right.
            p.x += (drag->move_pos.x >= 0.0f ? 1.0f : -1.0f) * cart_speed * dt;
            p.x = std::clamp(p.x, -cart_max, cart_max);
            t.SetPosition(p);
        }
        MoveCamera(cam_start, 2.0f * cam_speed);
        if (timer > kCatchSeconds) {
            // Running out of time counts as a failure. With no bag to point at, the failure effect
            // is skipped, but the shake and sound still play.
            BagTouchFloor(nullptr);
        }
    }

    if (ui_tuto) {
        ui_tuto->SetActive(state == CliffPuzzleState::Gameplay);
    }
}

} // namespace game
