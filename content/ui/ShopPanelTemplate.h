#pragma once

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {
class ShopPanel;
}

namespace content {

// The shop as both the map and the mansion show it: a list of the catalogue's
// goods as tiles, two a row, and a detail page for the one chosen.
class ShopPanelTemplate {
public:
    static game::ShopPanel* Build(engine::World& world, engine::GameObject* canvas);

    static constexpr float kTileWidth = 420.0f;
    static constexpr float kTileHeight = 340.0f;
    static constexpr float kRowGap = 30.0f;
    static constexpr int kColumns = 2;     // on a phone held upright
    static constexpr int kWideColumns = 5; // in a landscape window
};

} // namespace content
