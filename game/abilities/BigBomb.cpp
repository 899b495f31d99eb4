/*
 * Ages a laid bomb each frame and lets either the fuse or a contact set off its single blast,
 * which ends by destroying the object.
 */
#include "game/abilities/BigBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/Blast.h"
#include "game/core/TheCamera.h"
#include "game/services/Vibration.h"

namespace game {

using engine::Vec3;

void BigBomb::Update() {
    timer += world().time().deltaTime();
    if (timer > duration) {
        Explode();
    }
}

void BigBomb::OnTriggerEnter(engine::GameObject& other) {
    // Arming and fuse share one timer, so a duration under 0.5 always ends by fuse.
    if (timer > kArmSeconds && (other.CompareTag("Car") || other.CompareTag("Enemy"))) {
        Explode();
    }
}

void BigBomb::Explode() {
    // A contact in the physics step and the fuse in the same frame are one blast.
    if (gameObject().destroyed()) {
        return;
    }
    const Vec3 p = transform().position();
    if (!explode_prefab.empty()) {
        if (engine::GameObject* fx = world().Instantiate(explode_prefab, p + Vec3(0.0f, 2.0f, 0.0f),
                                                         engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
            fx && effect_scale != 1.0f) {
            // Multiplies the template's own scale rather than replacing it: 2 at effect_scale 1.5
            // becomes 3.
            fx->transform().SetLocalScale(fx->transform().localScale() * effect_scale);
        }
    }
    // Centred on the bomb itself, not the raised effect; at the default range cars are reached to
    // 5 + 2 = 7.
    Blast::Apply(p, range, kCarReach);
    if (TheCamera* camera = TheCamera::Get()) {
        camera->Impact(4.0f, 1.0f, 0.1f);
    }
    Vibration::TriggerHeavyImpact();
    world().Destroy(&gameObject());
}

} // namespace game
