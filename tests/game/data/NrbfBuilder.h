/*
 * Appends the records of a .NET binary serialization stream to a byte vector, piece by piece.
 * Calls return the builder, so a stream is written as a chain in file order: Header, then
 * libraries, classes and values, then End. Nothing is checked: the caller must supply ids, counts
 * and member values that fit together, which also leaves tests free to write unusual streams.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Writes save-file records by hand, so tests can make the record shapes that
// other writers of the format may use (and our writer does not).
namespace nrbf {

// Macros are needed because only literals join when placed side by side; this is how one type name
// is nested inside another.
#define NB_GAME_LIB "GameLib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
#define NB_CORE "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define NB_STR "[System.String, " NB_CORE "]"
#define NB_INT "[System.Int32, " NB_CORE "]"
#define NB_PD "[PlayerData, " NB_GAME_LIB "]"
#define NB_AB "[AbilityType, " NB_GAME_LIB "]"
#define NB_G "System.Collections.Generic."

inline const std::string kGameLib = NB_GAME_LIB;
// The number after the backquote is the count of type arguments: two for a dictionary or a pair,
// one for a comparer.
inline const std::string kSlotsDict = NB_G "Dictionary`2[" NB_STR "," NB_PD "]";
inline const std::string kScoreDict = NB_G "Dictionary`2[" NB_STR "," NB_INT "]";
inline const std::string kAbilityDict = NB_G "Dictionary`2[" NB_AB "," NB_INT "]";
inline const std::string kSlotPair = NB_G "KeyValuePair`2[" NB_STR "," NB_PD "]";
inline const std::string kScorePair = NB_G "KeyValuePair`2[" NB_STR "," NB_INT "]";
inline const std::string kAbilityPair = NB_G "KeyValuePair`2[" NB_AB "," NB_INT "]";
inline const std::string kStringComparer = NB_G "GenericEqualityComparer`1[" NB_STR "]";
inline const std::string kEnumComparer = NB_G "EnumEqualityComparer`1[" NB_AB "]";

// These values are written to the stream as they stand, so they must stay equal to the format's
// own numbers.
enum Kind : uint8_t { Primitive = 0, String = 1, Object = 2, SystemClass = 3, Class = 4 };
enum Prim : uint8_t { Boolean = 1, Int32 = 8, DateTime = 13 };

// One member of a class layout. The kind decides which of the other fields Record writes; the rest
// are ignored.
struct Member {
    Member(std::string n, uint8_t k, uint8_t p = 0, std::string c = {}, int32_t l = 0)
        : name(std::move(n)), kind(k), prim(p), cls(std::move(c)), lib(l) {}
    std::string name;
    uint8_t kind;
    uint8_t prim;    // Primitive
    std::string cls; // SystemClass, Class
    int32_t lib;     // Class
};

class Builder {
public:
    std::vector<uint8_t> bytes;

    Builder& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Writes the low byte first, so 258 becomes 02 01 00 00. The cast to unsigned makes -1 come
    // out as four FF bytes.
    Builder& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    Builder& I64(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
        return *this;
    }
    // The length in bytes comes first, seven bits at a time from the low end, with the high bit
    // set while more follow. A length of 300 is written as AC 02, an empty string as a single 0.
    Builder& Str(const std::string& s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        bytes.push_back(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }

    // After the record type come the root object's id, the header id -1 and the format version
    // 1.0.
    Builder& Header(int32_t root) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Builder& Library(int32_t id, const std::string& name = kGameLib) {
        return U8(12).I32(id).Str(name);
    }
    Builder& End() { return U8(11); }

    // A class record with member types; lib 0 means a system class. The
    // member values follow, written by the caller.
    Builder& Record(int32_t id, const std::string& name, const std::vector<Member>& members,
                    int32_t lib = 0) {
        // Type 5 is a class from a library, type 4 a system class. All names come first, then all
        // kinds, then the extra type details, so the three loops cannot be merged. String and
        // Object members add no details.
        U8(lib ? 5 : 4).I32(id).Str(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) {
            Str(m.name);
        }
        for (const auto& m : members) {
            U8(m.kind);
        }
        for (const auto& m : members) {
            if (m.kind == Primitive) {
                U8(m.prim);
            } else if (m.kind == SystemClass) {
                Str(m.cls);
            } else if (m.kind == Class) {
                Str(m.cls).I32(m.lib);
            }
        }
        // The library id closes the layout and is left out for system classes, where a reader
        // would take it for the first member value.
        if (lib) {
            I32(lib);
        }
        return *this;
    }
    // A class record without member types: every value follows as a record.
    Builder& UntypedClass(int32_t id, const std::string& name,
                          const std::vector<std::string>& names, int32_t lib) {
        U8(3).I32(id).Str(name).I32(static_cast<int32_t>(names.size()));
        for (const auto& n : names) {
            Str(n);
        }
        return I32(lib);
    }
    // Starts another object with the layout of the earlier record whose id is meta. Its member
    // values follow in that layout's order.
    Builder& WithId(int32_t id, int32_t meta) { return U8(1).I32(id).I32(meta); }
    Builder& String(int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
    // The id may belong to a record that comes later in the stream.
    Builder& Ref(int32_t id) { return U8(9).I32(id); }
    Builder& Null() { return U8(10); }
    Builder& Nulls(int32_t n) {
        // The short form holds its count in one byte: 255 nulls take two bytes in all, 256 need
        // the long form's five.
        return n < 256 ? U8(13).U8(static_cast<uint8_t>(n)) : U8(14).I32(n);
    }
    // The typed forms carry their own type byte, for places where the layout does not give one,
    // such as after UntypedClass.
    Builder& TypedInt(int32_t v) { return U8(8).U8(Int32).I32(v); }
    Builder& TypedBool(bool v) { return U8(8).U8(Boolean).U8(v); }
    Builder& TypedDate(uint64_t raw) { return U8(8).U8(DateTime).I64(raw); }
    // A one-dimensional array of pair structs.
    Builder& PairArray(int32_t id, int32_t length, const std::string& pair) {
        // Type 7 with shape 0 and rank 1. The caller must then write exactly length pairs.
        return U8(7).I32(id).U8(0).I32(1).I32(length).U8(SystemClass).Str(pair);
    }
    Builder& ObjectArray(int32_t id, int32_t length) { return U8(16).I32(id).I32(length); }

    // The members of a dictionary record, in the writer's order.
    static std::vector<Member> DictMembers(const std::string& comparer, const std::string& pair,
                                           bool with_pairs = true) {
        // The caller writes the values in this same order: version, comparer, size, then the pair
        // array. Without pairs the last member is missing altogether, not null.
        std::vector<Member> m = {{"Version", Primitive, Int32},
                                 {"Comparer", SystemClass, 0, comparer},
                                 {"HashSize", Primitive, Int32}};
        if (with_pairs) {
            m.emplace_back("KeyValuePairs", SystemClass, 0, pair + "[]");
        }
        return m;
    }
};

} // namespace nrbf
