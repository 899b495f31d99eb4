#include "game/abilities/AlcoholSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/LootBox.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"

namespace game {

void AlcoholSplash::Update() {
    timer += world().time().deltaTime();
    if (timer > kLifeSeconds) {
        world().Destroy(&gameObject());
    }
}

void AlcoholSplash::PlaySplash(const engine::GameObject& at) {
    if (!splash_particle.empty()) {
        world().Instantiate(splash_particle, at.transform().position(),
                            engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void AlcoholSplash::OnTriggerEnter(engine::GameObject& other) {
    if (other.CompareTag("Enemy")) {
        // An officer already down still splashes; only the kill is his own to refuse.
        if (Police* officer = other.GetComponent<Police>()) {
            PlaySplash(other);
            officer->Kill();
        }
    }
    if (other.CompareTag("Car")) {
        // Only the car's own volume: a rider's or a wheel's does not count.
        if (PoliceCar* car = other.GetComponent<PoliceCar>()) {
            PlaySplash(other);
            car->Explode();
        }
    }
    if (other.CompareTag("LootBox")) {
        if (LootBox* box = other.GetComponent<LootBox>()) {
            PlaySplash(other);
            box->Explode();
        }
    }
}

} // namespace game
