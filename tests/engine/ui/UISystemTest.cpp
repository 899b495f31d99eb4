/*
 * Checks pointer hits, drawing order, combined fading and press capture of the UI system on the
 * scene fixture. The tests build boxes under the fixture's root canvas, then ask the system what
 * lies at a point or collect its draw list, so that hits and drawing are held to the same order.
 * Tables of cases carry the expected answers, and some of them run in sequence on one scene, each
 * step building on the state the last one left. Destroyed objects need a world step before the
 * next case or check relies on their being gone.
 */
#include "UiScene.h"
#include "engine/input/Input.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::AlphaGroup;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
using UISystemTest = UiScene;

TEST_F(UISystemTest, OnlyVisibleElementsThatTakeThePointerCount) {
    // A 200 x 200 element in the middle of the screen under a panel, and what
    // each case does to it or its panel.
    struct Case {
        const char* what;
        std::function<void(GameObject& panel, GameObject& element)> setup;
        // The answer expected at the element's centre once setup has run.
        bool over;
    };
    const Case cases[] = {
        {"an image", [](GameObject&, GameObject& e) { e.AddComponent<Image>(); }, true},
        {"a transparent image still catches",
         [](GameObject&, GameObject& e) { e.AddComponent<Image>()->colour.a = 0.0f; }, true},
        {"an image that is no pointer target",
         [](GameObject&, GameObject& e) { e.AddComponent<Image>()->raycast_target = false; },
         false},
        {"a disabled image",
         [](GameObject&, GameObject& e) { e.AddComponent<Image>()->SetEnabled(false); }, false},
        {"a plain text", [](GameObject&, GameObject& e) { e.AddComponent<engine::Text>("x"); },
         false},
        {"a text made a target",
         [](GameObject&, GameObject& e) {
             e.AddComponent<engine::Text>("x")->raycast_target = true;
         },
         true},
        {"a bare button", [](GameObject&, GameObject& e) { e.AddComponent<engine::Button>(); },
         true},
        {"a disabled bare button",
         [](GameObject&, GameObject& e) { e.AddComponent<engine::Button>()->SetEnabled(false); },
         false},
        {"no component at all", [](GameObject&, GameObject&) {}, false},
        {"an inactive element",
         [](GameObject&, GameObject& e) {
             e.AddComponent<Image>();
             e.SetActive(false);
         },
         false},
        {"a panel faded out",
         [](GameObject& p, GameObject& e) {
             e.AddComponent<Image>();
             p.AddComponent<AlphaGroup>()->SetAlpha(0.0f);
         },
         false},
        {"a panel nearly faded out",
         [](GameObject& p, GameObject& e) {
             e.AddComponent<Image>();
             // Paired with the case above: only an alpha of zero lets the pointer through, so 0.01
             // must still block even though the panel can hardly be seen.
             p.AddComponent<AlphaGroup>()->SetAlpha(0.01f);
         },
         true},
        {"a panel that lets the pointer through",
         [](GameObject& p, GameObject& e) {
             e.AddComponent<Image>();
             p.AddComponent<AlphaGroup>()->blocks_pointer = false;
         },
         false},
        {"a panel that cannot be used still blocks",
         [](GameObject& p, GameObject& e) {
             e.AddComponent<Image>();
             p.AddComponent<AlphaGroup>()->interactable = false;
         },
         true},
        {"a group on the element itself, faded out",
         [](GameObject&, GameObject& e) {
             e.AddComponent<Image>();
             e.AddComponent<AlphaGroup>()->SetAlpha(0.0f);
         },
         false},
        {"an element destroyed this frame",
         [](GameObject&, GameObject& e) {
             e.AddComponent<Image>();
             // The hit test below runs before the next step, so an element waiting to be destroyed
             // must already be ignored.
             e.world().Destroy(&e);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* panel = world.CreateObject("panel", root);
        // Centred at (540, 960) and 200 wide, the box spans x from 440 to 640, which makes 641 the
        // first whole unit beyond its right edge.
        GameObject* element = Box("element", panel, {540, 960}, {200, 200});
        c.setup(*panel, *element);
        EXPECT_EQ(ui.IsPointerOverElement({540, 960}), c.over);
        EXPECT_EQ(ui.IsPointerOverElement({641, 960}), false); // just outside
        // The panel goes together with its element, and the step completes the removal. Without
        // it, an element that catches the pointer could answer for the next case, which uses the
        // same spot.
        world.Destroy(panel);
        world.Step(0.02f);
    }
}

TEST_F(UISystemTest, LaterSiblingsChildrenAndHigherCanvasesLieOnTop) {
    // Covers x 300 to 700 and y 700 to 1100. The child is placed from that box's bottom-left
    // corner, so its centre is (300 + 100, 700 + 100) = (400, 800). The front box covers x 500 to
    // 900, so the two overlap between 500 and 700.
    Image* back = ImageBox("back", nullptr, {500, 900}, {400, 400});
    Image* back_child = ImageBox("back child", &back->gameObject(), {100, 100}, {100, 100});
    Image* front = ImageBox("front", nullptr, {700, 900}, {400, 400});
    GameObject* overlay_root = world.CreateObject("overlay");
    // Neither canvas has been given a sort order yet, so the later one is expected on top.
    engine::Canvas* overlay = overlay_root->AddComponent<engine::Canvas>();
    GameObject* popup = Box("popup", overlay_root, {540, 1500}, {200, 200});
    popup->AddComponent<Image>();

    struct Case {
        Vec2 point;
        GameObject* expected;
    };
    const Case cases[] = {
        {{400, 900}, &back->gameObject()},
        {{600, 900}, &front->gameObject()}, // both cover it; the later sibling wins
        {{850, 900}, &front->gameObject()},
        {{400, 800}, &back_child->gameObject()},
        {{540, 1500}, popup},
        {{100, 100}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(ui.ElementAt(c.point), c.expected);
    }

    // The same order draws: back, its child, front; then the second canvas.
    std::vector<engine::UIDrawItem> draws;
    ui.CollectDrawList(draws);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].graphic, back);
    EXPECT_EQ(draws[1].graphic, back_child);
    EXPECT_EQ(draws[2].graphic, front);
    EXPECT_EQ(draws[3].graphic, popup->GetComponent<Image>());

    // A canvas sorted below the first one goes under it, in drawing and hits.
    ImageBox("under popup", overlay_root, {700, 900}, {50, 50});
    // The box just added shares the point (700, 900) with the front image. It is newer, but its
    // canvas now sorts lower, so canvas order has to win over the order of creation.
    overlay->sort_order = -1;
    EXPECT_EQ(ui.ElementAt({700, 900}), &front->gameObject());
    ui.CollectDrawList(draws);
    // The list is collected into the same vector again, and index 0 is the popup because the whole
    // second canvas now draws first, with its own children still in sibling order.
    EXPECT_EQ(draws[0].graphic, popup->GetComponent<Image>());
}

TEST_F(UISystemTest, NestedAlphasMultiplyIntoTheDrawnColour) {
    struct Case {
        // The value drawn is the product of the three group alphas and the image's own colour
        // alpha, for example 0.5 * 0.5 * 0.5 * 0.8 = 0.1.
        float outer, inner, own, colour_alpha, drawn;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},  {0.5f, 1.0f, 1.0f, 1.0f, 0.5f},
        {0.5f, 0.5f, 1.0f, 1.0f, 0.25f}, {0.5f, 0.5f, 0.5f, 0.8f, 0.1f},
        {2.0f, 0.5f, 1.0f, 1.0f, 0.5f}, // alphas are kept within 0 .. 1
    };
    GameObject* outer = world.CreateObject("outer", root);
    GameObject* inner = world.CreateObject("inner", outer);
    Image* image = ImageBox("image", inner, {540, 960}, {10, 10});
    AlphaGroup* a = outer->AddComponent<AlphaGroup>();
    AlphaGroup* b = inner->AddComponent<AlphaGroup>();
    // A group on the image's own object counts just as those on its ancestors do.
    AlphaGroup* c = image->gameObject().AddComponent<AlphaGroup>();
    std::vector<engine::UIDrawItem> draws;
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.outer << " " << k.inner << " " << k.own);
        a->SetAlpha(k.outer);
        b->SetAlpha(k.inner);
        c->SetAlpha(k.own);
        image->colour.a = k.colour_alpha;
        // The combined alpha leaves the image's colour out, so the expected product is divided by
        // it: 0.1 / 0.8 = 0.125. A case must therefore never use a colour alpha of zero.
        EXPECT_NEAR(AlphaGroup::CombinedAlpha(image->gameObject()), k.drawn / k.colour_alpha,
                    1e-5f);
        ui.CollectDrawList(draws);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_NEAR(draws[0].colour.a, k.drawn, 1e-5f);
    }
    b->SetAlpha(0.0f); // a faded-out subtree is not drawn at all
    ui.CollectDrawList(draws);
    EXPECT_TRUE(draws.empty());
}

TEST_F(UISystemTest, APressOverAnElementIsHeldBackFromTheWorldUntilItsRelease) {
    ImageBox("hud button", nullptr, {540, 200}, {200, 200});
    struct Step {
        std::function<void()> act;
        // What the system must report straight after the act has run.
        bool captured;
    };
    // The order matters: each step starts from the pointer state left by the one before, so a step
    // cannot be moved or removed on its own.
    const Step steps[] = {
        {[&] {
             input.Press({540, 200});
         },
         true},
        {[&] {
             input.DragTo({540, 1500});
         },
         true},                           // leaving the element keeps the press
        {[&] { input.Release(); }, true}, // the release frame still counts
        {[&] { input.Frames(1); }, false},
        {[&] {
             // The box spans y 100 to 300, so this press begins well outside it.
             input.Press({540, 1500});
         },
         false}, // a press over the world
        {[&] {
             // Dragging onto the element does not capture the press, because only the place where
             // it began decides.
             input.DragTo({540, 200});
         },
         false},
        {[&] { input.Release(); }, false},
        {[&] {
             input.Tap({540, 200});
         },
         true}, // the tap's last frame is its release
        {[&] { input.Frames(1); }, false},
    };
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(i++);
        s.act();
        EXPECT_EQ(ui.PressStartedOverElement(), s.captured);
    }
    // Pressed and released between two frames: the one frame that reports it
    // knows the press began over the element.
    world.input().SetMousePosition({540, 200});
    // Both changes arrive before the step, so no frame ever sees the button held down. Polling the
    // held state would miss this press altogether.
    world.input().SetMouseButton(true);
    world.input().SetMouseButton(false);
    bool seen = false;
    // Reads the answer from inside a frame's Update, where game code would ask for it, rather than
    // after the step has finished.
    struct Probe : engine::Behaviour {
        bool* seen;
        void Update() override {
            *seen = world().GetSystem<engine::UISystem>()->PressStartedOverElement();
        }
    };
    // The pointer has to be set before the step, since Update writes through it unconditionally.
    world.CreateObject("probe")->AddComponent<Probe>()->seen = &seen;
    world.Step(0.02f);
    EXPECT_TRUE(seen);
}

TEST_F(UISystemTest, CanvasesMadeBeforeTheSystemAreKnownAndDestroyedOnesForgotten) {
    Image* image = ImageBox("image", nullptr, {540, 960}, {100, 100});
    // The world already has the fixture's UI system, so this adds a second one after the canvas
    // exists. It can only know that canvas by looking for those already in the world, and both
    // systems must drop it later.
    engine::UISystem& late = world.AddSystem<engine::UISystem>(world);
    EXPECT_EQ(late.ElementAt({540, 960}), &image->gameObject());
    ASSERT_EQ(late.canvases().size(), 1u);
    world.Destroy(root);
    world.Step(0.02f);
    EXPECT_TRUE(late.canvases().empty());
    EXPECT_TRUE(ui.canvases().empty());
    EXPECT_FALSE(late.IsPointerOverElement({540, 960}));
}

} // namespace
