#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

// An ally a bubble lets loose: he keeps his own place by the hero, charges the
// nearest officer no other guard is after and knocks him down, and after three
// knock-downs or ten seconds runs off sideways; at fifteen he is gone. A group
// numbers its guards, and each number is a place of its own: left and right of
// the hero a little behind him, then wider and farther back, never on the
// line between the hero and the camera.
class BodyGuard : public engine::Behaviour {
public:
    float move_speed = 10.0f; // doubled while his goal lies ahead along the run
    // Escorting, where he keeps from the hero: this far to his own side, and
    // this far back along the run, toward the chasers.
    float escort_side = 1.0f;
    float escort_back = 0.0f;
    int32_t escort_slot = 0; // his number in the group: which place is his
    engine::Animator* animator = nullptr;
    std::string kick_audio; // optional: each knock-down
    int32_t kick_count = 0;
    float timer = 0.0f;

    static constexpr float kSearchRange = 20.0f;
    static constexpr float kRunOff = 100.0f; // leaving: aims this far out sideways
    static constexpr int32_t kKicks = 3;     // knock-downs before he leaves
    static constexpr float kServeSeconds = 10.0f;
    static constexpr float kLifeSeconds = 15.0f;
    static constexpr float kTurnRate = 5.0f;

    bool IsLeaving() const { return kick_count >= kKicks || timer > kServeSeconds; }
    // Where his place is from the hero: x to the side, z back along the run.
    engine::Vec3 EscortOffset() const;

    // The live guards, in the order they came.
    static const std::vector<BodyGuard*>& GetAll() { return guard_list; }

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

private:
    static inline std::vector<BodyGuard*> guard_list;
};

} // namespace game
