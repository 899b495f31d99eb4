/*
 * Works out where the map's places stand and checks the result. Place sets down the authored
 * positions first, then walks a grid of two columns for the rest, testing each spot against a list
 * of taken ones. Overlaps runs Place on the same input and describes in words which places lie
 * outside the view and which pairs stand too close. Place accepts authored positions as they are,
 * so such conflicts show up only in Overlaps. No state is kept between calls.
 */
#include "game/meta/MapLayout.h"

#include "game/data/LocationData.h"

#include <cmath>
#include <cstdio>

namespace game {

bool MapLayout::Overlapping(const engine::Vec3& a, const engine::Vec3& b) {
    // Both distances must be under the clearance, and exactly 8 apart is enough. Grid neighbours
    // never overlap: columns are 8.6 apart and rows 9.
    return std::abs(a.x - b.x) < kClearance && std::abs(a.z - b.z) < kClearance;
}

bool MapLayout::Shown(const engine::Vec3& at) {
    // The limits themselves still count as shown; z runs from 4.5 - 4 * 9 = -31.5 to 4.5.
    return at.z >= kFarthestZ && at.z <= kNearestZ && std::abs(at.x) <= kWidestX;
}

std::vector<engine::Vec3> MapLayout::Place(const std::vector<const LocationData*>& locations) {
    // Seeded with the two fixed places, so no grid spot near them is handed out.
    std::vector<engine::Vec3> taken{kShopSpot, kMansionSpot};
    std::vector<engine::Vec3> out(locations.size());
    std::vector<bool> placed(locations.size(), false);
    // Those that say where they go first, so the free spots are found around them.
    for (size_t i = 0; i < locations.size(); ++i) {
        const LocationData* l = locations[i];
        // The two numbers are x and z. A null entry or a list of another length falls through to
        // the grid search below.
        if (l && l->map_position.size() == 2) {
            out[i] = {l->map_position[0], 0.0f, l->map_position[1]};
            placed[i] = true;
            taken.push_back(out[i]);
        }
    }
    const auto free = [&](const engine::Vec3& spot) {
        for (const engine::Vec3& t : taken) {
            if (Overlapping(spot, t)) {
                return false;
            }
        }
        return true;
    };
    // Row and column carry on from one location to the next, so the search never goes back to a
    // spot it has already tried.
    int row = 0;
    int column = 0;
    for (size_t i = 0; i < locations.size(); ++i) {
        if (placed[i]) {
            continue;
        }
        engine::Vec3 spot;
        // With nothing authored, the first location gets (-4.3, 4.5); the second is turned away by
        // the shop and then the mansion, and lands at (4.3, -4.5). The loop ends because rows go
        // on without limit while the taken spots are finite.
        do {
            spot = {column == 0 ? -kColumnX : kColumnX, 0.0f,
                    kFirstRowZ - kRowStep * static_cast<float>(row)};
            // Steps on before the spot is tested; the row grows only when the column comes back to
            // 0.
            column = 1 - column;
            row += column == 0 ? 1 : 0;
        } while (!free(spot));
        out[i] = spot;
        taken.push_back(spot);
    }
    return out;
}

std::vector<MapLayout::Overlap>
MapLayout::Overlaps(const std::vector<const LocationData*>& locations) {
    const std::vector<engine::Vec3> spots = Place(locations);
    std::vector<std::pair<std::string, engine::Vec3>> places{{"Shop", kShopSpot},
                                                             {"Mansion", kMansionSpot}};
    for (size_t i = 0; i < locations.size(); ++i) {
        // Place answers in input order, so index i pairs each name with its own spot. A null
        // location has an empty name.
        places.emplace_back(locations[i] ? locations[i]->location_id : "", spots[i]);
    }
    std::vector<Overlap> out;
    for (const auto& [name, at] : places) {
        if (!Shown(at)) {
            char text[200];
            std::snprintf(text, sizeof text,
                          "stands at (%g, %g), beyond what the map shows: x from %g to %g, z "
                          "from %g to %g (the map has room for seven locations)",
                          static_cast<double>(at.x), static_cast<double>(at.z),
                          static_cast<double>(-kWidestX), static_cast<double>(kWidestX),
                          static_cast<double>(kFarthestZ), static_cast<double>(kNearestZ));
            out.push_back({"", name, text});
        }
    }
    for (size_t i = 0; i < places.size(); ++i) {
        // Starting at i + 1 reports each pair once and never a place against itself.
        for (size_t j = i + 1; j < places.size(); ++j) {
            const engine::Vec3 a = places[i].second;
            const engine::Vec3 b = places[j].second;
            if (Overlapping(a, b)) {
                char text[200];
                // The distance told is the straight line, while the test goes by axis: 7 apart on
                // both x and z overlaps, yet reads as about 9.9. snprintf cuts a message too long
                // for the buffer.
                std::snprintf(text, sizeof text,
                              "stands at (%g, %g), %g from %s at (%g, %g): places need %g "
                              "units between them along x or z",
                              static_cast<double>(b.x), static_cast<double>(b.z),
                              static_cast<double>(std::hypot(a.x - b.x, a.z - b.z)),
                              places[i].first.c_str(), static_cast<double>(a.x),
                              static_cast<double>(a.z), static_cast<double>(kClearance));
                out.push_back({places[i].first, places[j].first, text});
            }
        }
    }
    return out;
}

} // namespace game
