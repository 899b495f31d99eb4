/*
 * Builds saves record by record in layouts that the format allows but our own writer need not
 * produce, each paired with the dump it must read to. One test holds our reader to those dumps,
 * the other holds the reference serializer to them, so a wrong expectation shows up as a
 * disagreement. Shapes lists the layouts both can read, and the one the reference fails on is
 * added for our reader alone.
 */
#include "NrbfBuilder.h"
#include "ReferencePeer.h"

#include "game/data/SaveDump.h"
#include "game/data/SaveFileReader.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace nrbf;

const Member kKeyString{"key", String};
const Member kValueProfile{"value", Class, 0, "PlayerData", 2};
const Member kValueInt{"value", Primitive, Int32};
// An ability key is typed as a class, not a number, because an enum value is a record of its own
// with the single member value__.
const Member kKeyAbility{"key", Class, 0, "AbilityType", 2};

// Dump of a profile whose members are all at their zero values but those given.
std::string Profile(const std::string& version, const std::string& last_save, int cash, int star,
                    bool audio, const std::string& scores, const std::string& abilities) {
    // `version`, `last_save`, `scores` and `abilities` are pasted in as JSON, so a caller passes
    // quotes for a string and a bare null for a missing value. The member order must be the one
    // DumpSave prints, as the comparison is by text.
    return "{\"version\":" + version + ",\"last_save\":" + last_save +
           ",\"level\":0,\"player_level\":0,\"cash\":" + std::to_string(cash) +
           ",\"star\":" + std::to_string(star) +
           ",\"reached_map\":false,\"reached_mansion\":false,\"audio_on\":" +
           (audio ? "true" : "false") +
           ",\"vibration_on\":false,\"last_reward\":{\"ticks\":0,\"kind\":0},\"levels_score\":" +
           scores + ",\"locations_progress\":null,\"abilities\":" + abilities +
           ",\"shop_purchases\":null}";
}
const std::string kZeroDate = "{\"ticks\":0,\"kind\":0}";

struct Shape {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string dump;
};

// Objects referenced before and after the records that define them.
Shape ForwardAndBackward() {
    Builder b;
    b.Header(1).Library(2);
    // The profile comes before the root that the header names. Its Ref(12) points ahead to a map
    // written near the end.
    b.Record(9, "PlayerData",
             {{"version", String},
              {"cash", Primitive, Int32},
              {"abilities", SystemClass, 0, kAbilityDict}},
             2)
        .String(10, "0.12")
        .I32(5)
        .Ref(12);
    // Ref(20) is the last_save string, which is first defined further on as the key of the slot.
    b.Record(1, "SaveData", {{"saved_games", SystemClass, 0, kSlotsDict}, {"last_save", String}}, 2)
        .Ref(3)
        .Ref(20);
    b.Record(3, kSlotsDict, Builder::DictMembers(kStringComparer, kSlotPair))
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(6);
    b.Record(5, kStringComparer, {});
    // The key defines string 20, which the root has already referred to, and Ref(9) points back to
    // the profile at the top.
    b.PairArray(6, 1, kSlotPair)
        .Record(-7, kSlotPair, {kKeyString, kValueProfile})
        .String(20, "player")
        .Ref(9);
    b.Record(12, kAbilityDict, Builder::DictMembers(kEnumComparer, kAbilityPair))
        .I32(1)
        .Ref(13)
        .I32(3)
        .Ref(14);
    b.Record(13, kEnumComparer, {});
    b.PairArray(14, 1, kAbilityPair).Record(-15, kAbilityPair, {kKeyAbility, kValueInt});
    // This record is the pair's key, written in place. The 5 is its value__, and the 2 then
    // belongs to the pair as its value, giving [[5,2]] in the dump.
    b.Record(-16, "AbilityType", {{"value__", Primitive, Int32}}, 2).I32(5).I32(2);
    b.End();
    return {"forward and backward references", b.bytes,
            "{\"saved_games\":[[\"player\"," +
                Profile("\"0.12\"", kZeroDate, 5, 0, false, "null", "[[5,2]]") +
                "]],\"last_save\":\"player\"}"};
}

// Class records reused by id, negative ids, strings shared by id, and
// members in an order of the writer's choosing.
Shape ReusedAndReordered() {
    Builder b;
    b.Header(1).Library(2);
    b.Record(1, "SaveData", {{"last_save", String}, {"saved_games", SystemClass, 0, kSlotsDict}}, 2)
        .String(4, "b")
        .Ref(3);
    // The map's members are declared in reverse, so the values follow in that order: the array,
    // size 3, the comparer, version 2. A reader that went by position instead of by name would mix
    // them up.
    b.Record(3, kSlotsDict,
             {{"KeyValuePairs", SystemClass, 0, kSlotPair + "[]"},
              {"HashSize", Primitive, Int32},
              {"Comparer", SystemClass, 0, kStringComparer},
              {"Version", Primitive, Int32}})
        .Ref(6)
        .I32(3)
        .Ref(5)
        .I32(2);
    b.Record(5, kStringComparer, {});
    b.PairArray(6, 2, kSlotPair);
    // This pair class declares its value before its key, so Ref(20) is the profile and "a" its
    // key.
    b.Record(-7, kSlotPair, {kValueProfile, kKeyString}).Ref(20).String(8, "a");
    // The reused class brings the same order with it: profile 21 first, then Ref(4), the string
    // "b" that last_save defined.
    b.WithId(-9, -7).Ref(21).Ref(4);
    b.Record(20, "PlayerData",
             {{"star", Primitive, Int32},
              {"version", String},
              {"levels_score", SystemClass, 0, kScoreDict},
              {"cash", Primitive, Int32}},
             2)
        .I32(3)
        .String(22, "0.12")
        .Ref(30)
        .I32(100);
    // Takes the member list of record 20, so the values are star 4, version by reference to string
    // 22 ("0.12"), no score map, and cash 200.
    b.WithId(21, 20).I32(4).Ref(22).Null().I32(200);
    b.Record(30, kScoreDict, Builder::DictMembers(kStringComparer, kScorePair))
        .I32(2)
        .Ref(5)
        .I32(3)
        .Ref(31);
    b.PairArray(31, 2, kScorePair);
    // String 4 serves a third time, now as a score key, after last_save and the slot name. With
    // the next pair the map reads [["b",7],["c",8]].
    b.Record(-32, kScorePair, {kKeyString, kValueInt}).Ref(4).I32(7);
    b.WithId(-33, -32).String(34, "c").I32(8);
    b.End();
    return {"reused class records, negative ids, shared strings, any member order", b.bytes,
            "{\"saved_games\":[[\"a\"," +
                Profile("\"0.12\"", kZeroDate, 100, 3, false, "[[\"b\",7],[\"c\",8]]", "null") +
                "],[\"b\"," + Profile("\"0.12\"", kZeroDate, 200, 4, false, "null", "null") +
                "]],\"last_save\":\"b\"}"};
}

// Members without types (each value a typed record), and a library defined
// in the middle of an object.
Shape UntypedAndALibraryMidObject() {
    Builder b;
    b.Header(1).Library(2);
    b.Record(1, "SaveData", {{"saved_games", SystemClass, 0, kSlotsDict}, {"last_save", String}}, 2)
        .Ref(3)
        .Null();
    b.Record(3, kSlotsDict, Builder::DictMembers(kStringComparer, kSlotPair))
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(6);
    b.Record(5, kStringComparer, {});
    b.PairArray(6, 1, kSlotPair)
        .Record(-7, kSlotPair, {kKeyString, kValueProfile})
        .String(8, "player")
        .Ref(9);
    // With no types in the class record, each plain value carries its own. The date packs kind 2
    // into the top two bits above 637000000123456789 ticks, and the dump shows the two apart.
    b.UntypedClass(9, "PlayerData", {"cash", "audio_on", "last_save", "abilities", "version"}, 2)
        .TypedInt(42)
        .TypedBool(true)
        .TypedDate(637000000123456789ull | (2ull << 62))
        .Ref(12)
        .Null();
    b.Record(12, kAbilityDict, Builder::DictMembers(kEnumComparer, kAbilityPair))
        .I32(2)
        .Ref(13)
        .I32(3)
        .Ref(14);
    b.Record(13, kEnumComparer, {});
    b.PairArray(14, 2, kAbilityPair).Record(-15, kAbilityPair, {kKeyAbility, kValueInt});
    // The library record falls between the start of pair -15 and its key, so the reader has to
    // take it in without counting it as a member value. The enum record that follows already names
    // library 7.
    b.Library(7, "Extras, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.Record(-16, "AbilityType", {{"value__", Primitive, Int32}}, 7).I32(30).I32(1);
    // The second pair reuses class -15 and its key reuses -16, so 200 goes to the key and 2 to the
    // pair's value.
    b.WithId(-17, -15).WithId(-18, -16).I32(200).I32(2);
    b.End();
    return {"untyped members, a library mid-object", b.bytes,
            "{\"saved_games\":[[\"player\"," +
                Profile("null", "{\"ticks\":637000000123456789,\"kind\":2}", 42, 0, true, "null",
                        "[[30,1],[200,2]]") +
                "]],\"last_save\":null}"};
}

// Members the game does not know (a later release's, say), one holding runs
// of nulls, and a profile with a negative id.
Shape UnknownMembersAndNullRuns() {
    Builder b;
    b.Header(1).Library(2);
    b.Record(
         1, "SaveData",
         {{"saved_games", SystemClass, 0, kSlotsDict}, {"last_save", String}, {"extra", Object}}, 2)
        .Ref(3)
        .String(4, "player")
        .Ref(40);
    b.Record(3, kSlotsDict, Builder::DictMembers(kStringComparer, kSlotPair))
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(6);
    b.Record(5, kStringComparer, {});
    b.PairArray(6, 1, kSlotPair).Record(-7, kSlotPair, {kKeyString, kValueProfile}).Ref(4).Ref(-9);
    // `friends` refers to the same array as the root's `extra`. Neither name may appear in the
    // dump, but the array must still be read through to reach the end of the file.
    b.Record(-9, "PlayerData", {{"cash", Primitive, Int32}, {"friends", Object}}, 2).I32(3).Ref(40);
    // The runs must fill the array exactly: 200 + 99 + 1 = 300 slots.
    b.ObjectArray(40, 300).Nulls(200).Nulls(99).Null();
    b.End();
    return {"members the game does not know, runs of nulls, a negative id", b.bytes,
            "{\"saved_games\":[[\"player\"," +
                Profile("null", kZeroDate, 3, 0, false, "null", "null") +
                "]],\"last_save\":\"player\"}"};
}

// Shapes the reference reads as we do.
std::vector<Shape> Shapes() {
    // The untyped shape is left out because the test against the reference uses this list as it
    // stands.
    return {ForwardAndBackward(), ReusedAndReordered(), UnknownMembersAndNullRuns()};
}

TEST(SaveFileShapes, EveryShapeAWriterMayUseReads) {
    auto shapes = Shapes();
    // Records without member types are the format's too (a writer that
    // writes types only when needed makes them), though the reference's own
    // reader fails on them for a class of ours.
    shapes.push_back(UntypedAndALibraryMidObject());
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        SaveFileError error;
        const auto data = SaveFileReader::Read(s.bytes, &error);
        ASSERT_TRUE(data) << error.Text();
        // The expected dump is written by hand, so a mistake in the reader cannot also slip into
        // what it is compared with.
        EXPECT_EQ(DumpSave(*data), s.dump);
    }
}

// The shapes above are real files of the format: the reference reads them
// to the same values.
TEST(SaveFileShapes, TheReferenceSerializerReadsThemAlike) {
    std::string why;
    ReferencePeer* peer = ReferencePeer::Get(&why);
    // Never skipped: scripts/install-deps installs what builds and runs it.
    ASSERT_TRUE(peer) << why;
    for (const auto& s : Shapes()) {
        SCOPED_TRACE(s.name);
        std::string error;
        const auto dump = peer->Read(s.bytes, &error);
        // Records the failure and goes on, so that one refused shape does not hide the results of
        // the rest.
        if (!dump) {
            ADD_FAILURE() << "the reference refuses it: " << error.substr(0, 400);
            continue;
        }
        EXPECT_EQ(*dump, s.dump);
    }
}

} // namespace
