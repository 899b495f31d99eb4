#include "PanelScene.h"

#include "game/ui/CanvasFit.h"
#include "game/ui/LandscapeLayout.h"

namespace {

class LandscapeLayoutTest : public PanelScene {};

// A window turned on its side and back: the element takes its landscape place
// from a 4:3 window on, its own again upright, and a list's content, whose
// place its scroll owns, changes only its size and keeps where it was scrolled.
TEST_F(LandscapeLayoutTest, TheWindowsShapeChoosesThePlacementAndTurningBackRestoresIt) {
    root->GetComponent<engine::Canvas>()->reference_resolution = {1080.0f, 1920.0f};
    root->AddComponent<game::CanvasFit>();
    engine::GameObject* box = world.CreateObject("Box", root);
    auto* rect = box->AddComponent<engine::RectTransform>();
    rect->SetFixed({0.5f, 0.5f}, {900, 1200}, {0, 50});
    box->AddComponent<game::LandscapeLayout>()->SetFixed({0.5f, 1.0f}, {2000, 900}, {0, -500});
    engine::GameObject* list = world.CreateObject("List", box);
    auto* content = list->AddComponent<engine::RectTransform>();
    content->SetFixed({0.5f, 1.0f}, {0, 1500});
    list->AddComponent<game::LandscapeLayout>()->SetSizeOnly({0, 600});

    struct Case {
        int w, h;
        bool wide;
    };
    const Case cases[] = {
        {540, 960, false},  {800, 800, false},  {1024, 768, true}, {1280, 720, true},
        {960, 1280, false}, {2400, 1080, true}, {540, 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        world.input().SetScreenSize(c.w, c.h);
        Frames(2);
        content->anchored_position.y += 10.0f; // scrolled a little further each time
        const float scrolled = content->anchored_position.y;
        Frames(2);
        EXPECT_EQ(box->GetComponent<game::LandscapeLayout>()->wide(), c.wide);
        EXPECT_EQ(rect->size_delta, c.wide ? engine::Vec2(2000, 900) : engine::Vec2(900, 1200));
        EXPECT_EQ(rect->anchored_position, c.wide ? engine::Vec2(0, -500) : engine::Vec2(0, 50));
        EXPECT_EQ(rect->anchor_min, c.wide ? engine::Vec2(0.5f, 1.0f) : engine::Vec2(0.5f));
        EXPECT_EQ(content->size_delta.y, c.wide ? 600.0f : 1500.0f);
        EXPECT_EQ(content->anchored_position.y, scrolled);
    }
}

} // namespace
