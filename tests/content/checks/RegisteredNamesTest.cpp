/*
 * Checks that names used in content files are told apart, kind by kind, from the names the game's
 * code registers. The fixture's constructor fills a world with all content before either test
 * builds RegisteredNames from it. One test puts names to that object directly. The other writes
 * small JSON assets into a scratch folder and gives CheckNames a callback that asks the same
 * object, then compares the whole list of problems.
 */
#include "content/checks/RegisteredNames.h"

#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/AssetStore.h"
#include "game/data/ContentCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using game::NameKind;

class RegisteredNamesTest : public testing::Test {
protected:
    RegisteredNamesTest() { content::RegisterAll(world); }
    // The asset store is reached through static calls, so it outlives the fixture. Emptying it and
    // setting its root here keeps one test's scratch files out of the next test.
    ~RegisteredNamesTest() override {
        game::AssetStore::Clear();
        game::AssetStore::SetRoot("content/assets");
    }
    // The path is relative to Root(), and missing folders are made first because opening a file
    // for writing does not create them. The stream is a temporary, so the file is flushed and
    // closed before Write returns and can be read at once.
    void Write(const std::string& rel, const std::string& json) {
        const auto path = Root() / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    std::filesystem::path Root() const { return services.data_folder.Path() / "assets"; }

    // Declared before the world, so the services are built first and destroyed last, and the world
    // never outlives them.
    engine::ScopedTestServices services;
    engine::World world;
};

TEST_F(RegisteredNamesTest, KnowsWhatTheGameRegistersOfEachKind) {
    const content::RegisteredNames names(world);
    struct Case {
        NameKind kind;
        const char* name;
        bool known;
    };
    // Known names are asked again under a different kind: "icon_tnt" must be a sprite but not a
    // sound, and "Run_City" a scene but not a template. A lookup that ignored the kind would pass
    // the first half and fail the second.
    for (const Case& c :
         {Case{NameKind::Scene, "Run_City", true}, Case{NameKind::Scene, "Start", true},
          Case{NameKind::Scene, "police_runner", false},
          Case{NameKind::Template, "police_runner", true},
          Case{NameKind::Template, "Run_City", false}, Case{NameKind::Sound, "sfx_busted", true},
          Case{NameKind::Sound, "icon_tnt", false}, Case{NameKind::Sprite, "icon_tnt", true},
          Case{NameKind::Sprite, "sfx_busted", false}}) {
        EXPECT_EQ(names.Has(c.kind, c.name), c.known) << NameKindText(c.kind) << " " << c.name;
    }
}

TEST_F(RegisteredNamesTest, EveryUnknownNameIsReportedWithFileAndField) {
    Write("Levels/good.json", R"({"level_id": "good", "scene": "Run_City", "title": "G",
                                  "bubbles": ["bubble_cash"]})");
    Write("Levels/typo.json", R"({"level_id": "typo", "scene": "Run_Cty", "title": "T",
                                  "scene_puzzle": "Puzzle_Nowhere",
                                  "bubbles": ["bubble_cash", "bubble_nothing"]})");
    Write("Abilities/tnt.json", R"({"type": "Tnt", "title": "X", "icon": "icon_tnt"})");
    Write("Abilities/bomb.json", R"({"type": "Bomb", "title": "Y", "icon": "icon_bombb"})");
    Write("GameData/run.json", R"({"runner_prefab": "police_runner", "car_prefab": "police_carr",
                                   "music": ["music_chase_1", "music_silence"],
                                   "audio_win": "sfx_escaped", "audio_lose": "sfx_bustd"})");

    const content::RegisteredNames names(world);
    std::vector<std::string> found;
    for (const auto& p : game::CheckNames(Root(), [&](NameKind kind, const std::string&name) {
             return names.Has(kind, name);
         })) {
        // Only the file name is kept, since the full path depends on where the scratch folder
        // lies.
        found.push_back(std::filesystem::path(p.file).filename().string() + " " + p.field + ": " +
                        p.message);
    }
    // The whole list is compared, so order counts: levels, then abilities, then game data. It also
    // shows that good.json and tnt.json raise nothing. Array entries are named by an index from
    // zero, so the second bubble is bubbles[1].
    EXPECT_EQ(found,
              (std::vector<std::string>{
                  "typo.json scene: names scene 'Run_Cty', which no code builds",
                  "typo.json scene_puzzle: names scene 'Puzzle_Nowhere', which no code builds",
                  "typo.json bubbles[1]: names template 'bubble_nothing', which no code "
                  "registers",
                  "bomb.json icon: names sprite 'icon_bombb', which the game does not make",
                  "run.json car_prefab: names template 'police_carr', which no code "
                  "registers",
                  "run.json music[1]: names sound 'music_silence', which the game does not "
                  "make",
                  "run.json audio_lose: names sound 'sfx_bustd', which the game does not "
                  "make",
              }));
}

} // namespace
