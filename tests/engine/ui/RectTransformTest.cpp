/*
 * Checks the layout of elements from anchors, pivot, position and size, and the mapping between
 * screen points and an element's own plane. The expected numbers assume a 1080 x 1920 screen with
 * y pointing up, where one canvas unit is one pixel. Parent scale, rotation and a changed screen
 * size are then added on top, followed by the cases in which no mapping exists.
 */
#include "UiScene.h"
#include "engine/input/Input.h"

#include <glm/gtc/constants.hpp>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using RectTransformTest = UiScene;

void ExpectRect(const Rect& r, const Vec2& min, const Vec2& max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizeGiveTheScreenRectangle) {
    struct Case {
        const char* what;
        Vec2 anchor_min, anchor_max, pivot, position, size_delta;
        Vec2 screen_min, screen_max;
        Vec2 local_position; // around the canvas's centre
    };
    // In the wide bar the anchors span 1080 and the size delta takes off 100, leaving 980 centred
    // on 540, so x runs from 50 to 1030. In the stretched column they span 270 to 810; with the
    // pivot at the left edge, a position of 5 shifts that to 275 to 815. Its pivot at (275, 0)
    // lies (-265, -960) from the centre (540, 960).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {490, 935},
         {590, 985},
         {0, 0}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {10, 20},
         {110, 70},
         {-530, -940}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {970, 1860},
         {1070, 1910},
         {530, 950}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {0, 0},
         {1080, 1920},
         {0, 0}},
        {"wide bar",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-100, 80},
         {50, 920},
         {1030, 1000},
         {0, 0}},
        {"hung from the top",
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {0, -100},
         {200, 300},
         {440, 1520},
         {640, 1820},
         {0, 860}},
        {"stretched column",
         {0.25f, 0},
         {0.75f, 1},
         {0, 0},
         {5, 0},
         {0, -20},
         {275, 0},
         {815, 1900},
         {-265, -960}},
    };
    GameObject* o = world.CreateObject("element", root);
    RectTransform* rt = o->AddComponent<RectTransform>();
    for (const auto& c : cases) {
        // One element serves all cases, so every layout field is set each time and nothing carries
        // over from the case before.
        SCOPED_TRACE(c.what);
        rt->anchor_min = c.anchor_min;
        rt->anchor_max = c.anchor_max;
        rt->pivot = c.pivot;
        rt->anchored_position = c.position;
        rt->size_delta = c.size_delta;
        ExpectRect(rt->screenRect(), c.screen_min, c.screen_max);
        EXPECT_NEAR(rt->localPosition().x, c.local_position.x, 1e-3f);
        EXPECT_NEAR(rt->localPosition().y, c.local_position.y, 1e-3f);
    }
}

TEST_F(RectTransformTest, InsetsStretchNestedScaledAndTurnedElements) {
    GameObject* panel = world.CreateObject("panel", root);
    RectTransform* prt = panel->AddComponent<RectTransform>();
    // The first pair is the inset from the bottom left and the second from the top right: 1080 -
    // 30 = 1050 and 1920 - 40 = 1880.
    prt->SetStretch({10, 20}, {30, 40});
    ExpectRect(prt->screenRect(), {10, 20}, {1050, 1880});

    // A child at the panel's bottom-left, then the panel doubled about its pivot.
    GameObject* child = Box("child", panel, {50, 50}, {100, 100});
    ExpectRect(child->GetComponent<RectTransform>()->screenRect(), {10, 20}, {110, 120});
    // The child's left edge lies 520 left of the pivot, so it moves to 530 - 1040 = -510. Its
    // lower edge goes from 930 to 1860 below, to 950 - 1860 = -910.
    panel->transform().SetLocalScale({2, 2, 1});
    // The panel's pivot is at (530, 950); everything below doubles away from it.
    ExpectRect(child->GetComponent<RectTransform>()->screenRect(), {-510, -910}, {-310, -710});

    // A quarter turn swaps a box's screen width and height.
    panel->transform().SetLocalScale({1, 1, 1});
    // The offset is measured from the panel's corner at (10, 20), which puts the bar's centre at
    // (530, 950). Turned, it reaches 20 to each side and 100 up and down.
    GameObject* bar = Box("bar", panel, {520, 930}, {200, 40});
    bar->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(bar->GetComponent<RectTransform>()->screenRect(), {510, 850}, {550, 1050});

    // On half a screen everything halves.
    world.input().SetScreenSize(540, 960);
    ExpectRect(prt->screenRect(), {5, 10}, {525, 940});

    // Off any canvas there is no rectangle on screen.
    GameObject* loose = world.CreateObject("loose");
    // The object has no parent and so no canvas to give it a scale or an origin. The rectangle
    // comes back empty and the point mapping reports failure instead of a made-up result.
    EXPECT_TRUE(loose->AddComponent<RectTransform>()->screenRect().empty());
    Vec2 local;
    EXPECT_FALSE(loose->GetComponent<RectTransform>()->ScreenPointToLocalPoint({1, 1}, local));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectanglesPlane) {
    // A list content whose pivot is its top-centre, scrolled, inside a half-size panel.
    GameObject* panel = Box("panel", nullptr, {540, 960}, {800, 1200});
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* content = world.CreateObject("content", panel);
    RectTransform* crt = content->AddComponent<RectTransform>();
    crt->anchor_min = {0, 1};
    crt->anchor_max = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->size_delta = {0, 2000};
    crt->anchored_position = {0, 300};
    // The content's top-centre is 600 + 300 panel units above the panel's centre,
    // which is half that on screen.
    struct Case {
        Vec2 screen, local;
    };
    // The content's top centre is on screen at 960 + 900 / 2 = 1410. The point (740, 1310) is 200
    // right of it and 100 below, and dividing by the scale of 0.5 gives (400, -200).
    const Case cases[] = {
        {{540, 1410}, {0, 0}},
        {{540, 960}, {0, -900}},
        {{740, 1310}, {400, -200}},
        {{0, 0}, {-1080, -2820}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        Vec2 local;
        ASSERT_TRUE(crt->ScreenPointToLocalPoint(c.screen, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-2f);
        EXPECT_NEAR(local.y, c.local.y, 1e-2f);
        // Mapping the result back must return the starting point, which catches an error made in
        // only one of the two directions.
        const Vec2 back = crt->LocalPointToScreenPoint(local);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
    // The top edge is at y 1410, so these two points lie 10 pixels to either side of it.
    EXPECT_TRUE(crt->ContainsScreenPoint({540, 1400}));
    EXPECT_FALSE(crt->ContainsScreenPoint({540, 1420}));

    // A scale of 0 on x puts all local x values on one screen line, so the transform cannot be
    // inverted. Both calls must answer false rather than divide by zero.
    panel->transform().SetLocalScale({0, 1, 1}); // squashed flat: no plane to map into
    Vec2 local;
    EXPECT_FALSE(crt->ScreenPointToLocalPoint({540, 960}, local));
    EXPECT_FALSE(crt->ContainsScreenPoint({540, 960}));
}

} // namespace
