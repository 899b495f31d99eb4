/*
 * Draws small worlds into an offscreen GLES picture and checks the pixels that come back. The
 * fixture shares one context across the suite, while each test gets a renewed renderer and a world
 * of its own. A test fills the world with a camera, shapes, lights or settings, calls Draw, then
 * looks at single pixels and at the renderer's count of draw calls. Pixels are held with the top
 * row first, whereas the camera's screen points count y from the bottom, so tests that compare the
 * two must flip y.
 */
#include "OffscreenContext.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using engine::ShapeRenderer;
using engine::Vec3;
using engine::Vec4;
using Shape = ShapeRenderer::Shape;

constexpr int kWidth = 108;
constexpr int kHeight = 192;

struct Pixel {
    int r, g, b;
};

class WorldRender : public ::testing::Test {
protected:
    // A failed opening is not reported here; SetUp looks at the context before each test and skips
    // it.
    static void SetUpTestSuite() { context_.Open(kWidth, kHeight); }
    static void TearDownTestSuite() { context_.Close(); }

    void SetUp() override {
        if (!context_.ok()) {
            GTEST_SKIP() << "no offscreen GLES 3 context here: " << context_.error;
        }
        // A context that never opened skips the test above, but one that breaks on renewal fails
        // it below. Either way the test body does not run.
        context_.RenewRenderer();
        ASSERT_TRUE(context_.ok()) << context_.error;
    }

    // A camera at the origin looking along +z over a plain background.
    engine::Camera* AddCamera(const Vec4& background = {0.0f, 0.0f, 1.0f, 1.0f}) {
        auto* o = world_.CreateObject("Camera");
        auto* c = o->AddComponent<engine::Camera>();
        c->background = background;
        return c;
    }

    engine::GameObject* AddShape(Shape shape, const Vec4& colour, const Vec3& at,
                                 const Vec3& size = Vec3(1.0f)) {
        auto* o = world_.CreateObject("Shape");
        o->transform().SetPosition(at);
        o->AddComponent<ShapeRenderer>(shape, colour, size);
        return o;
    }

    // Reading must follow drawing, and each call replaces the last picture, so a test comparing
    // two pictures has to take its values from the first before drawing again.
    void Draw() {
        world_.Step(1.0f / 60.0f);
        context_.renderer->DrawFrame(world_, kWidth, kHeight);
        pixels_ = GlesRenderer::ReadPixels(kWidth, kHeight);
    }

    // x from the left, y from the top, as in the picture.
    Pixel At(int x, int y) const {
        // Four bytes a pixel, row by row: the middle (54, 96) starts at (96 * 108 + 54) * 4 =
        // 41688. The fourth byte is left out. There is no bounds check, so x and y must lie inside
        // the picture.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

    // Red need only pass 120, which leaves room for shading to darken it; the low green and blue
    // limits keep out white and the default blue background.
    static bool Reddish(const Pixel& p) { return p.r > 120 && p.g < 40 && p.b < 40; }

    static OffscreenContext context_;
    // GoogleTest builds a new fixture for each test, so no objects carry over.
    engine::World world_;
    std::vector<uint8_t> pixels_;
};

OffscreenContext WorldRender::context_;

TEST_F(WorldRender, RedBoxInFrontOfTheCameraLandsInTheMiddle) {
    AddCamera();
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 5.0f});
    Draw();

    EXPECT_TRUE(Reddish(At(kWidth / 2, kHeight / 2)));
    const Pixel corner = At(2, 2);
    EXPECT_GT(corner.b, 200);
    EXPECT_LT(corner.r, 20);

    // The red area is centred on the picture.
    int min_x = kWidth, max_x = -1, min_y = kHeight, max_y = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (Reddish(At(x, y))) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
                min_y = std::min(min_y, y);
                max_y = std::max(max_y, y);
            }
        }
    }
    // With no red pixel at all, max_x keeps its starting -1 and the test stops here instead of
    // averaging meaningless bounds.
    ASSERT_GE(max_x, 0);
    // A perfectly centred span, say 40 to 67, averages 53.5 against 54, so the tolerance must
    // cover at least that half pixel.
    EXPECT_NEAR((min_x + max_x) / 2.0, kWidth / 2.0, 2.0);
    EXPECT_NEAR((min_y + max_y) / 2.0, kHeight / 2.0, 2.0);
    EXPECT_EQ(context_.renderer->drawCalls(), 1);
}

TEST_F(WorldRender, ShapesLandWhereTheCameraProjectsThem) {
    // The engine's own projection and the picture agree, for every shape.
    auto* camera = AddCamera();
    const std::array<Shape, 4> shapes = {Shape::Box, Shape::Sphere, Shape::Capsule,
                                         Shape::Cylinder};
    const std::array<Vec3, 4> places = {Vec3(-1.2f, 2.0f, 9.0f), Vec3(1.2f, 2.0f, 9.0f),
                                        Vec3(-1.2f, -2.0f, 9.0f), Vec3(1.2f, -2.0f, 9.0f)};
    for (size_t i = 0; i < shapes.size(); ++i) {
        AddShape(shapes[i], {1.0f, 0.0f, 0.0f, 1.0f}, places[i], Vec3(0.8f));
    }
    Draw();
    const engine::Vec2 screen(kWidth, kHeight);
    for (const Vec3& p : places) {
        const Vec3 s = camera->WorldToScreenPoint(p, screen);
        const int x = static_cast<int>(s.x);
        // Flips y to count from the top: a screen y of 150.4 becomes row 192 - 1 - 150 = 41.
        const int y = kHeight - 1 - static_cast<int>(s.y);
        EXPECT_TRUE(Reddish(At(x, y))) << "nothing drawn at " << x << "," << y;
    }
    // Four shapes of four meshes: one instanced draw each.
    EXPECT_EQ(context_.renderer->drawCalls(), 4);
}

TEST_F(WorldRender, FacesAreCulledFromInside) {
    // Seen from inside, every face of a box faces away: only the background
    // shows. Wrong winding would show the box's far walls instead.
    AddCamera();
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, Vec3(4.0f));
    Draw();
    EXPECT_FALSE(Reddish(At(kWidth / 2, kHeight / 2)));
    // Not being red would also be true of a black picture; the blue shows that the background was
    // really drawn.
    EXPECT_GT(At(kWidth / 2, kHeight / 2).b, 200);
}

TEST_F(WorldRender, SunlitFacesAreBrighterThanShadedOnes) {
    // The same white box, lit from behind the camera and then from behind the
    // box: the face toward the camera must be brighter in the first picture.
    AddCamera();
    AddShape(Shape::Box, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 5.0f});
    auto* sun = world_.CreateObject("Sun");
    sun->AddComponent<engine::DirectionalLight>();
    auto* settings = world_.CreateObject("Settings")->AddComponent<engine::RenderSettings>();
    settings->ambient = Vec3(0.1f);

    // The sun shines along its forward axis, here +z, straight onto the face toward the camera.
    // Turned to -z below, it lights the far face instead, and nothing else changes between the
    // pictures.
    sun->transform().SetRotation(engine::math::LookRotation({0.0f, 0.0f, 1.0f}));
    Draw();
    const int lit = At(kWidth / 2, kHeight / 2).g;
    sun->transform().SetRotation(engine::math::LookRotation({0.0f, 0.0f, -1.0f}));
    Draw();
    const int shaded = At(kWidth / 2, kHeight / 2).g;
    EXPECT_GT(lit, 200);
    EXPECT_LT(shaded, lit - 60);
    // Turned from the sun, a face still shows its colour: the eye's fill
    // keeps a white box from going near-black under a dim ambient.
    EXPECT_GT(shaded, 60);
}

TEST_F(WorldRender, FogHidesFarShapesInTheFogColour) {
    // The background is black, so green in the picture can only come from fog on a shape.
    AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    auto* settings = world_.CreateObject("Settings")->AddComponent<engine::RenderSettings>();
    settings->fog = true;
    settings->fog_colour = Vec3(0.0f, 1.0f, 0.0f);
    settings->fog_start = 10.0f;
    settings->fog_end = 20.0f;
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {-1.0f, 0.0f, 5.0f}, Vec3(1.0f));
    // Depth 30 is past the fog's end at 20, while the box at depth 5 is short of its start at 10.
    // Their sideways slopes, 6 / 30 and -1 / 5, put them on opposite sides of the picture, so
    // neither covers the other.
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {6.0f, 0.0f, 30.0f}, Vec3(4.0f));
    Draw();
    auto* camera = engine::Camera::Current();
    const engine::Vec2 screen(kWidth, kHeight);
    const Vec3 near = camera->WorldToScreenPoint({-1.0f, 0.0f, 5.0f}, screen);
    const Vec3 far = camera->WorldToScreenPoint({6.0f, 0.0f, 30.0f}, screen);
    EXPECT_TRUE(Reddish(At(static_cast<int>(near.x), kHeight - 1 - static_cast<int>(near.y))));
    const Pixel fogged = At(static_cast<int>(far.x), kHeight - 1 - static_cast<int>(far.y));
    EXPECT_LT(fogged.r, 10);
    EXPECT_GT(fogged.g, 245);
}

TEST_F(WorldRender, SeeThroughShapesBlendOverWhatIsBehind) {
    AddCamera({0.0f, 0.0f, 0.0f, 1.0f});
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 8.0f}, Vec3(2.0f));
    // Half-clear blue in front of solid red on black: blue at the middle can only come from the
    // sphere, and red only from the box showing through it.
    AddShape(Shape::Sphere, {0.0f, 0.0f, 1.0f, 0.5f}, {0.0f, 0.0f, 4.0f}, Vec3(1.0f));
    Draw();
    const Pixel mid = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(mid.r, 60);
    EXPECT_GT(mid.b, 60);
    EXPECT_EQ(context_.renderer->drawCalls(), 2);
}

TEST_F(WorldRender, HiddenShapesAndAWorldWithoutCameraDrawNothing) {
    AddCamera();
    // Three ways to be hidden, each on its own box: the visible flag, a zero alpha and an inactive
    // object. All share one spot, so any that slipped through would cover the middle.
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 5.0f})
        ->GetComponent<ShapeRenderer>()
        ->visible = false;
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f});
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 5.0f})->SetActive(false);
    Draw();
    EXPECT_GT(At(kWidth / 2, kHeight / 2).b, 200);
    EXPECT_EQ(context_.renderer->drawCalls(), 0);

    engine::Camera::Current()->SetEnabled(false);
    // This box is fit to be drawn, so only the lack of a camera can keep it out. The last picture
    // was blue, so black also shows that the old frame was cleared.
    AddShape(Shape::Box, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 5.0f});
    Draw();
    const Pixel p = At(kWidth / 2, kHeight / 2);
    EXPECT_EQ(p.r + p.g + p.b, 0);
}

} // namespace
