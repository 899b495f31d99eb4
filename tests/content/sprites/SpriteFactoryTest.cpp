/*
 * Reads registered sprites back from the sprite library as raw RGBA bytes and judges them by their
 * pixels: how much is painted, how bright a panel's centre is, whether two icons differ. The
 * fixture paints the built-in sprites once for the whole suite, so the tests share one library.
 * Two tests also point the shared asset store at a folder of their own, register what they need
 * from it, and clear the store before they end, since its state outlives a test.
 */
#include "content/sprites/SpriteFactory.h"
#include "engine/services/DataFolder.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

// Holds no state of its own: what the tests share lives in the static sprite library.
class SpriteFactoryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each one.
    static void SetUpTestSuite() { content::SpriteFactory::RegisterAll(); }
};

// Walks the factory's own list of names, so a newly added sprite is covered without a change here.
TEST_F(SpriteFactoryTest, EverySpriteHasBothPaintAndClearPixels) {
    for (const std::string& name : content::SpriteFactory::Names()) {
        const engine::SpritePixels* s = engine::SpriteLibrary::Find(name);
        ASSERT_NE(s, nullptr) << name;
        // Four bytes a pixel. The alpha walk and the corner check below both rely on this layout,
        // so a mismatch ends the test.
        ASSERT_EQ(s->rgba.size(), static_cast<size_t>(s->width * s->height * 4)) << name;
        size_t painted = 0;
        // Alpha is the fourth byte of a pixel, so the walk visits bytes 3, 7, 11 and so on. Even a
        // faint edge counts as painted.
        for (size_t i = 3; i < s->rgba.size(); i += 4) {
            painted += s->rgba[i] > 0 ? 1 : 0;
        }
        const size_t pixels = s->rgba.size() / 4;
        // More than a tenth must be painted: of 4096 pixels, at least 410.
        EXPECT_GT(painted, pixels / 10) << name << " is nearly blank";
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind("icon_", 0) == 0 || name.rfind("zorbel", 0) == 0 || name == "star") {
            // Round badges leave their corners clear, so they sit on any background.
            EXPECT_LT(painted, pixels) << name;
            // Byte 3 is the alpha of the first pixel.
            EXPECT_EQ(s->rgba[3], 0) << name << " top-left corner";
        }
    }
}

TEST_F(SpriteFactoryTest, EveryAbilityIconNamedByTheAssetsExists) {
    game::AssetStore::Clear();
    game::AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
    game::AbilityData::Load("Abilities");
    // An empty list would let the loop below pass without checking an icon.
    ASSERT_FALSE(game::AbilityData::GetAll().empty());
    for (const game::AbilityData* a : game::AbilityData::GetAll()) {
        EXPECT_TRUE(engine::SpriteLibrary::Has(a->icon)) << a->title << ": " << a->icon;
    }
    // The loaded abilities are static, so they are dropped here rather than left for the next
    // test.
    game::AbilityData::abilities.clear();
    game::AssetStore::Clear();
}

// The interface draws a sprite's bytes as linear light, so a panel's face is
// judged by its luminance there: white text on it must read at a contrast of
// at least 4.5 to 1 (the common bar for legible text), dark panels at 7.
TEST_F(SpriteFactoryTest, PanelFacesKeepWhiteTextLegible) {
    const struct {
        const char* sprite;
        double min_contrast;
    } kFaces[] = {{"panel", 7.0}, {"shop_tile", 7.0}, {"panel_fail", 7.0}, {"panel_win", 4.5}};
    for (const auto& face : kFaces) {
        const engine::SpritePixels* s = engine::SpriteLibrary::Find(face.sprite);
        ASSERT_NE(s, nullptr) << face.sprite;
        // Byte offset of the middle pixel: for a sprite 100 wide and 60 high, (30 * 100 + 50) * 4
        // = 12200.
        const size_t centre = (static_cast<size_t>(s->height / 2) * s->width + s->width / 2) * 4;
        const uint8_t* px = &s->rgba[centre];
        // The three weights add up to 1, so white comes out as 1.0 and black as 0.
        const double luminance = (0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2]) / 255.0;
        // White's luminance is 1, hence 1.05 on top. A bar of 7 allows a face luminance up to
        // 0.10, a bar of 4.5 up to about 0.18.
        EXPECT_GE(1.05 / (luminance + 0.05), face.min_contrast) << face.sprite;
    }
}

TEST_F(SpriteFactoryTest, IconsDifferFromOneAnother) {
    const auto* tnt = engine::SpriteLibrary::Find("icon_tnt");
    const auto* triple = engine::SpriteLibrary::Find("icon_tnt_triple");
    const auto* bomb = engine::SpriteLibrary::Find("icon_bomb");
    ASSERT_TRUE(tnt && triple && bomb);
    EXPECT_NE(tnt->rgba, triple->rgba);
    EXPECT_NE(tnt->rgba, bomb->rgba);
}

// A shop item's own picture is its icon: painted from its strokes on the
// shop's tile, and painted afresh when the picture changes (a reload).
TEST_F(SpriteFactoryTest, AnItemsPictureIsPaintedUnderItsIcon) {
    engine::TempDataFolder folder;
    // A second call overwrites the same file, so only the colour changes between the two rounds.
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    const auto write = [&](const char* colour) {
        std::filesystem::create_directories(folder.Path() / "ShopItems");
        std::ofstream(folder.Path() / "ShopItems" / "lamp.json")
            << R"({"item_id": "lamp", "title": "Lamp", "icon": "shop_test_lamp", "picture": [
                   {"shape": "disc", "points": [0.5, 0.5], "size": 0.3, "colour": )"
            << colour << "}]}";
    };
    const auto centre = [](const engine::SpritePixels& s) {
        const size_t at = (static_cast<size_t>(s.height / 2) * static_cast<size_t>(s.width) +
                           static_cast<size_t>(s.width / 2)) *
                          4;
        return std::array<int, 4>{s.rgba[at], s.rgba[at + 1], s.rgba[at + 2], s.rgba[at + 3]};
    };
    game::AssetStore::Clear();
    game::AssetStore::SetRoot(folder.Path());
    write("[200, 20, 30]");
    content::SpriteFactory::RegisterPictures();
    const engine::SpritePixels* red = engine::SpriteLibrary::Find("shop_test_lamp");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(centre(*red), (std::array<int, 4>{200, 20, 30, 255}));
    // Eight pixels in from the left and the top lies far from the disc in the middle, so the
    // disc's red must not show there.
    EXPECT_NE(red->rgba[(static_cast<size_t>(red->width) * 8 + 8) * 4], 200) << "the tile shows";
    const auto names = content::SpriteFactory::PictureNames();
    EXPECT_EQ(names, (std::vector<std::string>{"shop_test_lamp"}));

    // Clearing keeps the root, so the second round reads the rewritten file from the same
    // temporary folder.
    game::AssetStore::Clear();
    write("[20, 40, 220]");
    content::SpriteFactory::RegisterPictures();
    // Looked up again, so the check does not depend on the first pointer outliving the repaint.
    const engine::SpritePixels* blue = engine::SpriteLibrary::Find("shop_test_lamp");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(centre(*blue), (std::array<int, 4>{20, 40, 220, 255}));
    game::AssetStore::Clear();
    // The temporary folder goes away with this test, so the store must not keep pointing at it.
    game::AssetStore::SetRoot("content/assets");
}

} // namespace
