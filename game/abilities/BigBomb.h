#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// The big bomb laid at the hero's feet. It goes off at the end of its fuse, or
// early when a car or an officer runs into it, but not in the first half second,
// so the hero who lays it is well clear of his own pursuers' first contact.
class BigBomb : public engine::Behaviour {
public:
    float duration = 3.0f;     // fuse, seconds
    float range = 5.0f;        // cars get kCarReach more
    float effect_scale = 1.0f; // the thrower's upgrade widens the blast's look too
    std::string explode_prefab;

    float timer = 0.0f;

    static constexpr float kCarReach = 2.0f;
    static constexpr float kArmSeconds = 0.5f;

    void Explode();

    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

} // namespace game
