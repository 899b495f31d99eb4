/*
 * Checks our writer against the reference serializer: a store is written by SaveFileWriter, read
 * by the peer, and the peer's dump must equal DumpSave of the same store. The stores are three
 * built here through PlayerData's own methods, plus each save file on disk after our reader has
 * loaded it.
 */
#include "ReferencePeer.h"
#include "SaveFiles.h"

#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/SaveDump.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace game;

// Profiles as the game makes them, in the shapes that stress the writer.
std::vector<std::pair<std::string, SaveData>> GameMadeStores() {
    engine::ScopedTestServices services;
    std::vector<std::pair<std::string, SaveData>> stores;

    auto played = std::make_shared<PlayerData>();
    played->AddCash(15250);
    played->AddStars(9);
    for (auto t :
         {AbilityType::Tnt, AbilityType::Donut, AbilityType::CashLoot, AbilityType::Bomb}) {
        played->AddAbility(t);
    }
    played->RemoveAbility(AbilityType::Donut);
    played->AddAbility(AbilityType::Molotov); // takes the freed place
    played->SetLevelScore("city_1", 3);
    played->SetLocationProgress("city", 1);
    played->AddPurchase("sofa");
    played->last_reward = {0, engine::DateTime::Unspecified};
    SaveData one;
    one.saved_games->Set("player", played);
    one.last_save = "player";
    stores.emplace_back("a played profile", one);

    // Copies the profile object, since the first store still holds `played` by pointer and NewGame
    // on it would change that store too.
    auto emptied = std::make_shared<PlayerData>(*played);
    emptied->NewGame();
    // These resets come after NewGame so that both members are missing when the store is written,
    // whatever NewGame set.
    emptied->abilities.reset();
    emptied->version.reset();
    SaveData two;
    two.saved_games->Set("player", emptied);
    // The same pointer goes under two names, so the writer meets one object twice; "none" adds a
    // slot with no profile.
    two.saved_games->Set("alias", emptied);
    two.saved_games->Set("none", nullptr);
    two.last_save.reset();
    stores.emplace_back("emptied and missing maps, shared and null profiles", two);

    auto wide = std::make_shared<PlayerData>();
    // The name mixes a two-byte and a four-byte UTF-8 character with a quote and a backslash,
    // which JSON text must escape.
    wide->SetLevelScore("caf\xC3\xA9 \xF0\x9F\x92\xB0 \"vault\"\\", 2);
    // String lengths are stored seven bits to a byte, so 300 needs two bytes (0xAC 0x02) where a
    // length up to 127 needs one.
    wide->SetLevelScore(std::string(300, 'x'), 1);
    for (int i = 0; i < 100; ++i) {
        wide->SetLocationProgress("loc_" + std::to_string(i), i);
    }
    wide->cash = std::numeric_limits<int32_t>::min();
    wide->last_save = {engine::DateTime::kMaxTicks, engine::DateTime::Utc};
    SaveData three;
    three.saved_games->Set("player", wide);
    three.last_save = "";
    stores.emplace_back("text beyond ASCII, long keys, many entries, extremes", three);
    return stores;
}

TEST(SaveFilePeer, TheReferenceReadsWhatWeWrite) {
    std::string why;
    ReferencePeer* peer = ReferencePeer::Get(&why);
    // Never skipped: scripts/install-deps installs what builds and runs it.
    ASSERT_TRUE(peer) << why;
    auto stores = GameMadeStores();
    for (const auto& gd : savefiles::All()) {
        auto data = SaveFileReader::Read(savefiles::Bytes(gd));
        ASSERT_TRUE(data);
        stores.emplace_back("rewritten " + gd.filename().string(), std::move(*data));
    }
    for (const auto& [name, data] : stores) {
        SCOPED_TRACE(name);
        const auto bytes = SaveFileWriter::Write(data);
        std::string error;
        const auto dump = peer->Read(bytes, &error);
        // The complaint may be a long stack trace, so only its first 400 characters are shown.
        ASSERT_TRUE(dump) << error.substr(0, 400);
        EXPECT_EQ(*dump, DumpSave(data));
    }
}

} // namespace
