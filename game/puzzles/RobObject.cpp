/*
 * Runs the valuable through slide, wobble, fall and theft with the flags shaking, fallin and
 * stolen. Shake, or RobBag writing the same fields, starts the wobble; Update sets fallin after a
 * second, and FixedUpdate then hands the body to physics. OnContact ends the fall, either as a
 * theft or as a report through onTouchFloor. Whoever sets shaking must also zero state_timer,
 * since the wobble is timed from it.
 */
#include "game/puzzles/RobObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/puzzles/RobBag.h"

#include <cmath>
#include <numbers>

namespace game {

namespace math = engine::math;
using engine::Vec3;

void RobObject::OnCreate() {
    Claim();
    rigid = gameObject().GetComponent<engine::Rigidbody>();
    collide = gameObject().GetComponent<engine::Collider>();
    start_pos = transform().position();
    start_scale = transform().localScale();
    start_rot = transform().rotation();
    // Must come last: it writes start_pos and start_rot back and needs both components already
    // looked up.
    ResetObject();
}

void RobObject::OnDestroy() {
    Release();
}

void RobObject::ResetObject() {
    if (rigid) {
        rigid->SetKinematic(true);
        rigid->SetUseGravity(false);
    }
    if (collide) {
        collide->SetEnabled(true);
    }
    shaking = false;
    fallin = false;
    state_timer = 0.0f;
    transform().SetPosition(start_pos);
    transform().SetRotation(start_rot);
}

void RobObject::Shake() {
    shaking = true;
    state_timer = 0.0f;
}

void RobObject::Update() {
    const float dt = world().time().deltaTime();
    state_timer += dt;
    const float t = state_timer;
    if (!shaking) {
        transform().Translate({move_side * move_speed * dt, 0.0f, 0.0f});
        const float x = transform().position().x;
        // The edge is tested together with the heading, so a valuable still just outside after
        // turning does not turn again on the next frame.
        if ((move_side < 0.0f && x < -move_radius) || (move_side > 0.0f && x > move_radius)) {
            move_side = -move_side;
        }
    }
    if (shaking && !fallin) {
        // Four full swings in the second. Each is applied to start_rot, not to the current
        // rotation, so the tilt cannot build up.
        const float wobble = std::sin(t * 8.0f * std::numbers::pi_v<float>);
        transform().SetRotation(math::AngleAxis(wobble, math::kForward) * start_rot);
        // shaking stays set from here on, which keeps the slide from resuming during the fall.
        if (t > 1.0f) {
            fallin = true;
        }
    }
    if (stolen) {
        if (const RobBag* bag = RobBag::Get()) {
            transform().SetPosition(
                math::Lerp(transform().position(), bag->transform().position(), 2.0f * dt));
        }
        transform().SetLocalScale(
            math::Lerp(transform().localScale(), start_scale * 0.2f, 2.0f * dt));
    }
}

void RobObject::FixedUpdate() {
    if (fallin && !stolen && rigid) {
        rigid->SetKinematic(false);
        rigid->SetUseGravity(true);
        // With fallspeed 10 this adds 10 downwards and 5 along +z, on top of gravity.
        rigid->AddForce({0.0f, -fallspeed, 0.5f * fallspeed}, engine::ForceMode::Acceleration);
    }
}

void RobObject::OnContact(engine::GameObject& other) {
    if (stolen) {
        return;
    }
    if (other.GetComponentInParent<RobBag>()) {
        // Struck on the wall, it is only knocked loose, as by any hit; it is
        // taken when it comes down onto the bag.
        if (!fallin) {
            return;
        }
        // Set before onTouchBag runs, so the callback already sees IsStolen() as true. The body
        // turns kinematic because Update now draws it to the bag and shrinks it.
        stolen = true;
        if (rigid) {
            rigid->SetKinematic(true);
        }
        if (collide) {
            collide->SetEnabled(false);
        }
        if (onTouchBag) {
            onTouchBag();
        }
    } else if (onTouchFloor) {
        onTouchFloor();
    }
}

} // namespace game
