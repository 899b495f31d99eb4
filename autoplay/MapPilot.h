#pragma once

#include "autoplay/Sight.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace autoplay {

// The bot between levels: on the map it shops when it can afford something,
// calls at the mansion now and then, and otherwise picks the newest open
// location and starts its level; in the shop it buys what it can afford; in
// the mansion it looks around and goes back to the map.
class MapPilot {
public:
    struct Intent {
        bool active = false; // the map or the mansion is up: this pilot decides
        std::optional<engine::Vec2> tap;
        // A drag of the finger from the first point to the second (to scroll).
        std::optional<std::pair<engine::Vec2, engine::Vec2>> swipe;
        std::string what;
    };

    // `arrests`: runs in a row that ended in an arrest; each few of them send
    // the bot one location further back, to earn and buy before trying again.
    // `ready`: the hands will carry out a tap or swipe now; while they cannot,
    // the pilot only watches, so that no try is spent on a tap never made.
    Intent Decide(const engine::World& world, const std::vector<Sight::Target>& buttons,
                  int arrests, bool ready = true);

    int purchases() const { return purchases_; }
    int mansionVisits() const { return mansion_visits_; }

private:
    Intent Map(const engine::World& world, const std::vector<Sight::Target>& buttons, int arrests,
               bool ready);
    Intent Shop(const std::vector<Sight::Target>& buttons, bool ready);
    Intent Mansion(const engine::World& world, const std::vector<Sight::Target>& buttons);
    // A tap on a place of the map, where its model shows.
    std::optional<engine::Vec2> TapPlace(const engine::World& world,
                                         const engine::GameObject& place);

    bool in_map_ = false; // the map was up last frame
    int map_visits_ = 0;
    bool shopped_ = false; // this visit
    int last_mansion_visit_ = -100;
    bool in_mansion_ = false;
    double mansion_since_ = 0.0;
    int purchases_ = 0;
    int64_t shop_cash_ = -1; // the profile's cash when last seen in the shop
    int mansion_visits_ = 0;
    std::map<const engine::GameObject*, int> place_taps_; // this visit
    std::map<const void*, int> tile_taps_;                // this shop visit
    int scroll_swipes_ = 0;                               // this shop visit
};

} // namespace autoplay
