/*
 * Writes small ability files into the test's own assets folder, loads them with AbilityData::Load
 * and checks what comes out. The first test follows well-formed level lists to the cooldowns,
 * powers and shop texts read from them; the second feeds in lists that break a rule and looks for
 * the matching report. Both go through AssetStore, whose root and problem list are static, so the
 * fixture sets them up before a load and puts them back afterwards.
 */
#include "game/data/AbilityData.h"
#include "engine/services/ScopedTestServices.h"
#include "game/data/AssetStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using namespace game;

// Abilities read from a folder of the test's own.
class AbilityDataTest : public testing::Test {
protected:
    // AssetStore is shared by the whole process, so it is cleared first; otherwise problems
    // reported by an earlier test could show up in this one's checks.
    AbilityDataTest() {
        AssetStore::Clear();
        AssetStore::SetRoot(services.data_folder.Path() / "assets");
    }
    // This body runs before the services member is destroyed, so the root no longer points into
    // the test's folder by the time its owner goes.
    ~AbilityDataTest() override {
        AssetStore::Clear();
        AssetStore::SetRoot("content/assets");
    }
    // Takes the bare asset name and adds the folder and extension. The stream is a temporary, so
    // the file is closed at the end of the statement, before any Load reads it.
    void Write(const std::string& name, const std::string& json) {
        const auto path = services.data_folder.Path() / "assets" / "Abilities" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json;
    }
    // Gives the first message whose file contains the name and whose field matches exactly. With
    // no match it returns an empty text, in which a search for a phrase fails, so a missing report
    // fails the test.
    std::string Problem(const std::string& name, const std::string& field) const {
        for (const auto& p : AssetStore::Problems()) {
            if (p.file.find(name + ".json") != std::string::npos && p.field == field) {
                return p.message;
            }
        }
        return "";
    }
    engine::ScopedTestServices services;
};

TEST_F(AbilityDataTest, EachLevelReadsItsOwnEntryAndTheShopSaysWhatItAdds) {
    Write("tnt", R"({"type": "Tnt", "title": "Dynamite", "activate_ability": true,
                     "level_max": 3, "level_cooldown": [4, 3.5, 3],
                     "level_power": [1, 1.2, 1.4]})");
    Write("shoes", R"({"type": "RunFast", "title": "Shoes", "level_max": 3,
                       "level_power": [1, 1.5, 2]})");
    Write("bat", R"({"type": "Basebat", "title": "Bat", "level_max": 2, "level_uses": [3, 5]})");
    Write("bomb", R"({"type": "Bomb", "title": "Bomb", "activate_ability": true, "cooldown": 12})");
    AbilityData::Load("Abilities");
    // The [0] is evaluated only when the assertion fails, so an empty list is never indexed.
    ASSERT_TRUE(AssetStore::Problems().empty()) << AssetStore::Problems()[0].Text();

    const AbilityData* tnt = AbilityData::Get(AbilityType::Tnt);
    const AbilityData* bomb = AbilityData::Get(AbilityType::Bomb);
    EXPECT_EQ(tnt->CooldownAt(2), 3.5f);
    EXPECT_EQ(tnt->CooldownAt(9), 3.0f) << "past the list: the last level";
    EXPECT_EQ(tnt->CooldownAt(0), 4.0f) << "below 1: the first";
    // Without level lists the single cooldown of 12 serves at level 3 too, and the power stays at
    // 1.
    EXPECT_EQ(bomb->CooldownAt(3), 12.0f);
    EXPECT_EQ(bomb->PowerAt(2), 1.0f);

    struct Case {
        AbilityType type;
        int32_t level;
        const char* text;
    };
    // The text compares a level with level 1, not with the one below: at level 3 the power 1.4
    // against 1 reads as 40 % and 3 s stands against 4 s. Level 1 adds nothing, and neither does
    // an ability without lists, so both give an empty text.
    const Case cases[] = {
        {AbilityType::Tnt, 1, ""},
        {AbilityType::Tnt, 2, "blast 20 % wider, ready every 3.5 s instead of 4 s"},
        {AbilityType::Tnt, 3, "blast 40 % wider, ready every 3 s instead of 4 s"},
        {AbilityType::RunFast, 3, "speed +4 instead of +2"},
        {AbilityType::Basebat, 2, "5 swings instead of 3"},
        {AbilityType::Bomb, 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbilityData::Get(c.type)->LevelText(c.level), c.text)
            << AbilityTypeName(c.type) << " level " << c.level;
    }
    // The asset name is the file's name, not the type or the title.
    EXPECT_EQ(AbilityData::AssetName(AbilityType::RunFast), "shoes");
}

TEST_F(AbilityDataTest, LevelListsThatCannotBePlayedAreReported) {
    Write("short", R"({"type": "Tnt", "title": "T", "activate_ability": true, "level_max": 3,
                       "level_power": [1, 1.2]})");
    // A cooldown going from 5 to 6 makes the player wait longer after an upgrade, so a rising list
    // is refused here while a rising power list is fine.
    Write("worse", R"({"type": "Donut", "title": "D", "activate_ability": true, "level_max": 2,
                       "level_cooldown": [5, 6]})");
    Write("range", R"({"type": "Molotov", "title": "M", "level_max": 2,
                       "level_power": [1, 40]})");
    // The same field is accepted for the Basebat in the test above; whether it has an effect
    // depends on the type.
    Write("idle", R"({"type": "Bomb", "title": "B", "level_max": 2, "level_uses": [1, 2]})");
    Write("nobutton",
          R"({"type": "Dodge", "title": "S", "level_max": 2, "level_cooldown": [3, 2]})");
    // The plain cooldown is reported even though it equals the list's first entry, because the
    // list takes its place.
    Write("twice", R"({"type": "Barrel", "title": "R", "activate_ability": true, "level_max": 2,
                       "cooldown": 7, "level_cooldown": [7, 5]})");
    AbilityData::Load("Abilities");

    EXPECT_NE(Problem("short", "level_power").find("2 entries for the 3 levels"),
              std::string::npos);
    EXPECT_NE(Problem("worse", "level_cooldown").find("worse than the level below"),
              std::string::npos);
    // A fault in one entry is reported under its zero-based index, so the 40 in second place is
    // [1].
    EXPECT_NE(Problem("range", "level_power[1]").find("is 40"), std::string::npos);
    EXPECT_NE(Problem("idle", "level_uses").find("does nothing"), std::string::npos);
    EXPECT_NE(Problem("nobutton", "level_cooldown").find("no button"), std::string::npos);
    EXPECT_NE(Problem("twice", "cooldown").find("not used"), std::string::npos);
}

} // namespace
