#include "engine/services/ScopedTestServices.h"
#include "game/data/AssetStore.h"
#include "game/data/ShopData.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game;

// Each stroke that cannot be drawn is named by its place in the picture and
// left out; the rest of the picture stays.
TEST(IconStrokeTest, AStrokeThatCannotBeDrawnIsNamedAndLeftOut) {
    engine::ScopedTestServices services;
    struct Case {
        const char* stroke;
        const char* field;
        const char* says;
    };
    const Case cases[] = {
        {R"({"shape": "star", "points": [0.5, 0.5]})", "picture[1].shape", "box, disc, ring"},
        {R"({"shape": "triangle", "points": [0, 0, 1, 1]})", "picture[1].points",
         "6 numbers (x, y for each of its points) for a triangle"},
        {R"({"shape": "disc", "points": [0.5, 9]})", "picture[1].points", "from -1 to 2"},
        {R"({"shape": "disc", "points": [0.5, 0.5], "size": 3})", "picture[1].size", "0 to 1"},
        {R"({"shape": "box", "points": [0, 0, 1, 1], "colour": [0, 0]})", "picture[1].colour",
         "0 to 255"},
        {R"({"shape": "line", "points": [0, 0, 1, 1], "width": 1})", "picture[1].width",
         "not a field of a stroke"},
        {R"({"shape": "ring"})", "picture[1].points", "required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stroke);
        AssetStore::Clear();
        AssetStore::SetRoot(services.data_folder.Path());
        std::filesystem::create_directories(services.data_folder.Path() / "ShopItems");
        std::ofstream(services.data_folder.Path() / "ShopItems" / "x.json")
            << R"({"item_id": "x", "title": "X", "icon": "shop_x", "picture": [
                   {"shape": "box", "points": [0.1, 0.1, 0.9, 0.9]}, )"
            << c.stroke << "]}";
        const auto& items = AssetStore::Folder<ShopData>(ShopData::kFolder);
        ASSERT_EQ(items.size(), 1u);
        ASSERT_EQ(items[0]->picture.size(), 1u) << "the good stroke stays, the bad one goes";
        bool said = false;
        for (const auto& p : AssetStore::Problems()) {
            said = said || (p.field == c.field && p.message.find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(said) << (AssetStore::Problems().empty() ? "no problem"
                                                             : AssetStore::Problems()[0].Text());
    }
    AssetStore::Clear();
    AssetStore::SetRoot("content/assets");
}

} // namespace
