#pragma once

#include "NrbfBuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Hostile save files of about a given size, each in a shape that costs a
// reader the most for its bytes: tiny records that each become a table
// entry, one layout reused by many records, ids chosen to collide, long
// lookups, text that grows when repaired, and graphs whose objects are
// shared so that binding them multiplies the work. The benchmark reads them
// at the size limit; the tests read them small.
//
// Each but the last three is a store (its last save named "crafted") followed
// by the hostile records, which nothing refers to: a reader must get
// through all of them to reach the end and read the store.
namespace crafted {

struct Crafted {
    const char* name;
    std::vector<uint8_t> bytes;
};

inline nrbf::Builder Prelude() {
    nrbf::Builder b;
    b.Header(1).Library(2).Record(1, "SaveData", {{"last_save", nrbf::String}}, 2);
    b.String(3, "crafted");
    return b;
}

// Distinct member names, shortest first.
inline std::string NameOf(uint32_t i) {
    std::string s;
    do {
        s.push_back(static_cast<char>('!' + i % 90));
        i /= 90;
    } while (i);
    return s;
}

// One class whose every member is a null: a byte of file per member value.
inline Crafted NullMembers(size_t size) {
    nrbf::Builder b = Prelude();
    std::vector<std::string> names;
    size_t cost = b.bytes.size() + 32;
    for (uint32_t i = 0; cost + NameOf(i).size() + 2 < size; ++i) {
        names.push_back(NameOf(i));
        cost += names.back().size() + 2;
    }
    b.UntypedClass(10, "Filler", names, 2);
    for (size_t i = 0; i < names.size(); ++i) {
        b.Null();
    }
    b.End();
    return {"null members", b.bytes};
}

// One layout of `members` booleans, reused by record after record.
inline Crafted ReusedLayout(size_t size, int members, const char* name) {
    std::vector<nrbf::Member> layout;
    for (int i = 0; i < members; ++i) {
        layout.emplace_back(NameOf(static_cast<uint32_t>(i)), nrbf::Primitive, nrbf::Boolean);
    }
    nrbf::Builder b = Prelude();
    b.Record(10, "Filler", layout, 2);
    b.bytes.resize(b.bytes.size() + static_cast<size_t>(members), 1);
    for (int32_t id = 11; b.bytes.size() + 9 + static_cast<size_t>(members) + 1 < size; ++id) {
        b.WithId(id, 10);
        b.bytes.resize(b.bytes.size() + static_cast<size_t>(members), 1);
    }
    b.End();
    return {name, b.bytes};
}

// Member-less objects whose ids share their low bits, so a table that
// hashes ids by their low bits puts them all in one place.
inline Crafted ClusteredIds(size_t size) {
    nrbf::Builder b = Prelude();
    b.Record(10, "Filler", {}, 2);
    for (int32_t i = 1; b.bytes.size() + 10 < size; ++i) {
        b.WithId(i * 4096, 10);
    }
    b.End();
    return {"ids sharing their low bits", b.bytes};
}

// A primitive array: a byte of file per element.
inline Crafted ByteArray(size_t size) {
    nrbf::Builder b = Prelude();
    const auto length = static_cast<int32_t>(size - b.bytes.size() - 11);
    b.U8(15).I32(10).I32(length).U8(nrbf::Boolean);
    b.bytes.resize(b.bytes.size() + static_cast<size_t>(length), 0);
    b.End();
    return {"a byte array", b.bytes};
}

// Empty strings, six bytes a record.
inline Crafted TinyStrings(size_t size) {
    nrbf::Builder b = Prelude();
    for (int32_t id = 10; b.bytes.size() + 7 < size; ++id) {
        b.String(id, "");
    }
    b.End();
    return {"empty strings", b.bytes};
}

// Many libraries, then many classes naming the last of them.
inline Crafted Libraries(size_t size) {
    nrbf::Builder b = Prelude();
    int32_t libs = 10;
    while (b.bytes.size() + 6 < size / 2) {
        b.Library(++libs, "");
    }
    for (int32_t id = 10; b.bytes.size() + 15 < size; ++id) {
        b.UntypedClass(id, "", {}, libs);
    }
    b.End();
    return {"many libraries", b.bytes};
}

// One string of bytes that are not UTF-8: repaired, each becomes three.
inline Crafted BrokenText(size_t size) {
    nrbf::Builder b = Prelude();
    b.String(10, std::string(size - b.bytes.size() - 16, '\xFF'));
    b.End();
    return {"a long string of broken text", b.bytes};
}

// For the last two: the game's own records around `profiles`: a store whose slots name
// `slots` profiles, each `profile` record given `members` values.
struct Store {
    nrbf::Builder b;
    Store() {
        b.Header(1).Library(2);
        b.Record(
             1, "SaveData",
             {{"saved_games", nrbf::SystemClass, 0, nrbf::kSlotsDict}, {"last_save", nrbf::String}},
             2)
            .Ref(3)
            .Null();
        b.Record(5, nrbf::kStringComparer, {});
    }
    // The slots dictionary (id 3) and its pair array (id 4), `count` pairs
    // long; the caller writes the pairs.
    void Slots(int32_t count) {
        b.Record(3, nrbf::kSlotsDict,
                 nrbf::Builder::DictMembers(nrbf::kStringComparer, nrbf::kSlotPair))
            .I32(1)
            .Ref(5)
            .I32(count)
            .Ref(4);
        b.PairArray(4, count, nrbf::kSlotPair);
    }
};

// Many profiles, each under a slot of its own and each sharing one large
// score table: binding every profile binds the table again. Given `few`
// profiles instead, the table takes the whole file: a store that reads, but
// that each profile writes back with a table of its own.
inline Crafted SharedTable(size_t size, int32_t few = 0) {
    // What the records of the game's own classes leave.
    const size_t room = size > 4096 ? size - 2048 : size / 2;
    const auto entries = static_cast<int32_t>(few ? room / 32 : room / 2 / 32);
    const auto slots = few ? few : static_cast<int32_t>(room / 2 / 48);
    Store s;
    nrbf::Builder& b = s.b;
    s.Slots(slots);
    const nrbf::Member key{"key", nrbf::String};
    b.Record(-10, nrbf::kSlotPair, {key, {"value", nrbf::Class, 0, "PlayerData", 2}});
    b.String(-11, "s").Record(20, "PlayerData",
                              {{"levels_score", nrbf::SystemClass, 0, nrbf::kScoreDict}}, 2);
    b.Ref(30);
    int32_t id = 100;
    for (int32_t i = 1; i < slots; ++i) {
        b.WithId(id, -10).String(id + 1, "s" + std::to_string(i));
        b.WithId(id + 2, 20).Ref(30);
        id += 3;
    }
    b.Record(30, nrbf::kScoreDict,
             nrbf::Builder::DictMembers(nrbf::kStringComparer, nrbf::kScorePair))
        .I32(1)
        .Ref(5)
        .I32(entries)
        .Ref(31);
    b.PairArray(31, entries, nrbf::kScorePair);
    b.Record(-32, nrbf::kScorePair, {key, {"value", nrbf::Primitive, nrbf::Int32}})
        .String(id++, "k")
        .I32(1);
    for (int32_t i = 1; i < entries; ++i) {
        b.WithId(id, -32).String(id + 1, "k" + std::to_string(i)).I32(i);
        id += 2;
    }
    b.End();
    return {few ? "a few profiles sharing one score table" : "profiles sharing one score table",
            b.bytes};
}

// As many member-less profiles as fit, each under its own slot: every one
// is a profile the game makes in memory.
inline Crafted ManyProfiles(size_t size) {
    const auto slots = static_cast<int32_t>((size > 4096 ? size - 2048 : size / 2) / 40);
    Store s;
    nrbf::Builder& b = s.b;
    s.Slots(slots);
    b.Record(-10, nrbf::kSlotPair,
             {{"key", nrbf::String}, {"value", nrbf::Class, 0, "PlayerData", 2}});
    b.String(-11, "s").Record(20, "PlayerData", {}, 2);
    int32_t id = 100;
    for (int32_t i = 1; i < slots; ++i) {
        b.WithId(id, -10).String(id + 1, std::to_string(i));
        b.WithId(id + 2, 20);
        id += 3;
    }
    b.End();
    return {"many profiles", b.bytes};
}

// Sixteen-byte ASCII names that the standard library's string hash (64-bit
// libstdc++: a fixed-seed multiply-and-shift over 8-byte blocks) sends to one
// value: its steps can be run backwards, so for any first block the second
// that lands on the chosen value can be worked out, and one in some 256 of
// them is ASCII.
inline std::vector<std::string> CollidingNames(size_t count) {
    constexpr uint64_t kMul = (uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
    uint64_t inverse = kMul;
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - kMul * inverse;
    }
    const auto shift_mix = [](uint64_t v) { return v ^ (v >> 47); };
    const auto block = [&](uint64_t v) { return shift_mix(v * kMul) * kMul; };
    const auto unblock = [&](uint64_t d) { return shift_mix(d * inverse) * inverse; };
    const uint64_t start = 0xc70f6907u ^ (16 * kMul);
    const uint64_t target = 0x1234567890ABCDEFull; // the state after both blocks
    std::vector<std::string> names;
    for (uint64_t x = 0x2020202020202020ull; names.size() < count; ++x) {
        if (x & 0x8080808080808080ull) {
            continue;
        }
        const uint64_t after_first = (start ^ block(x)) * kMul;
        const uint64_t y = unblock((target * inverse) ^ after_first);
        if (y & 0x8080808080808080ull) {
            continue;
        }
        std::string name(16, '\0');
        for (int i = 0; i < 8; ++i) {
            name[static_cast<size_t>(i)] = static_cast<char>(x >> (8 * i));
            name[static_cast<size_t>(8 + i)] = static_cast<char>(y >> (8 * i));
        }
        names.push_back(name);
    }
    return names;
}

// One profile whose score table's names all hash alike: a table that looks
// names up by that hash walks every earlier name for each new one.
inline Crafted CollidingScores(size_t size) {
    const auto entries = static_cast<int32_t>((size > 4096 ? size - 2048 : size / 2) / 36);
    const auto names = CollidingNames(static_cast<size_t>(entries));
    Store s;
    nrbf::Builder& b = s.b;
    s.Slots(1);
    b.Record(-10, nrbf::kSlotPair,
             {{"key", nrbf::String}, {"value", nrbf::Class, 0, "PlayerData", 2}});
    b.String(-11, "player")
        .Record(20, "PlayerData", {{"levels_score", nrbf::SystemClass, 0, nrbf::kScoreDict}}, 2)
        .Ref(30);
    b.Record(30, nrbf::kScoreDict,
             nrbf::Builder::DictMembers(nrbf::kStringComparer, nrbf::kScorePair))
        .I32(1)
        .Ref(5)
        .I32(entries)
        .Ref(31);
    b.PairArray(31, entries, nrbf::kScorePair);
    const nrbf::Member key{"key", nrbf::String};
    b.Record(-32, nrbf::kScorePair, {key, {"value", nrbf::Primitive, nrbf::Int32}})
        .String(100, names[0])
        .I32(0);
    int32_t id = 101;
    for (int32_t i = 1; i < entries; ++i) {
        b.WithId(id, -32).String(id + 1, names[static_cast<size_t>(i)]).I32(i);
        id += 2;
    }
    b.End();
    return {"score names that hash alike", b.bytes};
}

inline std::vector<Crafted> All(size_t size) {
    return {NullMembers(size),
            ReusedLayout(size, static_cast<int>(std::min<size_t>(1024, size / 32)),
                         "a wide layout reused"),
            ReusedLayout(size, 0, "an empty layout reused"),
            ClusteredIds(size),
            ByteArray(size),
            TinyStrings(size),
            Libraries(size),
            BrokenText(size),
            SharedTable(size),
            ManyProfiles(size),
            CollidingScores(size)};
}

} // namespace crafted
