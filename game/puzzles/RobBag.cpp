#include "game/puzzles/RobBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/puzzles/RobObject.h"
#include "game/puzzles/ThePuzzleCamera.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <algorithm>

namespace game {

using engine::Vec3;

void RobBag::OnCreate() {
    // Taken here rather than on the first frame: the puzzle resets the bag on
    // its own first frame, which may come before the bag's.
    Claim();
    rigid = gameObject().GetComponent<engine::Rigidbody>();
    collide = gameObject().GetComponent<engine::Collider>();
    start_pos = transform().position();
}

void RobBag::OnDestroy() {
    Release();
}

Vec3 RobBag::FlightOf(const Vec3& aim) {
    return engine::math::SafeNormalize({aim.x * 1.2f, std::clamp(aim.y + 1.0f, 0.0f, 1.0f), aim.z});
}

void RobBag::Throw(const engine::math::Ray& aim_ray) {
    if (throwing || shoot_timer <= kReadySeconds) {
        return;
    }
    throwing = true;
    hit = false;
    shoot_timer = 0.0f;
    shoot_dir = FlightOf(aim_ray.direction);
    if (onThrow) {
        onThrow();
    }
}

void RobBag::ResetBag() {
    shoot_timer = 0.0f;
    throwing = false;
    transform().SetPosition(start_pos);
    // A bag that was dropping would otherwise keep its speed and fall on
    // from its resting place.
    if (rigid) {
        rigid->SetVelocity(Vec3(0.0f));
    }
    if (model) {
        model->SetActive(true);
    }
    if (collide) {
        collide->SetEnabled(true);
    }
}

bool RobBag::IsDead() const {
    return model && !model->activeSelf();
}

void RobBag::Update() {
    const float dt = world().time().deltaTime();
    shoot_timer += dt;
    if (throwing && !hit) {
        transform().Translate(shoot_dir * throw_speed * dt);
        shoot_dir =
            engine::math::MoveTowards(shoot_dir, {0.0f, -fall_speed, 0.0f}, deceleration * dt);
    }
}

void RobBag::FixedUpdate() {
    if (throwing && hit && rigid) {
        rigid->AddForce({0.0f, -fall_speed, 0.0f}, engine::ForceMode::Acceleration);
    }
}

void RobBag::Poof() {
    if (!poof_fx.empty() && world().HasTemplate(poof_fx)) {
        world().Instantiate(poof_fx, transform().position(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void RobBag::Say(const char* key, const std::string& clip) const {
    if (TheAudio* audio = TheAudio::Get(); audio && !clip.empty()) {
        audio->PlaySound(key, clip, 0.8f, false);
    }
}

void RobBag::OnContact(engine::GameObject&) {
    if (!throwing || hit) {
        return;
    }
    hit = true;
    // Whatever it struck, the knock shakes the valuable loose.
    if (RobObject* valuable = RobObject::Get()) {
        valuable->state_timer = 0.0f;
        valuable->shaking = true;
    }
    if (ThePuzzleCamera* camera = ThePuzzleCamera::Get()) {
        camera->Shake(4.0f, 0.5f);
    }
    // A knock is the move that counts here: the player hears and feels it as
    // the valuable starts to wobble.
    Say("knock", knock_sound);
    Vibration::TriggerLightImpact();
    Poof();
    if (onHitWall) {
        onHitWall();
    }
}

void RobBag::OnTriggerEnter(engine::GameObject& other) {
    // Burnt once: a second beam, or the same one met again, finds it gone.
    if (!other.CompareTag("Laser") || IsDead()) {
        return;
    }
    hit = true;
    if (model) {
        model->SetActive(false);
    }
    // Gone is gone: it must not go on to knock or catch anything.
    if (collide) {
        collide->SetEnabled(false);
    }
    if (rigid) {
        rigid->SetVelocity(Vec3(0.0f));
    }
    shoot_timer = 3.0f;
    Say("burn", burn_sound);
    Vibration::TriggerWarning();
    Poof();
    if (onDeath) {
        onDeath();
    }
}

} // namespace game
