#include "PanelScene.h"

#include "game/ui/CanvasFit.h"

namespace {

class CanvasFitTest : public PanelScene {};

// The whole 1080 x 1920 layout stays on screen: the scale is the smaller of
// the two sides' ratios, whatever shape the window takes.
TEST_F(CanvasFitTest, ACanvasThatFitsKeepsItsWholeLayoutOnScreen) {
    auto* canvas = root->GetComponent<engine::Canvas>();
    canvas->reference_resolution = {1080.0f, 1920.0f};
    root->AddComponent<game::CanvasFit>();
    struct Case {
        int w, h;
        float scale;
    };
    const Case cases[] = {
        {540, 960, 0.5f},     // the layout's own shape
        {540, 1200, 0.5f},    // a taller phone: the width decides
        {960, 540, 0.28125f}, // a desktop window: the height decides
        {1080, 1080, 0.5625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        world.input().SetScreenSize(c.w, c.h);
        Frames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    }
}

} // namespace
