/*
 * Checks that SaveFileReader refuses broken input with a fitting message and an offset inside the
 * file. Cases builds one faulty file per rule, mostly by giving Store a callback that writes a bad
 * profile into an otherwise sound store. Sweep takes the other way: it cuts and flips real
 * fixtures and reports the first misbehaviour as text, which lets it run on worker threads while
 * the assertions stay on the main one.
 */
#include "NrbfBuilder.h"
#include "SaveFiles.h"

#include "game/data/SaveDump.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace game;
using namespace nrbf;

const Member kKeyString{"key", String};
const Member kValueProfile{"value", Class, 0, "PlayerData", 2};
const Member kValueInt{"value", Primitive, Int32};

// A store with one profile whose only member is a score map with `pairs`;
// `profile` writes the profile's own record (id 9).
Builder Store(const std::function<void(Builder&)>& profile) {
    Builder b;
    b.Header(1).Library(2);
    b.Record(1, "SaveData", {{"saved_games", SystemClass, 0, kSlotsDict}, {"last_save", String}}, 2)
        .Ref(3)
        .String(4, "player");
    b.Record(3, kSlotsDict, Builder::DictMembers(kStringComparer, kSlotPair))
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(6);
    b.Record(5, kStringComparer, {});
    // Ref(4) reuses the "player" string written inside record 1, and Ref(9) points ahead to the
    // record `profile` must write. A callback that writes nothing leaves that reference dangling,
    // which one of the cases relies on.
    b.PairArray(6, 1, kSlotPair).Record(-7, kSlotPair, {kKeyString, kValueProfile}).Ref(4).Ref(9);
    profile(b);
    return b;
}

// Writes profile 9 and its score map 11, whose array 12 declares `count` slots; `pairs` must then
// write what fills them. Size and count are separate from the contents so that a case can make
// just one of them wrong. Ref(5) is the comparer Store has already written.
void ScoreProfile(Builder& b, int32_t hash_size, const std::function<void(Builder&)>& pairs,
                  int32_t count) {
    b.Record(9, "PlayerData", {{"levels_score", SystemClass, 0, kScoreDict}}, 2).Ref(11);
    b.Record(11, kScoreDict, Builder::DictMembers(kStringComparer, kScorePair))
        .I32(1)
        .Ref(5)
        .I32(hash_size)
        .Ref(12);
    b.PairArray(12, count, kScorePair);
    pairs(b);
}

struct Bad {
    const char* expect; // part of the refusal's text
    std::vector<uint8_t> bytes;
};

std::vector<Bad> Cases() {
    std::vector<Bad> cases;
    auto add = [&](const char* expect, Builder b) { cases.push_back({expect, b.bytes}); };
    // Store leaves the end record off, so cases that are about something else are closed here; the
    // case about a missing end record passes its Store unclosed.
    auto end = [](Builder b) { return b.End(); };

    add("empty", Builder());
    add("does not start with a serialization header", Builder().U8(5).I32(1));
    // A header spelled out by hand: record type 0, root id 1, header id -1, then major version 2
    // and minor 0.
    add("format version 2.0", Builder().U8(0).I32(1).I32(-1).I32(2).I32(0).End());
    add("ends before its end record", Store([](Builder& b) {
            b.Record(9, "PlayerData", {{"cash", Primitive, Int32}}, 2).I32(1);
        }));
    add("root object 1 is not in the file", Builder().Header(1).End());
    add("root object is not a SaveData",
        end(Builder().Header(1).Library(2).Record(1, "Hashtable", {}, 2)));
    add("refers to object 9, which the file never defines", end(Store([](Builder&) {})));
    add("defined twice", end(Store([](Builder& b) {
            b.Record(9, "PlayerData", {}, 2).Record(9, "PlayerData", {}, 2);
        })));
    add("cash of PlayerData is not an Int32", end(Store([](Builder& b) {
            b.Record(9, "PlayerData", {{"cash", String}}, 2).String(10, "lots");
        })));
    add("declares member 'cash' twice", end(Store([](Builder& b) {
            b.Record(9, "PlayerData", {{"cash", Primitive, Int32}, {"cash", Primitive, Int32}}, 2)
                .I32(1)
                .I32(2);
        })));
    // The low 62 bits of a date hold its ticks and the top two its kind. This value sets all 62
    // tick bits, about 4.6e18, while the year 9999 ends near 3.16e18.
    add("date-time beyond the year 9999", end(Store([](Builder& b) {
            b.Record(9, "PlayerData", {{"last_save", Primitive, DateTime}}, 2)
                .I64(0x3FFFFFFFFFFFFFFFull);
        })));
    // The second pair reuses the class of pair -13 and points to the same string 14, so key "a"
    // comes with 1 and then with 2.
    add("repeats a key", end(Store([](Builder& b) {
            ScoreProfile(
                b, 3,
                [](Builder& p) {
                    p.Record(-13, kScorePair, {kKeyString, kValueInt}).String(14, "a").I32(1);
                    p.WithId(-15, -13).Ref(14).I32(2);
                },
                2);
        })));
    add("the key of entry 0 of levels_score of PlayerData is null", end(Store([](Builder& b) {
            ScoreProfile(
                b, 3,
                [](Builder& p) {
                    p.Record(-13, kScorePair, {kKeyString, kValueInt}).Null().I32(1);
                },
                1);
        })));
    // Two nulls fill the two slots exactly, so the array itself is well formed and the fault is
    // that entry 0 holds no pair.
    add("entry 0 of levels_score of PlayerData is not a key and value pair",
        end(Store([](Builder& b) {
            ScoreProfile(
                b, 3, [](Builder& p) { p.Nulls(2); }, 2);
        })));
    // The array is empty, which leaves the negative size as the one thing to refuse.
    add("HashSize -1", end(Store([](Builder& b) {
            ScoreProfile(
                b, -1, [](Builder&) {}, 0);
        })));
    // One run of three nulls for an array of two slots.
    add("a run of nulls past the end of its array", end(Store([](Builder& b) {
            ScoreProfile(
                b, 3, [](Builder& p) { p.Nulls(3); }, 2);
        })));
    add("member count of 2147483647 is more than the file holds",
        Builder().Header(1).Library(2).U8(5).I32(1).Str("SaveData").I32(0x7FFFFFFF));
    // The length is stored seven bits to a byte, lowest first: 0x40 + (0x04 << 7) + (0x3D << 14) =
    // 64 + 512 + 999424 = 1000000. Just one byte of text follows.
    add("a string of 1000000 bytes runs past the end",
        Builder().Header(1).Library(2).U8(6).I32(1).U8(0xC0).U8(0x84).U8(0x3D).U8('x'));
    add("library id 0", Builder().Header(1).Library(0));
    // A length takes at most five bytes, and here the fifth still has its top bit set to say that
    // another follows.
    add("malformed length",
        Builder().Header(1).U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF));

    // Objects written in place inside objects, deeper than any profile goes.
    Builder deep;
    deep.Header(1).Library(2);
    // Each record's one member is an Object, and the next record is written where its value
    // belongs, so every turn goes one level deeper. The file just stops after 100 levels, since
    // the limit of 64 is met well before its end.
    for (int i = 0; i < 100; ++i) {
        deep.Record(i + 1, "Nest", {{"inner", Object}}, 2);
    }
    add("nested more than 64 deep", deep);

    // Two thousand profiles sharing one big map: a small file that would
    // expand into a large store.
    Builder bomb;
    bomb.Header(1).Library(2);
    bomb.Record(1, "SaveData", {{"saved_games", SystemClass, 0, kSlotsDict}}, 2).Ref(3);
    bomb.Record(3, kSlotsDict, Builder::DictMembers(kStringComparer, kSlotPair))
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(6);
    bomb.Record(5, kStringComparer, {});
    // The file holds 2000 profiles and 2000 score entries, but a copy of the map for each profile
    // would make 2000 * 2000 = 4,000,000 entries.
    constexpr int kProfiles = 2000, kEntries = 2000;
    bomb.PairArray(6, kProfiles, kSlotPair);
    for (int i = 0; i < kProfiles; ++i) {
        // The first pair carries the class definition, and the others name it by id, which keeps
        // the file small. The id ranges must stay apart: pairs count down from -100000, their
        // strings up from 100000, profiles from 200000, and the score entries use -300000 and
        // 300000.
        if (i == 0) {
            bomb.Record(-100000, kSlotPair, {kKeyString, kValueProfile});
        } else {
            bomb.WithId(-100000 - i, -100000);
        }
        bomb.String(100000 + i, "p" + std::to_string(i)).Ref(200000 + i);
    }
    for (int i = 0; i < kProfiles; ++i) {
        if (i == 0) {
            bomb.Record(200000, "PlayerData", {{"levels_score", SystemClass, 0, kScoreDict}}, 2);
        } else {
            bomb.WithId(200000 + i, 200000);
        }
        // Every profile points to the same map, 11, which is written once below.
        bomb.Ref(11);
    }
    bomb.Record(11, kScoreDict, Builder::DictMembers(kStringComparer, kScorePair))
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(12);
    bomb.PairArray(12, kEntries, kScorePair);
    for (int i = 0; i < kEntries; ++i) {
        if (i == 0) {
            bomb.Record(-300000, kScorePair, {kKeyString, kValueInt});
        } else {
            bomb.WithId(-300000 - i, -300000);
        }
        bomb.String(300000 + i, "level_" + std::to_string(i)).I32(i);
    }
    add("expand far beyond the file's size", bomb.End());
    return cases;
}

TEST(SaveFileRefusal, EachFaultIsRefusedWithWhatAndWhere) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.expect);
        SaveFileError error;
        EXPECT_FALSE(SaveFileReader::Read(c.bytes, &error));
        EXPECT_NE(error.what.find(c.expect), std::string::npos) << error.Text();
        // The offset may equal the size, as a fault found at the very end of the file has no byte
        // of its own.
        EXPECT_LE(error.offset, c.bytes.size());
        EXPECT_NE(error.Text().find(" at byte "), std::string::npos);
    }
}

// What went wrong with one fixture's damaged copies; empty when nothing did.
std::string Sweep(const std::vector<uint8_t>& original) {
    SaveFileError error;
    // Goes from the empty prefix to one byte short of the whole file. None of these is complete,
    // so a prefix that reads counts as a fault just as an offset past its end does.
    for (size_t len = 0; len < original.size(); ++len) {
        const std::span<const uint8_t> prefix(original.data(), len);
        if (SaveFileReader::Read(prefix, &error) || error.offset > len) {
            return "the prefix of " + std::to_string(len) + " bytes";
        }
    }
    size_t read = 0, refused = 0;
    auto bytes = original;
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            bytes[i] ^= static_cast<uint8_t>(1 << bit);
            const auto data = SaveFileReader::Read(bytes, &error);
            const std::string where = "byte " + std::to_string(i) + " bit " + std::to_string(bit);
            // Refusals must point inside the file. Of the flips that still read, every eighth is
            // also written and read back, which holds down the time the sweep takes.
            if (!data) {
                ++refused;
                if (error.offset > bytes.size()) {
                    return where + ": refused beyond the end";
                }
            } else if (++read % 8 == 0) {
                // What is read must survive being written and read again.
                const auto again = SaveFileReader::Read(SaveFileWriter::Write(*data));
                if (!again || !(*again == *data)) {
                    return where + ": does not survive a write";
                }
            }
            // The same XOR puts the bit back, so each copy tried differs from the fixture in one
            // bit only.
            bytes[i] ^= static_cast<uint8_t>(1 << bit);
        }
    }
    // Flips in type names mostly read (the game ignores most of them); flips
    // in the structure refuse.
    if (read == 0 || refused == 0) {
        return "no flip was " + std::string(read == 0 ? "read" : "refused");
    }
    return {};
}

// Every prefix of each fixture, and every single-bit change of it: each is
// read or refused cleanly, and nothing crashes (the sanitizer build runs this
// too). The fixtures are swept side by side.
TEST(SaveFileRefusal, TruncationsAndBitFlipsOfEveryFixture) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(savefiles::FixtureDir())) {
        if (entry.path().extension() == ".gd") {
            files.push_back(entry.path());
        }
    }
    ASSERT_FALSE(files.empty());
    // Sized before the threads start and not resized after, so each worker can write its own
    // element without a lock.
    std::vector<std::string> faults(files.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < files.size(); ++i) {
        // The index is captured by value because the loop moves on while the worker runs.
        workers.emplace_back([&, i] { faults[i] = Sweep(savefiles::Bytes(files[i])); });
    }
    // All workers must finish before `faults` is read, and before it and `files` go out of scope.
    for (auto& w : workers) {
        w.join();
    }
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(faults[i], "") << files[i].filename();
    }
}

} // namespace
