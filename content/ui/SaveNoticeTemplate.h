#pragma once

namespace engine {
class World;
}

namespace content {

// The banner that tells the player a save failed (game::SaveNotice), put in
// every scene as it loads, over everything else.
class SaveNoticeTemplate {
public:
    static constexpr int kSortOrder = 1000;

    static void Register(engine::World& world);
    static void Place(engine::World& world);
};

} // namespace content
