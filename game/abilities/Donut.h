#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A thrown donut: it arcs out on its own authored velocity, lies where it lands
// and draws every officer who comes near, until the hero has run so far that
// the donut no longer matters; then it stops luring for good, and further on it
// is cleared away. It is never used up.
class Donut : public engine::Behaviour {
public:
    float throw_speed = 5.0f;
    float gravity = 2.0f;
    float detect_range = 8.0f;         // lures officers nearer than this; 2x halves the throw
    float active_range = 25.0f;        // stops luring beyond this from the hero; gone beyond 2x
    engine::Vec3 start_velocity{0.0f}; // world axes; the thrower's direction is not used

    bool active = false;     // lying and luring
    bool hit_ground = false; // set once
    engine::Vec3 velocity{0.0f};

    static inline std::vector<Donut*> donut_list; // creation order

    // The nearest active donut to `pos` that is within its own detect range.
    static Donut* GetNearestActive(const engine::Vec3& pos);

    static constexpr float kLandHeight = 0.2f;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Transform* FindLure(const engine::Vec3& pos);
};

} // namespace game
