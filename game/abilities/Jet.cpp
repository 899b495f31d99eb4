/*
 * Flies the jet along negative z after the hero, from taking the view over to handing it back.
 * Start swaps the cameras, enters JetView and fixes the closing speed; Update moves the jet and,
 * once it is near enough, returns the state to Normal, drops the last bomb and calls EndJet. The
 * three shooting methods differ in where and how they aim, and Drop does the spawning for them.
 */
#include "game/abilities/Jet.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/MissileBomb.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/services/TheAudio.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void Jet::OnCreate() {
    Claim();
    // Dark until its first frame takes the view over.
    if (cam) {
        cam->SetEnabled(false);
    }
}

void Jet::OnDestroy() {
    Release();
}

void Jet::Start() {
    TheCamera* rig = TheCamera::Get();
    if (rig) {
        rig->Disable();
    }
    if (cam) {
        // The same look through either camera, under the same sky.
        if (rig) {
            cam->post_process = rig->GetPostProcess();
            if (const engine::Camera* run_cam = TheCamera::GetCamera()) {
                cam->background = run_cam->background;
            }
        }
        cam->SetEnabled(true);
    }
    if (TheGame* game = TheGame::Get()) {
        game->SetState(GameState::JetView);
    }
    if (const PlayerCharacter* hero = PlayerCharacter::Get()) {
        // Released well behind a fast hero, a jet at its own speed would be
        // over in a couple of seconds: a flight of a set length is long enough
        // to bomb the chase.
        const float gap = transform().position().z - hero->transform().position().z - kEndBehind;
        if (flight_seconds > 0.0f && gap > 0.0f) {
            // With the jet 115 behind, gap is 115 - 15 = 100; a flight of 10 seconds then needs
            // the hero's speed plus 10. His speed is read once here, so a later change in it
            // stretches or shortens the flight.
            move_speed = hero->move_speed + gap / flight_seconds;
        } else {
            move_speed = std::max(move_speed, hero->move_speed + kMinExtraSpeed);
        }
    }
    PlayClip(fly_audio, 0.8f);
    world().Notify("jet", "on");
}

void Jet::Update() {
    TheGame* game = TheGame::Get();
    if (game && game->IsPausedOrEnded()) {
        return;
    }
    const float dt = world().time().deltaTime();
    transform().Translate(Vec3(0.0f, 0.0f, -1.0f) * move_speed * dt);
    shoot_timer += dt;

    const PlayerCharacter* hero = PlayerCharacter::Get();
    // Both run toward negative z, so the jet behind has the larger z: with the jet at 40, a hero
    // past 25 ends the flight.
    if (hero && hero->transform().position().z > transform().position().z - kEndBehind) {
        if (game) {
            game->SetState(GameState::Normal);
        }
        // The last bomb comes before EndJet, while the jet is not yet marked destroyed.
        ShootEnd();
        EndJet();
        return;
    }
    engine::Transform* g = gun.get();
    const PlayerControls* controls = PlayerControls::Get();
    if (g && controls) {
        const Vec3 aim = controls->GetAim().direction;
        if (glm::length(aim) > 0.0f) {
            g->SetRotation(math::Slerp(g->rotation(), math::LookRotation(aim), kGunTurnRate * dt));
        }
    }
}

void Jet::ShootToward(const math::Ray& ray) {
    // The timer starts at zero, so the first aimed bomb also waits out the gap. Shoot and ShootEnd
    // neither check nor reset it.
    if (shoot_timer <= kShotGap) {
        return;
    }
    shoot_timer = 0.0f;
    // With the default 5 and 2, a ray z of -0.8 becomes -0.8 * 5 + 2 = -2, so the bomb flies
    // flatter and farther ahead than the finger's ray.
    const Vec3 dir = math::SafeNormalize(Vec3(ray.direction.x, ray.direction.y,
                                              ray.direction.z * throw_dir_mult + throw_dir_offset));
    const engine::Transform* from = shoot.get();
    Drop(from ? from->position() : transform().position(), &dir);
}

void Jet::Shoot() {
    const engine::Transform* from = shoot.get();
    Drop(from ? from->position() : transform().position(), nullptr);
}

void Jet::ShootEnd() {
    const PlayerCharacter* hero = PlayerCharacter::Get();
    const Vec3 h = hero ? hero->transform().position() : transform().position();
    Drop(h + kEndBombOffset, nullptr);
}

void Jet::Drop(const Vec3& at, const Vec3* dir) {
    if (missile.empty()) {
        return;
    }
    engine::GameObject* bomb = world().Instantiate(missile, at);
    if (!bomb) {
        return;
    }
    if (MissileBomb* b = bomb->GetComponent<MissileBomb>(); b && dir) {
        b->throw_dir = *dir;
    }
    PlayClip(shoot_audio, 0.7f);
}

void Jet::EndJet() {
    // A second call in the same frame finds the object already destroyed and does not announce the
    // end twice.
    if (!gameObject().destroyed()) {
        world().Notify("jet", "off");
    }
    if (TheCamera* rig = TheCamera::Get()) {
        rig->Enable();
    }
    if (cam) {
        cam->SetEnabled(false);
    }
    world().Destroy(&gameObject());
}

void Jet::PlayClip(const std::string& clip, float volume) const {
    if (TheAudio* audio = TheAudio::Get(); audio && !clip.empty()) {
        audio->PlaySound("jet", clip, volume, true);
    }
}

} // namespace game
