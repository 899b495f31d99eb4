#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class World;
}

namespace content {

struct RunEnvironment;

// The straight course a run goes down: ground, a two-lane road with its
// markings, verges where the officers come from, the street's props beside
// the road and its dressing beyond. The course runs along z; the hero sets
// off at the origin toward decreasing z.
class CourseBuilder {
public:
    static constexpr float kBehind = 120.0f; // course behind the start (cars come from 100 back)
    static constexpr float kAhead = 1000.0f; // course ahead of the start
    static constexpr float kRoadHalfWidth = 4.5f;
    static constexpr float kPavementHalfWidth = 11.0f;
    static constexpr float kLaneOffset = 2.0f; // centre of each car lane
    static constexpr float kDashSpacing = 6.0f;
    static constexpr float kBlockLength = 12.0f;

    static constexpr float kKerbWidth = 0.3f;
    static constexpr const char* kPropTag = "Prop"; // each part of a prop, named after its model
    // The most parts a course's props may have, far more than any street of
    // the game stands: past it a street's file is a slip, building it would
    // stall the scene's start, and its last rows stand nothing (the log says so).
    static constexpr size_t kMaxPropParts = 20000;
    // How far props keep from where the bull stands waiting.
    static constexpr float kBullRoom = 3.0f;

    // `key` picks where the props stand (the run's random numbers give it,
    // without drawing): the same key, the same course. The dressing beyond
    // stands the same on every run.
    static void Build(engine::World& world, const RunEnvironment& environment, uint32_t key);
};

} // namespace content
