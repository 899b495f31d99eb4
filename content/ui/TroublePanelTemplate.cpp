#include "content/ui/TroublePanelTemplate.h"

#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/TroublePanel.h"

namespace content {

void TroublePanelTemplate::Register(engine::World& world) {
    world.OnSceneLoaded([&world](const std::string&) { Place(world); });
}

void TroublePanelTemplate::Place(engine::World& world) {
    world.Build([&] {
        engine::GameObject* canvas = UiKit::Canvas(world, "TroubleCanvas", kSortOrder);
        auto* panel = UiKit::Panel<game::TroublePanel>(world, canvas, "TroublePanel");
        engine::GameObject* root = &panel->gameObject();
        // The dim takes every press: nothing behind the question is played.
        // It fills the canvas, which outgrows the layout in a landscape window
        // and in one taller than a phone's.
        UiKit::Fill(world, root, "Dim")
            ->AddComponent<engine::Image>("", engine::Vec4(0.0f, 0.0f, 0.0f, 0.75f));
        engine::GameObject* box = &UiKit::Picture(world, root, "Box", "panel", UiKit::kCentre,
                                                  {960, 1100}, {0, 0}, {0.2f, 0.1f, 0.1f, 0.97f})
                                       ->gameObject();
        // A landscape window takes the explanation, a path and all, in long
        // lines on a wide card.
        UiKit::Landscape(box, UiKit::kCentre, {1800, 820});
        panel->title = UiKit::Label(world, box, "Title", "", 64, UiKit::kTop, {880, 110}, {0, -100},
                                    UiKit::kGold);
        UiKit::Landscape(panel->title, UiKit::kTop, {1700, 110}, {0, -100});
        panel->text = UiKit::Label(world, box, "Text", "", 42, UiKit::kCentre, {860, 600}, {0, 70});
        UiKit::Landscape(panel->text, UiKit::kCentre, {1680, 400}, {0, 40});
        panel->go_on_button =
            &UiKit::ButtonWith(world, box, "GoOn", "button_green", " ", UiKit::kBottom, {420, 150},
                               {-220, 130}, [panel] { panel->OnClickGoOn(); })
                 ->gameObject();
        UiKit::Landscape(panel->go_on_button, UiKit::kBottom, {420, 150}, {-240, 120});
        panel->quit_button =
            &UiKit::ButtonWith(world, box, "Quit", "button_red", " ", UiKit::kBottom, {420, 150},
                               {220, 130}, [panel] { panel->OnClickQuit(); })
                 ->gameObject();
        UiKit::Landscape(panel->quit_button, UiKit::kBottom, {420, 150}, {240, 120});
    });
}

} // namespace content
