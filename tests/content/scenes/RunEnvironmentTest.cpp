/*
 * Checks the run environments from two sides: the registered ones by loading each as a scene, and
 * the reader of street files by feeding it small files written for the purpose. The first test
 * walks the full list, compares each loaded world with its own record, and gathers the looks in
 * sets to prove them distinct. The second points the shared AssetStore at a temporary folder,
 * reads one good street and then a series of faulty ones, and looks up each complaint by field and
 * wording. Because that store is global, the test puts its root back at the end.
 */
#include "content/scenes/RunEnvironment.h"
#include "content/ContentRegistry.h"
#include "content/templates/FigureParts.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/ui/Text.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/data/StreetProp.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace game::testing {
namespace {

// Every environment is a run scene of its own: it loads under its name, plays
// a level that exists when opened directly, clears to its own sky and fades
// its far course into that sky, opens with news of its own place, and no two
// environments share a look.
TEST(RunEnvironmentTest, EachEnvironmentIsARunSceneWithItsOwnSky) {
    test::FreshGame fresh;
    engine::World world;
    // Scenes have to be registered before HasScene and LoadScene can find them by name.
    content::RegisterAll(world);
    // A set drops duplicates, so each one must end up as large as the list of environments. If two
    // of five streets shared a sky, skies would hold 4 entries and the count below would fail.
    std::set<std::string> scenes;
    std::set<std::array<int, 3>> skies;
    std::set<std::array<int, 3>> grounds;
    std::set<std::string> stories;
    for (const content::RunEnvironment* street : content::RunEnvironment::All()) {
        const content::RunEnvironment& env = *street;
        SCOPED_TRACE(env.scene);
        scenes.insert(env.scene);
        skies.insert(env.sky);
        grounds.insert(env.ground);
        ASSERT_TRUE(world.HasScene(env.scene));
        world.LoadScene(env.scene);
        // The loaded scene is given one frame before its name, level and cameras are looked at.
        world.Step(test::FreshGame::kFrame);
        ASSERT_EQ(world.activeSceneName(), env.scene);
        ASSERT_NE(TheLevel::GetLevel(), nullptr) << "its test level " << env.test_level;
        EXPECT_EQ(TheLevel::GetLevel()->level_id, env.test_level);

        const engine::Vec4 sky = content::FigureParts::Colour(env.sky[0], env.sky[1], env.sky[2]);
        // Without a camera the loop below would check nothing and still pass.
        ASSERT_FALSE(engine::Camera::All().empty());
        for (const engine::Camera* camera : engine::Camera::All()) {
            EXPECT_EQ(camera->background, sky) << "the intro shot shows the same sky";
        }
        const auto* look = world.FindObjectOfType<engine::RenderSettings>();
        // Only a street with a fog distance above zero must have render settings; its fog then
        // takes the sky's colour without the alpha, so the far road fades into the background.
        if (env.fog_end > 0.0f) {
            ASSERT_NE(look, nullptr);
            EXPECT_EQ(look->fog_colour, engine::Vec3(sky));
        }
        // Compares pointers: the lookup by name must give the very entry that the list holds, not
        // an equal copy.
        EXPECT_EQ(content::RunEnvironment::Find(env.scene), street);
        const engine::GameObject* story = world.Find("Story");
        ASSERT_NE(story, nullptr);
        ASSERT_NE(story->GetComponent<engine::Text>(), nullptr);
        EXPECT_EQ(story->GetComponent<engine::Text>()->text, env.story);
        stories.insert(env.story);
    }
    const size_t count = content::RunEnvironment::All().size();
    // The size comparisons would hold for an empty list too, so a least number is asked for.
    EXPECT_GE(count, 5u);
    EXPECT_EQ(scenes.size(), count);
    EXPECT_EQ(skies.size(), count);
    EXPECT_EQ(grounds.size(), count);
    EXPECT_EQ(stories.size(), count);
    EXPECT_EQ(content::RunEnvironment::Find("Run_Nowhere"), nullptr);
}

// A street's rows of props are read with every field a designer may give,
// and each slip is named by its row and field: a misspelt model, a row that
// would stand on the road, a range the wrong way round. A street dressed by
// its props alone needs no palette; one with a dressing does.
TEST(RunEnvironmentTest, PropRowsAreReadAndEachSlipIsNamedByRowAndField) {
    engine::ScopedTestServices services;
    const auto root = services.data_folder.Path() / "assets";
    std::filesystem::create_directories(root / "Models");
    std::filesystem::create_directories(root / "Streets");
    // The one model that exists here, so "lamp" resolves and any other name is a slip. The stream
    // is a temporary that closes at the end of the statement, which puts the file on disk before
    // anything is read.
    std::ofstream(root / "Models" / "lamp.json")
        << R"({"parts": [{"shape": "box", "size": [0.2, 4, 0.2], "offset": [0, 2, 0]}]})";
    // Writes a single street over the last one and reads the folder afresh. The extra text lands
    // inside the JSON object after test_level, so it must be empty or begin with a comma. Clearing
    // first makes the store load again instead of answering from the previous read.
    const auto read = [&](const std::string& extra) {
        AssetStore::Clear();
        AssetStore::SetRoot(root);
        std::ofstream(root / "Streets" / "test.json", std::ios::trunc)
            << R"({"scene": "Run_Test", "test_level": "nowhere")" << extra << "}";
        return AssetStore::FolderAt<content::RunEnvironment>(root, "Streets");
    };
    // The field must match exactly, while the message need only contain the given words, so the
    // wording around them may change.
    const auto said = [](const std::string& field, const std::string& what) {
        for (const auto& p : AssetStore::Problems()) {
            if (p.field == field && p.message.find(what) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    const auto problems = [] {
        std::string all;
        for (const auto& p : AssetStore::Problems()) {
            all += p.Text() + "\n";
        }
        return all;
    };

    const auto& good = read(R"(, "dressing": "none", "props": [
        {"models": ["lamp"], "spacing": 25, "stagger": 0, "chance": 0.5, "side": "left",
         "distance": [6, 7.5], "scale": [0.5, 2], "turn": 30, "mirror": false}])");
    ASSERT_EQ(good.size(), 1u);
    // rfind with position 0 gives 0 only for a field that starts with "props", so
    // "props[0].spacing" would fail here as well as "props" itself.
    for (const auto& p : AssetStore::Problems()) {
        // The test level is not there to be found; the street's look is whole.
        EXPECT_TRUE(p.field.rfind("props", 0) != 0 && p.field != "palette" && p.field != "dressing")
            << p.Text();
    }
    ASSERT_EQ(good[0]->props.size(), 1u);
    const game::StreetProp& row = good[0]->props[0];
    EXPECT_EQ(row.model_names, std::vector<std::string>{"lamp"});
    EXPECT_EQ(row.models[0], game::ModelData::Get("lamp"));
    // Exact comparison is fine for these floats: values such as 7.5 and 0.5 have an exact binary
    // form.
    EXPECT_EQ(row.spacing, 25.0f);
    EXPECT_EQ(row.stagger, 0.0f);
    EXPECT_EQ(row.chance, 0.5f);
    EXPECT_EQ(row.side, game::StreetProp::Side::Left);
    EXPECT_EQ(row.distance_min, 6.0f);
    EXPECT_EQ(row.distance_max, 7.5f);
    EXPECT_EQ(row.scale_min, 0.5f);
    EXPECT_EQ(row.scale_max, 2.0f);
    EXPECT_EQ(row.turn, 30.0f);
    EXPECT_FALSE(row.mirror);

    struct Case {
        const char* row;
        const char* field;
        const char* says;
    };
    // Each row has one slip, the rest being valid. The expected field is as narrow as the fault: a
    // distance of [3, 6] blames distance[0], since only the 3 is out of range, while [9, 6] blames
    // distance as a whole, since the order of the pair is wrong.
    const Case cases[] = {
        {R"({"models": ["lamp", "lamp_postt"], "spacing": 20})", "props[0].models[1]",
         "refers to 'lamp_postt', which is not in Models/"},
        {R"({"models": [], "spacing": 20})", "props[0].models", "one or more model names"},
        {R"({"spacing": 20})", "props[0].models", "required but missing"},
        {R"({"models": ["lamp"]})", "props[0].spacing", "required but missing"},
        {R"({"models": ["lamp"], "spacing": 0})", "props[0].spacing", "from 1 to 500"},
        {R"({"models": ["lamp"], "spacing": 20, "distance": [3, 6]})", "props[0].distance[0]",
         "from 5 to 400 units from the road's middle"},
        {R"({"models": ["lamp"], "spacing": 20, "distance": [9, 6]})", "props[0].distance",
         "the least comes first"},
        {R"({"models": ["lamp"], "spacing": 20, "scale": 2})", "props[0].scale", "two numbers"},
        {R"({"models": ["lamp"], "spacing": 20, "chance": 1.5})", "props[0].chance", "from 0 to 1"},
        {R"({"models": ["lamp"], "spacing": 20, "side": "middle"})", "props[0].side",
         "not a side (both, left, right)"},
        {R"({"models": ["lamp"], "spacing": 20, "density": 3})", "props[0].density",
         "not a field of a row of props"},
        {R"("lamp")", "props[0]", "must be a row of props"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The row is the only one in its list, which is why the expected fields begin with
        // props[0].
        read(std::string(R"(, "dressing": "none", "props": [)") + c.row + "]");
        EXPECT_TRUE(said(c.field, c.says)) << problems();
    }

    // With no dressing named, the built-in one applies and the missing palette becomes a problem;
    // the cases above avoid that with "none".
    read("");
    EXPECT_TRUE(said("palette", "exactly 5")) << "the built-in dressing picks from a palette";
    // The store outlives this test, while its root points into the test's own data folder.
    // Emptying it and restoring the usual root lets later tests load the real assets.
    AssetStore::Clear();
    AssetStore::SetRoot("content/assets");
}

} // namespace
} // namespace game::testing
