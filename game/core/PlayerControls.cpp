#include "game/core/PlayerControls.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "game/abilities/Jet.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/puzzles/RobBag.h"

#include <algorithm>

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {
// Full steering a quarter of the half-width from the centre: an eighth of the
// screen either side of the middle.
constexpr float kSteerGain = 4.0f;
constexpr float kMoveDeadZone = 0.1f;
} // namespace

void PlayerControls::OnCreate() {
    Claim();
}

void PlayerControls::OnDestroy() {
    Release();
}

Vec2 PlayerControls::GetScreenPercent(const Vec2& pointer) const {
    const engine::Input& in = world().input();
    return {2.0f * (pointer.x / static_cast<float>(in.screenWidth()) - 0.5f),
            2.0f * (pointer.y / static_cast<float>(in.screenHeight()) - 0.5f)};
}

bool PlayerControls::PointerOverInterface() const {
    const engine::UISystem* ui = world().GetSystem<engine::UISystem>();
    return ui && ui->IsPointerOverElement();
}

void PlayerControls::Update() {
    const engine::Input& in = world().input();
    move = Vec3(0.0f);
    is_aiming = false;
    is_moving = false;
    is_holding = false;
    if (in.mouseWentDown()) {
        press_on_interface = PointerOverInterface();
    }
    const bool over_ui = PointerOverInterface() || (in.mouseHeld() && press_on_interface);
    shoot_timer += world().time().deltaTime();

    if (in.mouseHeld()) {
        is_holding = !over_ui;
        if (!over_ui) {
            const Vec2 mouse = in.mousePosition();
            InSteerZone(mouse) ? DoMovement(mouse) : DoAiming(mouse);
            for (const engine::Touch& touch : in.touches()) {
                InSteerZone(touch.position) ? DoMovement(touch.position) : DoAiming(touch.position);
                if (GetScreenPercent(touch.position).y > kSteerZoneTop &&
                    touch.phase == engine::TouchPhase::Ended) {
                    DoShoot();
                }
            }
        }
    } else {
        if (in.keyHeld(engine::Key::A)) {
            move += Vec3(-1.0f, 0.0f, 0.0f);
        }
        if (in.keyHeld(engine::Key::D)) {
            move += Vec3(1.0f, 0.0f, 0.0f);
        }
    }

    // A mouse merely resting on a HUD button is not a press: the keys still
    // steer. Only a held pointer over the interface keeps the hero straight.
    is_moving = !(over_ui && in.mouseHeld()) && glm::length(move) > kMoveDeadZone;

    // A tap on the pause button or an ability button is not also a throw.
    if (in.mouseWentUp() && !press_on_interface && !PointerOverInterface() &&
        GetScreenPercent(in.mousePosition()).y > kSteerZoneTop) {
        DoShoot();
    }
    if (!in.mouseHeld()) {
        press_on_interface = false;
    }
}

void PlayerControls::DoMovement(const Vec2& pointer) {
    is_moving = true;
    move = Vec3(std::clamp(GetScreenPercent(pointer).x * kSteerGain, -1.0f, 1.0f), 0.0f, 0.0f);
}

void PlayerControls::DoAiming(const Vec2& pointer) {
    is_aiming = true;
    if (const engine::Camera* camera = TheCamera::GetCurrentCamera()) {
        aim_ray = camera->ScreenPointToRay(pointer);
    }
}

void PlayerControls::DoShoot() {
    if (shoot_timer <= kShotSpacing) {
        return;
    }
    shoot_timer = 0.0f;
    // In the art heist the same lift throws the bag of loot instead.
    if (RobBag* bag = RobBag::Get()) {
        bag->Throw(aim_ray);
        return;
    }
    const TheGame* game = TheGame::Get();
    // A frozen run throws nothing: the finger is on the pause menu, not the street.
    if (game && game->IsPausedOrEnded()) {
        return;
    }
    // In jet mode the shot is the jet's.
    if (game && game->IsJetMode()) {
        if (Jet* jet = Jet::Get()) {
            jet->ShootToward(aim_ray);
        }
        return;
    }
    if (PlayerCharacter* hero = PlayerCharacter::Get()) {
        hero->ThrowToward(aim_ray);
    }
}

} // namespace game
