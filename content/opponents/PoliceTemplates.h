#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

// The opponents a run spawns on its own: two kinds of officer on foot and one
// for river levels (who keeps to the banks), the police car and the truck with
// their riders, and the puffs and blasts they leave behind. Each figure moves
// by its animation controller: officers run, dive on "Tackle" and fall back on
// "Death"; a rider hops off on "Jump"; a car body jolts and chars on "Explode"
// (the wreck stays put) and soars on "FlyUp".
class PoliceTemplates {
public:
    static constexpr const char* kRunner = "police_runner";
    static constexpr const char* kRunnerHeavy = "police_runner_heavy";
    static constexpr const char* kRunnerRiver = "police_runner_river";
    static constexpr const char* kCar = "police_car";
    static constexpr const char* kTruck = "police_truck";
    static constexpr const char* kDust = "dust_puff";
    static constexpr const char* kExplosion = "explosion";
    static constexpr const char* kExplosionSilent = "explosion_silent";

    static constexpr const char* kOfficerTemplates[] = {kRunner, kRunnerHeavy, kRunnerRiver};

    // The officer templates Register makes: the three above and one more
    // for each further file in the officers' tuning folder.
    static std::vector<std::string> OfficerTemplates();

    static void Register(engine::World& world);
};

} // namespace content
