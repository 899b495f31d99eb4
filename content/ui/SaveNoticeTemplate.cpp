#include "content/ui/SaveNoticeTemplate.h"

#include "content/ui/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SaveNotice.h"

namespace content {

namespace {
// Canvas units of the 1080 x 1920 layout, from the top edge.
constexpr float kWidth = 640.0f;
constexpr float kHeight = 250.0f;
constexpr float kTop = -665.0f;
} // namespace

void SaveNoticeTemplate::Register(engine::World& world) {
    // The handler holds the world by reference, so it must not outlive it.
    world.OnSceneLoaded([&world](const std::string&) { Place(world); });
}

void SaveNoticeTemplate::Place(engine::World& world) {
    world.Build([&] {
        engine::GameObject* canvas = UiKit::Canvas(world, "SaveNoticeCanvas", kSortOrder);
        // Every scene has it, so it keeps clear of the run's interface, the
        // busiest: below the hearts, the jet banner and the first level's
        // hint, and left of the ability column. The canvas keeps its whole
        // layout on screen, so what is clear in the layout is clear at every
        // window shape.
        engine::GameObject* banner = UiKit::Node(world, canvas, "SaveNotice", {0.5f, 1.0f},
                                                 {kWidth, kHeight}, {0.0f, kTop - kHeight / 2});
        auto* group = banner->AddComponent<engine::AlphaGroup>();
        engine::Image* back = UiKit::Picture(world, banner, "Back", "panel", {0.5f, 0.5f},
                                             {kWidth, kHeight}, {0, 0}, {0.35f, 0.1f, 0.1f, 0.92f});
        // The banner only tells: taps go through it to what lies beneath.
        back->raycast_target = false;
        engine::Text* label =
            UiKit::Label(world, banner, "Text", "", 40, {0.5f, 0.5f},
                         {kWidth - 40.0f, kHeight - 20.0f}, {0, 0}, {1.0f, 1.0f, 1.0f, 1.0f});
        auto* notice = banner->AddComponent<game::SaveNotice>();
        notice->label = label;
        notice->group = group;
    });
}

} // namespace content
