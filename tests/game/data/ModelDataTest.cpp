#include "game/data/ModelData.h"
#include "engine/services/ScopedTestServices.h"
#include "game/data/AssetStore.h"
#include "game/data/FurnishingData.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace game;

class ModelDataTest : public testing::Test {
protected:
    ModelDataTest() {
        AssetStore::Clear();
        AssetStore::SetRoot(services.data_folder.Path() / "assets");
    }
    ~ModelDataTest() override {
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }
    void Write(const std::string& rel, const std::string& json) {
        const auto path = services.data_folder.Path() / "assets" / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    std::string Problem(const std::string& field) const {
        for (const auto& p : AssetStore::Problems()) {
            if (p.field == field) {
                return p.message;
            }
        }
        return "";
    }

    engine::ScopedTestServices services;
};

TEST_F(ModelDataTest, PartsReadWithTheirDefaultsAndAVariantAddsToItsBase) {
    Write("Models/hut.json", R"({"parts": [
        {"name": "Walls", "shape": "box", "size": [2, 1, 2], "offset": [0, 0.5, 0],
         "colour": [200, 100, 50]},
        {"shape": "prism", "offset": [0, 1.5, 0], "rotation": [0, 0, 45], "alpha": 0.5}]})");
    Write("Models/hut_with_chimney.json", R"({"base": "hut", "top": 3,
        "more_parts": [{"name": "Chimney", "shape": "cylinder", "size": [0.3, 1, 0.3],
                        "offset": [0.6, 2, 0]}]})");
    const ModelData* hut = ModelData::Get("hut");
    const ModelData* variant = ModelData::Get("hut_with_chimney");
    ASSERT_NE(hut, nullptr);
    ASSERT_NE(variant, nullptr);
    EXPECT_TRUE(AssetStore::Problems().empty()) << AssetStore::Problems().front().Text();

    ASSERT_EQ(hut->parts.size(), 2u);
    const ModelPart& walls = hut->parts[0];
    EXPECT_EQ(walls.name, "Walls");
    EXPECT_EQ(walls.size, engine::Vec3(2.0f, 1.0f, 2.0f));
    EXPECT_EQ(walls.colour, (std::array<int32_t, 3>{200, 100, 50}));
    const ModelPart& roof = hut->parts[1];
    EXPECT_EQ(roof.shape, ModelPart::Shape::Prism);
    EXPECT_EQ(roof.size, engine::Vec3(1.0f)) << "a part without a size is a unit one";
    EXPECT_EQ(roof.rotation, engine::Vec3(0.0f, 0.0f, 45.0f));
    EXPECT_FLOAT_EQ(roof.alpha, 0.5f);
    // The turned roof reaches its diagonal's half above its centre.
    EXPECT_NEAR(hut->Height(), 1.5f + std::sqrt(3.0f) / 2.0f, 1e-5f);

    const auto all = variant->AllParts();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name, "Walls");
    EXPECT_EQ(all[2]->name, "Chimney");
    EXPECT_FLOAT_EQ(variant->Height(), 3.0f) << "a given top wins over the parts'";
}

// Each fault names the part and its key, says what is allowed, and the part
// keeps what it would have had.
TEST_F(ModelDataTest, AFaultyPartIsReportedByItsPlaceInTheList) {
    struct Case {
        const char* part;
        const char* field;
        const char* says;
    };
    const Case cases[] = {
        {R"({"size": [1, 1, 1]})", "parts[0].shape", "required"},
        {R"({"shape": "cube"})", "parts[0].shape", "not a shape (box, sphere"},
        {R"({"shape": "box", "size": [1, 0, 1]})", "parts[0].size", "from 0.001 to 1000 units"},
        {R"({"shape": "box", "size": [1, 1]})", "parts[0].size", "three numbers"},
        {R"({"shape": "box", "offset": [1e30, 0, 0]})", "parts[0].offset", "-1000 to 1000"},
        {R"({"shape": "box", "rotation": [0, 720, 0]})", "parts[0].rotation", "degrees"},
        {R"({"shape": "box", "colour": [0, 300, 0]})", "parts[0].colour", "0 to 255"},
        {R"({"shape": "box", "alpha": 2})", "parts[0].alpha", "0 (clear) to 1"},
        {R"({"shape": "box", "colour_": [0, 0, 0]})", "parts[0].colour_", "not a field of a part"},
        {R"("box")", "parts[0]", "must be a part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        AssetStore::Clear();
        Write("Models/m.json", std::string(R"({"parts": [)") + c.part + "]}");
        ASSERT_NE(ModelData::Get("m"), nullptr);
        EXPECT_NE(Problem(c.field).find(c.says), std::string::npos)
            << "said: '" << Problem(c.field) << "'";
        if (std::string(c.field) == "parts[0].size") {
            EXPECT_EQ(ModelData::Get("m")->parts[0].size, engine::Vec3(1.0f));
        }
    }
    AssetStore::Clear();
    Write("Models/m.json", R"({"parts": []})");
    ModelData::Get("m");
    EXPECT_NE(Problem("parts").find("at least one part"), std::string::npos);
}

// A furnishing's item is found by name among the shop's items, so a misspelt
// one is reported instead of showing an item that can never be bought.
TEST_F(ModelDataTest, AFurnishingNamesAnItemAndAModelThatExist) {
    Write("Models/chair.json", R"({"parts": [{"shape": "box"}]})");
    Write("ShopItems/chair.json", R"({"item_id": "chair", "title": "Chair"})");
    Write("Furnishings/good.json",
          R"({"item": "chair", "model": "chair", "position": [1, 0, 2], "bought": 2})");
    Write("Furnishings/bad.json",
          R"({"item": "chiar", "model": "chiar", "position": [1, 0], "bought": 0})");
    const auto& all = AssetStore::Folder<FurnishingData>(FurnishingData::kFolder);
    ASSERT_EQ(all.size(), 2u);
    const FurnishingData& good = *all[1];
    ASSERT_NE(good.item, nullptr);
    EXPECT_EQ(good.model, ModelData::Get("chair"));
    EXPECT_EQ(good.bought, 2);
    EXPECT_EQ(good.position, (std::vector<float>{1.0f, 0.0f, 2.0f}));

    EXPECT_NE(Problem("item").find("'chiar', which is not in ShopItems/"), std::string::npos);
    EXPECT_NE(Problem("model").find("'chiar', which is not in Models/"), std::string::npos);
    EXPECT_NE(Problem("position").find("three numbers"), std::string::npos);
    EXPECT_NE(Problem("bought").find("is 0: must be from 1 to 1000"), std::string::npos);
}

} // namespace
