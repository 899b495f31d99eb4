#pragma once

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Text;
class World;
} // namespace engine

namespace game {
class LevelUpPanel;
class MapLocationUI;
class MapUI;
class ProgressBar;
} // namespace game

namespace content {

// The map's interface: the top bar with the player's cash, stars and level,
// the level panel of a location, and the name plates that float over places.
class MapHudTemplate {
public:
    static game::MapUI* BuildTopBar(engine::World& world, engine::GameObject* canvas);
    static game::MapLocationUI* BuildLevelPanel(engine::World& world, engine::GameObject* canvas);
    // The banner of a new player level, high on the screen so the place the
    // view glides to stays in sight under it.
    static game::LevelUpPanel* BuildLevelUpPanel(engine::World& world, engine::GameObject* canvas);

    // A plate over a place of the 3D map, held where the camera sees it: the
    // place's title (and, for a location, its bar of levels played) when open,
    // a lock with the level that opens it when not.
    struct Plate {
        engine::Text* title = nullptr;
        game::ProgressBar* bar = nullptr; // only when asked for
        engine::GameObject* lock = nullptr;
    };
    static Plate BuildPlate(engine::World& world, engine::GameObject* canvas,
                            engine::GameObject& place, float drop, int32_t level_required,
                            bool with_bar);
};

} // namespace content
