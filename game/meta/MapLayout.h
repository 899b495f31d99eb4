#pragma once

#include "engine/math/MathUtil.h"

#include <string>
#include <vector>

namespace game {

class LocationData;

// Where the map's places stand. A location may say where it goes; the rest
// take the first free spot of the rows of two that wind down the map away from
// the camera, so any number of locations fit without one covering another.
// The shop and the mansion have spots of their own among the rows.
class MapLayout {
public:
    // Half the side of every place's square base, in world units.
    static constexpr float kBaseHalf = 3.2f;
    // Two places closer than this along both x and z overlap: their bases, or
    // the name plates over them, would cover each other.
    static constexpr float kClearance = 8.0f;
    static constexpr float kRowStep = 9.0f;
    static constexpr float kFirstRowZ = 4.5f;
    static constexpr float kColumnX = 4.3f;
    static constexpr engine::Vec3 kShopSpot{kColumnX, 0.0f, kFirstRowZ};
    static constexpr engine::Vec3 kMansionSpot{-kColumnX, 0.0f, kFirstRowZ - kRowStep};
    // What the map's fixed view frames: the places' centres must lie within
    // these, or the place (or its name plate) is off the screen or under the
    // top bar, where no finger can reach it.
    static constexpr float kFarthestZ = kFirstRowZ - 4.0f * kRowStep;
    static constexpr float kNearestZ = kFirstRowZ;
    static constexpr float kWidestX = 8.0f;

    // One place for each of `locations`, in their order.
    static std::vector<engine::Vec3> Place(const std::vector<const LocationData*>& locations);

    // Two places that cover each other, by their names ("Shop" and "Mansion"
    // for those two), with what to do about it, and places the view does not
    // show (`first` then empty); empty when there are none.
    struct Overlap {
        std::string first, second, message;
    };
    static std::vector<Overlap> Overlaps(const std::vector<const LocationData*>& locations);

    static bool Overlapping(const engine::Vec3& a, const engine::Vec3& b);
    static bool Shown(const engine::Vec3& at);
};

} // namespace game
