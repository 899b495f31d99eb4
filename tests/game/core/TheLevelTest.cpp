/*
 * Checks the moves between run, puzzle and map scenes, and which level and location arrive with
 * each move. Every case starts in a neutral scene, performs its moves with a frame after each
 * load, then compares the active scene and the context found there with the expected names. The
 * run and puzzle scenes carry authored defaults that differ from the data passed in, so a value
 * lost on the way shows up as the wrong name. The introduction is driven by the player's level,
 * used as an index into a short list of levels.
 */
#include "game/core/TheLevel.h"
#include "engine/core/World.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/data/TheData.h"
#include "game/puzzles/ThePuzzleLevel.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace game;

// A small scene graph: one run scene and one puzzle scene, each with an
// authored test level, the run scene also with an authored location, and the
// map.
class SceneGraphTest : public testing::Test {
public: // the edge table drives the fixture
    // Sets up two playable levels: plain goes straight to its run, while puzzled has a puzzle
    // scene in front of it. The authored level and location have their own ids so that a fallback
    // to them can be recognised.
    SceneGraphTest() {
        plain.level_id = "plain";
        plain.scene = "Run";
        puzzled.level_id = "puzzled";
        puzzled.scene = "Run";
        puzzled.scene_puzzle = "Puzzle";
        authored_test.level_id = "authored_test";
        authored_test.scene = "Run";
        map_location.location_id = "harbour";
        map_location.levels = {&plain, &puzzled};
        authored_location.location_id = "authored";

        // The player's level indexes this list: 0 is plain, 1 is puzzled, 2 is an empty entry and
        // 3 is already past the end.
        global.intro_levels = {&plain, &puzzled, nullptr};
        the_data.data = &global;
        // Awake is called by hand because this component is a fixture member and sits on no world
        // object that would wake it.
        the_data.Awake();

        world.RegisterScene("Run", [this](engine::World& w) {
            auto* context = w.CreateObject("Level")->AddComponent<TheLevel>();
            // These are the scene's own defaults, for when it is opened without a level or
            // location being passed to it.
            context->location = &authored_location;
            context->test_level = &authored_test;
        });
        world.RegisterScene("Puzzle", [this](engine::World& w) {
            // This context is given no location of its own, so a puzzle reached without one
            // reports none.
            w.CreateObject("Level")->AddComponent<ThePuzzleLevel>()->test_level = &authored_test;
        });
        world.RegisterScene("Map", [](engine::World&) {});
        // A scene with no level context. Cases start here, so a refused move is visible as still
        // being here.
        world.RegisterScene("Elsewhere", [](engine::World&) {});
        // A profile has to be loaded before the cases set its level or GoToNextLevel reads it.
        PlayerData::Load();
    }

    // A requested load takes effect during a frame, so each move is followed by one before the
    // next move or check.
    void Frame() { game.Frames(world, 1); }

    // The world is declared last and so destroyed first, while the levels, locations and global
    // data its scenes point to still exist.
    test::FreshGame game;
    LevelData plain, puzzled, authored_test;
    LocationData map_location, authored_location;
    GlobalData global;
    TheData the_data;
    engine::World world;
};

// One journey and its expected end. The steps take the fixture as an argument because the table is
// built before any fixture exists.
struct Edge {
    const char* name;
    std::function<void(SceneGraphTest&)> go; // from "Elsewhere", one frame per load
    std::string scene;
    std::string level;    // of the scene's context
    std::string location; // "" for none
};

void PrintTo(const Edge& edge, std::ostream* os) {
    *os << edge.name;
}

class SceneGraphEdges : public SceneGraphTest, public testing::WithParamInterface<Edge> {};

// Loading "Elsewhere" first gives every journey the same starting point with no context left from
// another scene.
TEST_P(SceneGraphEdges, LeadWhereTheyShouldWithWhatTheyCarry) {
    const Edge& edge = GetParam();
    world.LoadScene("Elsewhere");
    Frame();
    edge.go(*this);
    EXPECT_EQ(world.activeSceneName(), edge.scene);
    const LevelData* level = nullptr;
    const LocationData* location = nullptr;
    // Each scene type has its own context class, so the right one is asked. For the map and
    // "Elsewhere" both pointers stay null and compare as empty names.
    if (edge.scene == "Run") {
        level = TheLevel::GetLevel();
        location = TheLevel::GetLocation();
    } else if (edge.scene == "Puzzle") {
        level = ThePuzzleLevel::GetLevel();
        location = ThePuzzleLevel::GetLocation();
    }
    EXPECT_EQ(level ? level->level_id : "", edge.level);
    EXPECT_EQ(location ? location->location_id : "", edge.location);
}

INSTANTIATE_TEST_SUITE_P(
    Travel, SceneGraphEdges,
    testing::Values(Edge{"MapIntoARunLevel",
                         [](SceneGraphTest& t) {
                             // plain names no puzzle scene, so the move goes straight to its run.
                             TheLevel::GoToLevel(&t.map_location, &t.plain);
                             t.Frame();
                         },
                         "Run", "plain", "harbour"},
                    Edge{"MapIntoAPuzzleLevel",
                         [](SceneGraphTest& t) {
                             TheLevel::GoToLevel(&t.map_location, &t.puzzled);
                             t.Frame();
                         },
                         "Puzzle", "puzzled", "harbour"},
                    Edge{"SolvedPuzzleIntoItsRun",
                         [](SceneGraphTest& t) {
                             TheLevel::GoToLevel(&t.map_location, &t.puzzled);
                             t.Frame();
                             // Nothing is passed here: the level and location come from the
                             // puzzle's context. The run is entered directly, since going through
                             // GoToLevel would lead back to the puzzle.
                             ThePuzzleLevel::GoToRunPart();
                             t.Frame();
                         },
                         "Run", "puzzled", "harbour"},
                    Edge{"RestartReplaysTheRunOnlyWithTheSameLevelAndLocation",
                         [](SceneGraphTest& t) {
                             TheLevel::GoToLevel(&t.map_location, &t.puzzled);
                             t.Frame();
                             ThePuzzleLevel::GoToRunPart();
                             t.Frame();
                             // A restart loads the scene by name alone. The run has to keep
                             // puzzled and harbour instead of falling back to its authored test
                             // level, and the puzzle is not played again.
                             t.world.LoadScene(t.world.activeSceneName());
                             t.Frame();
                         },
                         "Run", "puzzled", "harbour"},
                    Edge{"AnIntroductoryLevelKeepsTheSceneOwnLocation",
                         [](SceneGraphTest& t) {
                             TheLevel::GoToLevel(&t.map_location,
                                                 &t.puzzled); // an earlier location
                             t.Frame();
                             // With a null location the run uses its authored one. The harbour
                             // visit before it shows that a location from an earlier move does not
                             // leak into this one.
                             TheLevel::GoToRunLevel(nullptr, &t.plain);
                             t.Frame();
                         },
                         "Run", "plain", "authored"},
                    Edge{"AHeistThisBuildCannotStageGoesStraightToTheRun",
                         [](SceneGraphTest& t) {
                             // No scene is registered under this name, so the puzzle is skipped
                             // and the level still starts with the same location.
                             t.puzzled.scene_puzzle = "NotBuilt";
                             TheLevel::GoToLevel(&t.map_location, &t.puzzled);
                             t.Frame();
                         },
                         "Run", "puzzled", "harbour"},
                    Edge{"ALevelWhoseRunSceneIsMissingIsRefusedEvenWithAPuzzle",
                         [](SceneGraphTest& t) {
                             t.plain.scene = "NotBuilt";
                             // The puzzle scene still exists here, but entering it would lead to a
                             // run that cannot be loaded. The run scene is therefore checked
                             // first, and a refusal returns false and leaves the active scene
                             // alone.
                             t.puzzled.scene = "NotBuilt";
                             EXPECT_FALSE(TheLevel::GoToLevel(&t.map_location, &t.plain));
                             EXPECT_FALSE(TheLevel::GoToLevel(&t.map_location, &t.puzzled));
                             EXPECT_FALSE(TheLevel::GoToRunLevel(&t.map_location, &t.plain));
                             t.Frame();
                         },
                         "Elsewhere", "", ""},
                    Edge{"AnUnplayableIntroductoryLevelGivesWayToTheMap",
                         [](SceneGraphTest& t) {
                             // plain is entry 0 of the introduction, where this case expects a
                             // fresh profile to begin. A refused level leads on to the map, so the
                             // player is not left stuck.
                             t.plain.scene = "NotBuilt";
                             TheLevel::GoToNextLevel();
                             t.Frame();
                         },
                         "Map", "", ""},
                    Edge{"NoLevelGoesNowhere",
                         [](SceneGraphTest& t) {
                             // A null level is ignored by each of these entry points, even when a
                             // valid location comes with it.
                             TheLevel::GoToLevel(&t.map_location, nullptr);
                             TheLevel::GoToRunLevel(&t.map_location, nullptr);
                             ThePuzzleLevel::GoToPuzzleLevel(&t.map_location, nullptr);
                             ThePuzzleLevel::GoToRunPart(); // no puzzle context here
                             t.Frame();
                         },
                         "Elsewhere", "", ""},
                    Edge{"OpenedDirectlyPlaysTheAuthoredTestLevel",
                         [](SceneGraphTest& t) {
                             // Loading by name with no earlier move passes no level, so the
                             // scene's authored level and location are used.
                             t.world.LoadScene("Run");
                             t.Frame();
                         },
                         "Run", "authored_test", "authored"},
                    Edge{"NextLevelDuringTheIntroduction",
                         [](SceneGraphTest& t) {
                             // Entry 1 is puzzled, so the introduction also starts with the
                             // puzzle. It passes no location, and the puzzle scene has none of its
                             // own.
                             PlayerData::Get()->level = 1;
                             TheLevel::GoToNextLevel();
                             t.Frame();
                         },
                         "Puzzle", "puzzled", ""},
                    Edge{"NextLevelAtAnEmptyIntroductoryEntry",
                         [](SceneGraphTest& t) {
                             // Entry 2 lies inside the list but is null, which is treated as
                             // nothing to play.
                             PlayerData::Get()->level = 2;
                             TheLevel::GoToNextLevel();
                             t.Frame();
                         },
                         "Map", "", ""},
                    Edge{"NextLevelAfterTheIntroduction",
                         [](SceneGraphTest& t) {
                             // Level 3 equals the size of the list, the first value past its end,
                             // so the introduction is over and the list must not be indexed.
                             PlayerData::Get()->level = 3;
                             TheLevel::GoToNextLevel();
                             t.Frame();
                         },
                         "Map", "", ""}),
    [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.name); });

} // namespace
