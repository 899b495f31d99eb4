#pragma once

namespace engine {
class World;
}

namespace content {

// The bull: one that stands by the course until a tap provokes it, and one a
// bubble lets loose already charging (its tuning's `active`). It gallops on the bool "Run" and
// tosses its horns on the trigger "Attack".
class BullTemplates {
public:
    static constexpr const char* kStanding = "bull_standing";
    static constexpr const char* kCharging = "bull_charging";
    // Where a run scene puts its standing bull: beside the course, ahead.
    static constexpr float kRoadsideX = 6.5f;
    static constexpr float kAhead = 90.0f;

    static void Register(engine::World& world);
};

} // namespace content
