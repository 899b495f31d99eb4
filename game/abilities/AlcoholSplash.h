#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// A splash of sanitizer left on the road where the hero stood. It never moves;
// whatever runs into it in the next twelve seconds goes down: officers, police
// cars and loot boxes alike.
class AlcoholSplash : public engine::Behaviour {
public:
    std::string splash_particle; // effect template played at each victim

    float timer = 0.0f;

    static constexpr float kLifeSeconds = 12.0f;

    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

private:
    void PlaySplash(const engine::GameObject& at);
};

} // namespace game
