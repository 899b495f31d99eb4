#include "OffscreenContext.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The canvas's reference resolution is the screen, so canvas units are pixels
// and the canvas's centre is the picture's.
constexpr int kWidth = 200;
constexpr int kHeight = 300;

struct Pixel {
    int r, g, b;
};

class InterfaceRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_.Open(kWidth, kHeight); }
    static void TearDownTestSuite() { context_.Close(); }

    void SetUp() override {
        if (!context_.ok()) {
            GTEST_SKIP() << "no offscreen GLES 3 context here: " << context_.error;
        }
        context_.RenewRenderer();
        ASSERT_TRUE(context_.ok()) << context_.error;
        world_.input().SetScreenSize(kWidth, kHeight);
        // A red box fills the middle of the world's picture.
        auto* camera = world_.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->background = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
        auto* box = world_.CreateObject("Box");
        box->transform().SetPosition({0.0f, 0.0f, 3.0f});
        box->AddComponent<engine::ShapeRenderer>(engine::ShapeRenderer::Shape::Box,
                                                 Vec4(1.0f, 0.0f, 0.0f, 1.0f), Vec3(3.0f));
        canvas_ = world_.CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>()->reference_resolution = Vec2(kWidth, kHeight);
    }

    // An element of `size` centred `offset` pixels from the middle of its parent.
    engine::GameObject* Element(engine::GameObject* parent, const Vec2& size,
                                const Vec2& offset = Vec2(0.0f)) {
        auto* o = world_.CreateObject("Element", parent ? parent : canvas_);
        o->AddComponent<engine::RectTransform>()->SetFixed(Vec2(0.5f), size, offset);
        return o;
    }

    void Draw() {
        world_.Step(1.0f / 60.0f);
        context_.renderer->DrawFrame(world_, kWidth, kHeight);
        pixels_ = GlesRenderer::ReadPixels(kWidth, kHeight);
    }

    // From the bottom-left, as the interface counts.
    Pixel At(int x, int y) const {
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    static bool Red(const Pixel& p) { return p.r > 120 && p.g < 30 && p.b < 30; }
    static bool Green(const Pixel& p) { return p.g > 200 && p.r < 30 && p.b < 30; }

    static OffscreenContext context_;
    engine::World world_;
    engine::UISystem& ui_ = world_.AddSystem<engine::UISystem>(world_);
    engine::GameObject* canvas_ = nullptr;
    std::vector<uint8_t> pixels_;
};

OffscreenContext InterfaceRender::context_;

TEST_F(InterfaceRender, TheInterfaceIsDrawnOverTheWorld) {
    Element(nullptr, {40.0f, 40.0f})->AddComponent<engine::Image>("", Vec4(0, 1, 0, 1));
    Draw();
    EXPECT_TRUE(Green(At(100, 150)));
    EXPECT_TRUE(Red(At(100, 185))); // the box, just above the image
    EXPECT_TRUE(Red(At(70, 150)));
    // The world's batch and the whole interface's one.
    EXPECT_EQ(context_.renderer->drawCalls(), 2);
}

TEST_F(InterfaceRender, AlphaZeroDrawsNothingAndHalfAlphaBlends) {
    auto* hidden = Element(nullptr, {60.0f, 60.0f});
    hidden->AddComponent<engine::AlphaGroup>()->SetAlpha(0.0f);
    Element(hidden, {60.0f, 60.0f})->AddComponent<engine::Image>("", Vec4(0, 1, 0, 1));
    Element(nullptr, {20.0f, 20.0f}, {0.0f, 50.0f})
        ->AddComponent<engine::Image>("", Vec4(0, 1, 0, 0));
    Draw();
    EXPECT_TRUE(Red(At(100, 150)));
    EXPECT_TRUE(Red(At(100, 200)));
    EXPECT_EQ(context_.renderer->drawCalls(), 1);

    hidden->GetComponent<engine::AlphaGroup>()->SetAlpha(0.5f);
    Draw();
    const Pixel p = At(100, 150);
    EXPECT_GT(p.r, 60);
    EXPECT_GT(p.g, 60);
}

TEST_F(InterfaceRender, RadialFillsSweepAndScrollViewsClip) {
    // A ring filled a quarter clockwise from the top: only its top-right shows.
    auto* ring = Element(nullptr, {80.0f, 80.0f}, {0.0f, 60.0f})
                     ->AddComponent<engine::Image>("", Vec4(0, 1, 0, 1));
    ring->fill_method = engine::Image::FillMethod::Radial360;
    ring->fill_origin = engine::Image::FillOrigin::Top;
    ring->SetFillAmount(0.25f);
    // A list item half outside its viewport.
    auto* view = Element(nullptr, {100.0f, 40.0f}, {0.0f, -80.0f});
    auto* content = Element(view, {100.0f, 40.0f});
    view->AddComponent<engine::ScrollView>()->SetContent(
        content->GetComponent<engine::RectTransform>());
    Element(content, {40.0f, 40.0f}, {0.0f, 20.0f})
        ->AddComponent<engine::Image>("", Vec4(0, 1, 0, 1));
    Draw();

    EXPECT_TRUE(Green(At(120, 230)));  // top right of the ring's square
    EXPECT_FALSE(Green(At(80, 230)));  // top left
    EXPECT_FALSE(Green(At(120, 190))); // bottom right
    EXPECT_TRUE(Green(At(100, 80)));   // the item inside the viewport (50 to 90)
    EXPECT_FALSE(Green(At(100, 100))); // its part above the viewport
}

TEST_F(InterfaceRender, TextsDrawInkInsideTheirRectangleWhereAligned) {
    if (!context_.font_warning.empty()) {
        GTEST_SKIP() << context_.font_warning;
    }
    // White letters over the red box, in a 180 x 60 rectangle from y 10 to 70.
    auto* text =
        Element(nullptr, {180.0f, 60.0f}, {0.0f, -110.0f})->AddComponent<engine::Text>("Hi!", 30);
    const auto ink = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += At(x, y).g > 150 ? 1 : 0;
            }
        }
        return n;
    };
    using A = engine::Text::Alignment;
    for (A alignment : {A::MiddleLeft, A::MiddleRight}) {
        text->alignment = alignment;
        Draw();
        const int left = ink(10, 100, 10, 70);
        const int right = ink(100, 190, 10, 70);
        EXPECT_GT(alignment == A::MiddleLeft ? left : right, 50);
        EXPECT_EQ(alignment == A::MiddleLeft ? right : left, 0);
        EXPECT_EQ(ink(0, kWidth, 70, kHeight), 0);
        EXPECT_EQ(ink(0, kWidth, 0, 10), 0);
    }
}

} // namespace
