#include "UiScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollView;
using engine::Vec2;

// A 600 x 400 viewport centred on the screen (y 760 .. 1160) over a list content
// hung from its top, 1000 tall, holding tiles 100 tall.
class ScrollViewTest : public UiScene {
protected:
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        UiScene::SetUp();
        GameObject* v = Box("scroll", nullptr, {540, 960}, {600, 400});
        v->AddComponent<engine::Image>();
        view = v->AddComponent<ScrollView>();
        GameObject* c = world.CreateObject("content", v);
        content = c->AddComponent<RectTransform>();
        content->anchor_min = {0, 1};
        content->anchor_max = {1, 1};
        content->pivot = {0.5f, 1};
        content->size_delta = {0, 1000};
        view->SetContent(content);
    }
    void SetContentHeight(float h) { content->size_delta.y = h; }
};

TEST_F(ScrollViewTest, PositionReadsFromTheTopAndSettingItIsClamped) {
    struct Case {
        float content_height, set, reads, top_edge; // the content's top on screen
    };
    const Case cases[] = {
        {1000, 1.0f, 1.0f, 1160},
        {1000, 0.0f, 0.0f, 1760},
        {1000, 0.5f, 0.5f, 1460},
        {1000, 2.0f, 1.0f, 1160},
        {1000, -1.0f, 0.0f, 1760},
        {400, 0.0f, 0.0f, 1160}, // fits: nothing below to show, nothing moves
        {300, 0.7f, 0.0f, 1160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.content_height << " set " << c.set);
        content->anchored_position = Vec2(0.0f);
        SetContentHeight(c.content_height);
        view->SetVerticalPosition(c.set);
        EXPECT_NEAR(view->verticalPosition(), c.reads, 1e-4f);
        EXPECT_NEAR(content->screenRect().max.y, c.top_edge, 1e-2f);
    }
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithTheFingerWithinItsEnds) {
    struct Case {
        float start, drag_up, reads;
    };
    const Case cases[] = {
        {1.0f, 300, 0.5f},  {1.0f, 600, 0.0f}, {1.0f, 1000, 0.0f}, {1.0f, -200, 1.0f},
        {0.0f, -300, 0.5f}, {0.5f, 60, 0.4f},  {0.5f, 5, 0.5f}, // under the threshold: a tap
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.drag_up);
        view->SetVerticalPosition(c.start);
        input.Press({540, 960}).DragTo({540, 960 + c.drag_up}, 4);
        EXPECT_NEAR(view->verticalPosition(), c.reads, 1e-4f);
        // The content itself stops at the ends, not just the reading.
        EXPECT_NEAR(content->screenRect().max.y, 1160 + (1 - c.reads) * 600, 1e-2f);
        EXPECT_EQ(view->dragging(), std::abs(c.drag_up) >= ui.drag_threshold);
        input.Release();
        EXPECT_FALSE(view->dragging());
        EXPECT_NEAR(view->verticalPosition(), c.reads, 1e-4f); // no drift after release
    }
    // Content that fits does not move however far it is dragged.
    SetContentHeight(350);
    content->anchored_position = Vec2(0.0f);
    input.Press({540, 960}).DragTo({540, 1200}, 3).Release();
    EXPECT_EQ(content->anchored_position, Vec2(0.0f));
}

TEST_F(ScrollViewTest, PressAndReleaseHandlersSeeThePointerAndATapInsideStillClicks) {
    std::vector<Vec2> pressed, released;
    view->AddPressHandler([&](const Vec2& p) { pressed.push_back(p); });
    view->AddReleaseHandler([&](const Vec2& p) { released.push_back(p); });
    int clicks = 0;
    engine::Button* tile =
        ButtonBox("tile", &content->gameObject(), {300, -50}, {600, 100}, &clicks);
    tile->gameObject().GetComponent<RectTransform>()->anchor_min = {0, 1};
    tile->gameObject().GetComponent<RectTransform>()->anchor_max = {0, 1};

    // The tile spans the viewport's top 100 pixels (y 1060 .. 1160).
    input.Press({540, 1100}).DragTo({545, 1104}).Release();
    EXPECT_EQ(clicks, 1);
    input.Press({540, 1100}).DragTo({540, 1112}, 2).Release(); // 12 pixels: a scroll
    EXPECT_EQ(clicks, 1);
    input.Press({540, 800}).DragTo({540, 1500}, 2).Release({900, 1700}); // released off the view
    ASSERT_EQ(pressed.size(), 3u);
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(pressed[2], Vec2(540, 800));
    EXPECT_EQ(released[2], Vec2(900, 1700));
}

TEST_F(ScrollViewTest, WhatIsScrolledOutOfTheViewportNeitherDrawsNorTakesThePointer) {
    // A tile further down the list, below the viewport's bottom edge (y 410 .. 510).
    engine::Image* far = ImageBox("far tile", &content->gameObject(), {300, -700}, {600, 100});
    far->gameObject().GetComponent<RectTransform>()->anchor_min = {0, 1};
    far->gameObject().GetComponent<RectTransform>()->anchor_max = {0, 1};
    EXPECT_EQ(ui.ElementAt({540, 460}), nullptr);

    std::vector<engine::UIDrawItem> draws;
    ui.CollectDrawList(draws);
    const auto item = std::find_if(draws.begin(), draws.end(),
                                   [&](const engine::UIDrawItem& d) { return d.graphic == far; });
    ASSERT_NE(item, draws.end());
    EXPECT_EQ(item->clip, view->gameObject().GetComponent<RectTransform>()->screenRect());

    view->SetVerticalPosition(0.0f); // scrolled to the bottom it comes into view
    EXPECT_EQ(ui.ElementAt({540, 1060}), &far->gameObject());
}

} // namespace
