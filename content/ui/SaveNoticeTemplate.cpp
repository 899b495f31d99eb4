/*
 * Puts the save-failure banner into scenes as they load. Register leaves a handler with the world;
 * at each load the handler has Place build a canvas and banner, then hand the label and alpha
 * group to the SaveNotice that works them.
 */
#include "content/ui/SaveNoticeTemplate.h"

#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SaveNotice.h"

namespace content {

void SaveNoticeTemplate::Register(engine::World& world) {
    // The handler holds the world by reference, so it must not outlive it.
    world.OnSceneLoaded([&world](const std::string&) { Place(world); });
}

void SaveNoticeTemplate::Place(engine::World& world) {
    world.Build([&] {
        engine::GameObject* canvas = UiKit::Canvas(world, "SaveNoticeCanvas", kSortOrder);
        // Hung from the top centre, the banner covers 355 to 585 units below the canvas's top edge
        // (470 less and plus half of 230).
        engine::GameObject* banner = UiKit::Node(world, canvas, "SaveNotice", {0.5f, 1.0f},
                                                 {1000.0f, 230.0f}, {0.0f, -470.0f});
        auto* group = banner->AddComponent<engine::AlphaGroup>();
        engine::Image* back = UiKit::Picture(world, banner, "Back", "panel", {0.5f, 0.5f},
                                             {1000.0f, 230.0f}, {0, 0}, {0.35f, 0.1f, 0.1f, 0.92f});
        // The banner only tells: taps go through it to what lies beneath.
        back->raycast_target = false;
        engine::Text* label = UiKit::Label(world, banner, "Text", "", 40, {0.5f, 0.5f},
                                           {920.0f, 200.0f}, {0, 0}, {1.0f, 1.0f, 1.0f, 1.0f});
        auto* notice = banner->AddComponent<game::SaveNotice>();
        notice->label = label;
        notice->group = group;
    });
}

} // namespace content
