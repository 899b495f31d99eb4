#include "GlesInterfaceAtlas.h"
#include "OffscreenContext.h"

#include "engine/ui/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GlesInterfaceAtlasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_.Open(64, 64); }
    static void TearDownTestSuite() { context_.Close(); }

    void SetUp() override {
        if (!context_.ok()) {
            GTEST_SKIP() << "no offscreen GLES 3 context here: " << context_.error;
        }
        engine::SpriteLibrary::Clear();
    }
    void TearDown() override { engine::SpriteLibrary::Clear(); }

    static engine::SpritePixels Opaque(int size) {
        engine::SpritePixels p;
        p.width = p.height = size;
        p.rgba.assign(static_cast<size_t>(size * size * 4), 255);
        return p;
    }

    // The page's texels in a rectangle, read back through a framebuffer.
    static std::vector<uint8_t> Texels(const GlesInterfaceAtlas& atlas, int x, int y, int w,
                                       int h) {
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.texture(),
                               0);
        std::vector<uint8_t> out(static_cast<size_t>(w * h * 4));
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        return out;
    }
    static bool AllClear(const std::vector<uint8_t>& texels) {
        for (uint8_t t : texels) {
            if (t != 0) {
                return false;
            }
        }
        return true;
    }

    static OffscreenContext context_;
};

OffscreenContext GlesInterfaceAtlasTest::context_;

// The filtered edge of a glyph or sprite samples the padding around it, so
// every texel no picture holds must be clear, on a new page and on one
// refilled after a picture was dropped from it.
TEST_F(GlesInterfaceAtlasTest, TexelsNoPictureHoldsAreClearOnANewPageAndARefilledOne) {
    GlesInterfaceAtlas atlas;
    std::string warning;
    ASSERT_TRUE(atlas.Init(warning));
    const int page = GlesInterfaceAtlas::kPageSize;
    EXPECT_TRUE(AllClear(Texels(atlas, page - 64, page - 64, 64, 64))) << "a new page";

    engine::SpriteLibrary::Register("big", Opaque(40));
    engine::InterfaceAtlas::Uv uv;
    ASSERT_TRUE(atlas.Sprite("big", uv));
    const int x = static_cast<int>(uv.bottom_left.x * page);
    const int y = static_cast<int>(uv.top_right.y * page);
    ASSERT_FALSE(AllClear(Texels(atlas, x, y, 40, 40))) << "the picture is on the page";

    // A registration makes the atlas start its page afresh; a smaller picture
    // now takes the place, and what the bigger one left around it must go.
    engine::SpriteLibrary::Clear();
    engine::SpriteLibrary::Register("small", Opaque(8));
    ASSERT_TRUE(atlas.Sprite("small", uv));
    const int sx = static_cast<int>(uv.bottom_left.x * page);
    const int sy = static_cast<int>(uv.top_right.y * page);
    EXPECT_TRUE(AllClear(Texels(atlas, sx + 9, sy, 31, 40)));
    EXPECT_TRUE(AllClear(Texels(atlas, sx, sy + 9, 8, 31)));
}

} // namespace
