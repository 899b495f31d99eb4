/*
 * Checks how the asset store reads JSON files, fills in variants from their base and handles a
 * reload. Each test writes small shop item files into a temporary folder, looks them up by file
 * name and compares the values and reported problems. The store is static, so the fixture clears
 * it and changes its root around every test. A pointer taken before a reload is kept on purpose,
 * to show what holders of old data see.
 */
#include "game/data/AssetStore.h"

#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/ShopData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace game;

class AssetStoreTest : public testing::Test {
protected:
    // Cleared before the root changes, so no asset cached from another folder can answer a lookup
    // in the test.
    AssetStoreTest() {
        AssetStore::Clear();
        AssetStore::SetRoot(services.data_folder.Path() / "assets");
    }
    // This body runs before the services member is destroyed, so the store stops pointing at the
    // temporary folder while that still exists.
    ~AssetStoreTest() override {
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }
    void Write(const std::string& rel, const std::string& json) {
        const auto path = services.data_folder.Path() / "assets" / rel;
        std::filesystem::create_directories(path.parent_path());
        // Opening the file truncates it, so a second write replaces the first. The temporary
        // stream closes at the end of the statement, which puts the text on disk before the store
        // reads it.
        std::ofstream(path) << json;
    }
    // Cuts each problem down to "file field", such as "sofa.json cost", so the checks do not
    // depend on the temporary path.
    std::vector<std::string> Problems(const std::vector<AssetProblem>& problems) const {
        std::vector<std::string> out;
        for (const auto& p : problems) {
            out.push_back(std::filesystem::path(p.file).filename().string() + " " + p.field);
        }
        return out;
    }

    engine::ScopedTestServices services;
};

TEST_F(AssetStoreTest, AVariantTakesWhatItDoesNotSayFromItsBase) {
    Write("ShopItems/sofa.json", R"({"item_id": "sofa", "title": "Sofa", "cost": 100,
                                     "desc": "soft"})");
    Write("ShopItems/big_sofa.json", R"({"base": "sofa", "item_id": "big_sofa", "cost": 300})");
    // A base is named by its file, not by its item_id, and may itself be a variant: gold_sofa
    // builds on big_sofa, which builds on sofa.
    Write("ShopItems/gold_sofa.json", R"({"base": "big_sofa", "item_id": "gold", "renown": 2})");
    Write("ShopItems/loop_a.json", R"({"base": "loop_b", "item_id": "a", "title": "A"})");
    Write("ShopItems/loop_b.json", R"({"base": "loop_a", "item_id": "b", "title": "B"})");
    Write("ShopItems/orphan.json", R"({"base": "nothing", "item_id": "o", "title": "O"})");
    Write("ShopItems/odd.json", R"({"base": 7, "item_id": "d", "title": "D"})");

    struct Case {
        const char* name;
        const char* title;
        int32_t cost;
        int32_t renown;
        const char* desc;
    };
    // gold_sofa takes its title and desc from sofa, two steps up, its cost of 300 from big_sofa
    // and its renown of 2 from itself. orphan has no base to be found but still loads, with
    // defaults such as a cost of 1000.
    for (const Case& c :
         {Case{"sofa", "Sofa", 100, 0, "soft"}, Case{"big_sofa", "Sofa", 300, 0, "soft"},
          Case{"gold_sofa", "Sofa", 300, 2, "soft"}, Case{"orphan", "O", 1000, 0, ""}}) {
        const ShopData* item = AssetStore::Find<ShopData>(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->title, c.title) << c.name;
        EXPECT_EQ(item->cost, c.cost) << c.name;
        EXPECT_EQ(item->renown, c.renown) << c.name;
        EXPECT_EQ(item->desc, c.desc) << c.name;
    }
    EXPECT_EQ(AssetStore::Find<ShopData>("gold_sofa")->item_id, "gold");
    auto found = Problems(AssetStore::Problems());
    // Sorted because the order in which files are read is not what is being tested. Both files of
    // the loop are reported, as are the missing base and the base that is a number.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"loop_a.json base", "loop_b.json base",
                                               "odd.json base", "orphan.json base"}));
}

TEST_F(AssetStoreTest, AReloadWithAProblemKeepsWhatWasLoaded) {
    Write("ShopItems/sofa.json", R"({"item_id": "sofa", "title": "Sofa", "cost": 100})");
    const ShopData* before = AssetStore::Find<ShopData>("sofa");
    ASSERT_NE(before, nullptr);
    // Reload is given this function to say what to load again, here the whole shop item folder.
    const auto load = [] { AssetStore::Folder<ShopData>(ShopData::kFolder); };

    Write("ShopItems/sofa.json", R"({"item_id": "sofa", "title": "Sofa", "cost": "lots"})");
    // The reload hands its problems to the caller and is dropped as a whole: the old pointer is
    // still the current one, and the store's own problem list stays empty.
    EXPECT_EQ(Problems(AssetStore::Reload(load)), (std::vector<std::string>{"sofa.json cost"}));
    EXPECT_EQ(AssetStore::Find<ShopData>("sofa"), before);
    EXPECT_EQ(before->cost, 100);
    EXPECT_TRUE(AssetStore::Problems().empty());

    Write("ShopItems/sofa.json", R"({"item_id": "sofa", "title": "Sofa", "cost": 250})");
    EXPECT_TRUE(AssetStore::Reload(load).empty());
    // A good reload needs a new lookup. The new item costs 250 while the old object keeps 100, so
    // the two are separate and the old one must stay alive for those who hold it.
    const ShopData* after = AssetStore::Find<ShopData>("sofa");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->cost, 250);
    // What the scene still holds reads as it did until the scene restarts.
    EXPECT_EQ(before->cost, 100);
}

} // namespace
