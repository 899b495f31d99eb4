#pragma once

namespace engine {
class World;
}

namespace content {

// The panel that tells the player of a trouble and asks the way on
// (game::TroublePanel), put in every scene as it loads, over everything else.
class TroublePanelTemplate {
public:
    static constexpr int kSortOrder = 1100;

    static void Register(engine::World& world);
    static void Place(engine::World& world);
};

} // namespace content
