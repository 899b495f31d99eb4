/*
 * Builds a small valid campaign in memory, breaks it in one way at a time, and checks what
 * CampaignRules::Check reports. The fixture owns the data and hands out a view of pointers into
 * itself, so it has to stay alive while the check runs. The unspoiled campaign must give no
 * problems at all. Each table row then edits a fresh fixture and names the field and the piece of
 * message that one reported problem must carry.
 */
#include "content/checks/CampaignRules.h"
#include "game/data/AbilityData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"

#include <functional>
#include <gtest/gtest.h>
#include <list>

namespace {

using content::CampaignRules;
using namespace game;

// A small campaign that keeps every rule: two places of three levels, a star
// a level, the second opening once the first is done.
struct Fixture {
    GlobalData global;
    // A list keeps its elements in place as it grows, so the level pointers stored in each place's
    // own list stay valid through the later emplace_back calls.
    std::list<LevelData> levels;
    LocationData a, b;
    AbilityData tnt;
    ShopData upgrade;
    ModelData model;

    Fixture() {
        // The stars needed for player levels 1, 2 and 3. The three one-star levels of a give
        // exactly the 3 stars for player level 2, which is what b requires.
        global.levels_stars = {0, 3, 6};
        for (LocationData* l : {&a, &b}) {
            const bool later = l == &b;
            l->location_id = later ? "b" : "a";
            l->player_level_required = later ? 2 : 1;
            l->model = &model;
            for (int i = 0; i < 3; ++i) {
                LevelData& level = levels.emplace_back();
                // Gives a0, a1, a2 and then b0, b1, b2; the expected messages quote these ids.
                level.level_id = l->location_id + std::to_string(i);
                level.star_reward = 1;
                // The second place gets larger values than the first in all three settings, so a
                // case can spoil one of them alone.
                level.run_spawn_speed = later ? 20.0f : 10.0f;
                level.car_spawn_speed = later ? 20.0f : 10.0f;
                level.win_distance = later ? 400.0f : 300.0f;
                l->levels.push_back(&level);
            }
        }
        tnt.title = "TNT";
        upgrade.ability = &tnt;
    }
    // The result points into this fixture and owns none of its data. Called on a temporary, it may
    // be used only within the same full expression.
    CampaignRules::Campaign Campaign() const {
        CampaignRules::Campaign c;
        c.global = &global;
        c.locations = {&a, &b};
        for (const LevelData& l : levels) {
            c.levels.push_back(&l);
        }
        c.abilities = {&tnt};
        c.shop = {&upgrade};
        return c;
    }
    // Counts in creation order across both places: 0 to 2 belong to a, 3 to 5 to b.
    LevelData& Level(size_t i) { return *std::next(levels.begin(), static_cast<long>(i)); }
};

TEST(CampaignRulesTest, EachBrokenRuleIsNamedWithItsFieldAndWhy) {
    EXPECT_TRUE(CampaignRules::Check(Fixture().Campaign()).empty());
    struct Case {
        const char* what;
        // Takes the fixture by reference because its places, shop entry and lists point at its own
        // members; a copy would still point into the original.
        std::function<void(Fixture&)> spoil;
        const char* field;
        const char* says;
    };
    // In the first row b asks for player level 3, which takes 6 stars, while the levels of a give
    // only 3 and so reach player level 2.
    const Case cases[] = {
        {"more stars than the campaign gives", [](Fixture& f) { f.b.player_level_required = 3; },
         "player_level_required", "reach only player level 2: it can never open"},
        {"opens after one level of the last",
         [](Fixture& f) {
             // One star now reaches player level 2, so a single win in a already opens b.
             f.global.levels_stars = {0, 1};
         },
         "player_level_required", "as soon as the first level of a is won"},
        {"no harder than the last",
         [](Fixture& f) {
             // Only the distance drops below the 300 of a; both spawn speeds of b stay at 20
             // against 10, and the rule must still object.
             for (size_t i = 3; i < 6; ++i) {
                 f.Level(i).win_distance = 250.0f;
             }
         },
         "levels", "(win_distance 250 against 300)"},
        {"opens with the last", [](Fixture& f) { f.b.player_level_required = 1; },
         "player_level_required", "the same as a's"},
        {"a level in two places", [](Fixture& f) { f.b.levels[1] = f.a.levels[0]; }, "levels[1]",
         "'a0' is also a level of a"},
        {"an ability nobody can get", [](Fixture& f) { f.upgrade.ability = nullptr; }, "",
         "is offered nowhere"},
        {"a misspelt heist setting",
         [](Fixture& f) {
             f.Level(0).scene_puzzle = "Puzzle_Art";
             f.Level(0).puzzle_param = "jewl";
         },
         "puzzle_param", "'jewl' is not a setting of Puzzle_Art (painting, jewel)"},
        {"a setting for a heist that takes none",
         [](Fixture& f) {
             f.Level(0).scene_puzzle = "Puzzle_Vault";
             f.Level(0).puzzle_param = "jewel";
         },
         "puzzle_param", "Puzzle_Vault, which takes none"},
        {"a setting without a heist", [](Fixture& f) { f.Level(0).puzzle_param = "jewel"; },
         "puzzle_param", "no scene_puzzle"},
        {"a run as a heist", [](Fixture& f) { f.Level(0).scene_puzzle = "Run_City"; },
         "scene_puzzle", "'Run_City' is not a heist (Puzzle_Vault"},
        {"a place without a model", [](Fixture& f) { f.b.model = nullptr; }, "model",
         "generic town"},
        {"two places on one spot",
         [](Fixture& f) {
             // The places lie 3 apart on one axis and 4 on the other, so 5 apart, which is under
             // the 8 units the message asks for.
             f.a.map_position = {0.0f, -20.0f};
             f.b.map_position = {3.0f, -24.0f};
         },
         "map_position", "5 from a at (0, -20): places need 8 units"},
        {"a place off the map",
         [](Fixture& f) {
             f.b.map_position = {0.0f, -60.0f};
         },
         "map_position", "beyond what the map shows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps one case's damage out of the next.
        Fixture f;
        c.spoil(f);
        const auto problems = CampaignRules::Check(f.Campaign());
        ASSERT_FALSE(problems.empty());
        bool said = false;
        std::string all;
        for (const auto& p : problems) {
            // Field and text must match in the same problem. Other problems may be reported beside
            // it, since one edit can break more than one rule.
            said = said || (p.field == c.field && p.message.find(c.says) != std::string::npos);
            all += p.Text() + "\n";
        }
        // On failure this prints the problems that were reported, to compare with the expected
        // text.
        EXPECT_TRUE(said) << all;
    }
}

} // namespace
