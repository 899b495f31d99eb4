#include "game/data/SaveFileWriter.h"

#include "game/data/SaveFileReader.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

namespace {

// These literals join at compile time into the type names below. GAME_LIB is also the text of the
// library record, so a change to it alters both.
#define GAME_LIB "GameLib, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
#define CORE_LIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define T_STRING "[System.String, " CORE_LIB "]"
#define T_INT "[System.Int32, " CORE_LIB "]"
#define T_PROFILE "[PlayerData, " GAME_LIB "]"
#define T_ABILITY "[AbilityType, " GAME_LIB "]"
#define GENERIC "System.Collections.Generic."

// The classes the graph is made of. Each keeps the id of the object whose
// record last spelled out its layout, so later objects of the class reuse it.
enum Cls : uint8_t {
    // The order matters: values index kDictName and Writer::meta_, and kSlots, kScores and
    // kAbilities must stay adjacent for kPairArray.
    kSaveData,
    kPlayerData,
    kAbilityType,
    kSlots,     // string -> PlayerData
    kScores,    // string -> int
    kAbilities, // AbilityType -> int
    kSlotPair,
    kScorePair,
    kAbilityPair,
    kStringComparer,
    kEnumComparer,
    kClassCount
};

// Indexed by Cls. The first three entries are empty because ClassHeader() spells those names
// itself.
constexpr std::string_view kDictName[] = {
    {},
    {},
    {},
    GENERIC "Dictionary`2[" T_STRING "," T_PROFILE "]",
    GENERIC "Dictionary`2[" T_STRING "," T_INT "]",
    GENERIC "Dictionary`2[" T_ABILITY "," T_INT "]",
    GENERIC "KeyValuePair`2[" T_STRING "," T_PROFILE "]",
    GENERIC "KeyValuePair`2[" T_STRING "," T_INT "]",
    GENERIC "KeyValuePair`2[" T_ABILITY "," T_INT "]",
    GENERIC "GenericEqualityComparer`1[" T_STRING "]",
    GENERIC "EnumEqualityComparer`1[" T_ABILITY "]",
};
// Indexed by cls - kSlots, so kAbilities (5) reads entry 2.
constexpr std::string_view kPairArray[] = {
    GENERIC "KeyValuePair`2[" T_STRING "," T_PROFILE "][]",
    GENERIC "KeyValuePair`2[" T_STRING "," T_INT "][]",
    GENERIC "KeyValuePair`2[" T_ABILITY "," T_INT "][]",
};

// In the order Profile() lists the kinds and writes the values; a name moved alone would label
// another field's value.
constexpr std::string_view kProfileMembers[] = {"version",
                                                "last_save",
                                                "level",
                                                "player_level",
                                                "cash",
                                                "star",
                                                "reached_map",
                                                "reached_mansion",
                                                "audio_on",
                                                "vibration_on",
                                                "last_reward",
                                                "levels_score",
                                                "locations_progress",
                                                "abilities",
                                                "shop_purchases"};

// What the id table knows an object by. Strings are known by their text, so
// equal texts share one record as the runtime's interned strings do.
struct Ident {
    uint8_t kind = 0; // 0 none, 1 map or profile, 2 string, 3 pair array, 4 other, 5 root
    const void* ptr = nullptr;
    // A view, not a copy: the characters must stay in place as long as the table holds them.
    std::string_view text;
    bool operator==(const Ident& o) const {
        return kind == o.kind && ptr == o.ptr && (kind != 2 || text == o.text);
    }
};

// Ids by object, in one open-addressed block: a save looks up a few dozen
// objects, and a node per lookup would cost more than the rest of the write.
class IdTable {
public:
    // The id stored for `ident`, or `id` after storing it.
    int32_t FindOrAdd(const Ident& ident, int32_t id) {
        // At most half the slots fill, so a probe always meets a free one and ends. With 32
        // objects in 64 slots, the next call sees 66 > 64 and doubles the table first, even if its
        // object is already known. An empty table gets its first slots here too, before the mask
        // is used.
        if (2 * (count_ + 1) > slots_.size()) {
            Grow();
        }
        const size_t h = Hash(ident);
        // The mask wraps the index only because the size is a power of two. Nothing is ever
        // removed, so the first free slot proves the object absent.
        for (size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (s.id == 0) {
                s = {ident, h, id};
                ++count_;
                return id;
            }
            if (s.hash == h && s.ident == ident) {
                return s.id;
            }
        }
    }

private:
    struct Slot {
        Ident ident;
        size_t hash = 0;
        int32_t id = 0; // 0: free (ids start at 1)
    };
    // A record and its first member share an address: objects are known by
    // address and kind together, strings by their text.
    static size_t Hash(const Ident& i) {
        if (i.kind == 2) {
            return std::hash<std::string_view>()(i.text);
        }
        // A map and its pair array are both looked up by the map's address; adding the kind gives
        // them different hashes.
        return std::hash<const void*>()(i.ptr) * 31 + i.kind;
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        // FindOrAdd() counts the entries again as it puts them back, so a count left standing
        // would include each one twice.
        count_ = 0;
        for (const Slot& s : old) {
            if (s.id != 0) {
                FindOrAdd(s.ident, s.id);
            }
        }
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// One object still to be written, under an id already given out. cls picks the C++ type behind
// ptr, so the two must match. For Pairs they are the map's class and the map itself, since the
// array exists only in the file.
struct Pending {
    enum Kind : uint8_t { Root, Profile, Map, Comparer, Pairs } kind;
    Cls cls;
    const void* ptr;
    int32_t id;
};

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}

    void Run(const SaveData& data) {
        U8(0);
        // The root's id, written before it is given out. It holds because the root is the first
        // lookup below and next_ starts at 1.
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        bool fresh;
        const int32_t root = Lookup({5, &data, {}}, &fresh);
        queue_.push_back({Pending::Root, kSaveData, &data, root});
        for (size_t next = 0; next < queue_.size(); ++next) {
            // A copy, since writing the object may push onto queue_ and move its elements.
            const Pending p = queue_[next];
            switch (p.kind) {
            case Pending::Root:
                Root(*static_cast<const SaveData*>(p.ptr), p.id);
                break;
            case Pending::Profile:
                Profile(*static_cast<const PlayerData*>(p.ptr), p.id);
                break;
            case Pending::Map:
                if (p.cls == kSlots) {
                    Map(*static_cast<const SaveSlots*>(p.ptr), p.cls, p.id);
                } else if (p.cls == kScores) {
                    Map(*static_cast<const ScoreMap*>(p.ptr), p.cls, p.id);
                } else {
                    Map(*static_cast<const AbilityMap*>(p.ptr), p.cls, p.id);
                }
                break;
            case Pending::Comparer:
                // A comparer has no members, so the header is its whole record; its ptr served
                // only to tell it apart.
                ClassHeader(p.cls, p.id, 0, [] {});
                break;
            case Pending::Pairs:
                if (p.cls == kSlots) {
                    Pairs(*static_cast<const SaveSlots*>(p.ptr), p.id);
                } else if (p.cls == kScores) {
                    Pairs(*static_cast<const ScoreMap*>(p.ptr), p.id);
                } else {
                    Pairs(*static_cast<const AbilityMap*>(p.ptr), p.id);
                }
                break;
            }
        }
        U8(11);
    }

private:
    void U8(uint8_t v) { out_.push_back(v); }
    void I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        // Low byte first, whatever the machine's own order: 258 goes out as 2, 1, 0, 0.
        const uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                              static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    void Str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // The length in bytes, seven bits at a time from the low end, with the high bit set while
        // more follow: 200 goes out as 0xC8, 0x01, and 5 as a single byte.
        while (n >= 0x80) {
            out_.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Date(const engine::DateTime& t) {
        // The kind shares the number with the ticks, in the top two bits. A negative count would
        // set the sign bit and so corrupt the kind.
        const int64_t ticks = std::clamp<int64_t>(t.ticks, 0, engine::DateTime::kMaxTicks);
        uint64_t v = static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(t.kind & 3) << 62);
        for (int i = 0; i < 8; ++i, v >>= 8) {
            out_.push_back(static_cast<uint8_t>(v));
        }
    }

    // Object ids come from one counter that every lookup advances, except a
    // lookup of the object looked up just before; a value written in place
    // takes the negated next count. Reproducing that keeps our ids the ones
    // the format's own writer gives.
    int32_t Lookup(const Ident& ident, bool* fresh) {
        // prev_ starts with kind 0, which no caller passes, so the first call cannot match. A
        // value written in place between two lookups leaves prev_ as it was.
        if (ident == prev_) {
            *fresh = false;
            return prev_id_;
        }
        // A number is used up even when the object turns out to be known. Say the root is 1, the
        // library 2, the slots map 3 and last_save 4; then the comparer gets 5, the pair array 6
        // and the first pair -7. A key equal to last_save uses up 8 but returns 4, so its profile
        // gets 9.
        const int32_t candidate = next_++;
        const int32_t id = ids_.FindOrAdd(ident, candidate);
        *fresh = id == candidate;
        prev_ = ident;
        prev_id_ = id;
        return id;
    }
    int32_t InPlaceId() { return -(next_++); }

    int32_t Library() {
        if (lib_ == 0) {
            bool fresh;
            // The member's address is only a unique identity, as the library has no object of its
            // own.
            lib_ = Lookup({4, &lib_, {}}, &fresh);
            U8(12);
            I32(lib_);
            Str(GAME_LIB);
        }
        return lib_;
    }

    // A class record: its layout in full the first time, else a reference to
    // that first record. An object whose layout differs from the first (a map
    // with pairs after one without) spells its own out, and the first stays
    // the one that later objects may reuse.
    template <typename Layout>
    void ClassHeader(Cls cls, int32_t id, int32_t member_count, Layout&& layout) {
        Meta& m = meta_[cls];
        // Negative ids count as set too: later pairs refer back to a first pair numbered -7. The
        // member count can stand for the whole layout because only maps vary within a class, with
        // three or four members.
        if (m.id != 0 && m.members == member_count) {
            U8(1);
            I32(id);
            I32(m.id);
            return;
        }
        if (m.id == 0) {
            m = {id, member_count};
        }
        const bool ours = cls == kSaveData || cls == kPlayerData || cls == kAbilityType;
        // Asked for before the record's first byte: the first call writes a whole record and takes
        // an id, and any later it would land inside this one.
        const int32_t lib = ours ? Library() : 0;
        U8(ours ? 5 : 4);
        I32(id);
        switch (cls) {
        case kSaveData:
            Str("SaveData");
            break;
        case kPlayerData:
            Str("PlayerData");
            break;
        case kAbilityType:
            Str("AbilityType");
            break;
        default:
            Str(kDictName[cls]);
        }
        I32(member_count);
        // A layout writes all the member names, then all the kind bytes, then the details of the
        // kinds that have any, each in member order.
        layout();
        if (ours) {
            I32(lib);
        }
    }

    // Strings are known by their text for the rest of the write, so `s` must
    // outlive it: it is always a string of the SaveData being written.
    void String(const std::optional<std::string>& s) {
        // A missing string differs from an empty one, which gets an id and a record like any other
        // text.
        if (!s) {
            U8(10);
            return;
        }
        String(*s);
    }
    void String(const std::string& s) {
        bool fresh;
        const int32_t id = Lookup({2, nullptr, s}, &fresh);
        if (fresh) {
            U8(6);
            I32(id);
            Str(s);
        } else {
            U8(9);
            I32(id);
        }
    }

    void Reference(Pending::Kind kind, Cls cls, const void* ptr) {
        bool fresh;
        const int32_t id =
            Lookup({static_cast<uint8_t>(kind == Pending::Pairs ? 3 : 1), ptr, {}}, &fresh);
        // Only the first meeting queues the object, so two slots sharing one PlayerData give two
        // references and a single record.
        if (fresh) {
            queue_.push_back({kind, cls, ptr, id});
        }
        U8(9);
        I32(id);
    }

    template <typename M> void MapMember(const std::optional<M>& map, Cls cls) {
        if (!map) {
            U8(10);
            return;
        }
        Reference(Pending::Map, cls, &*map);
    }

    void Root(const SaveData& d, int32_t id) {
        ClassHeader(kSaveData, id, 2, [&] {
            Str("saved_games");
            Str("last_save");
            // One kind byte for each member; then only the map adds a type name, since the string
            // kind has no detail.
            U8(3);
            U8(1);
            Str(kDictName[kSlots]);
        });
        MapMember(d.saved_games, kSlots);
        String(d.last_save);
    }

    void Profile(const PlayerData& p, int32_t id) {
        ClassHeader(kPlayerData, id, 15, [&] {
            for (auto name : kProfileMembers) {
                Str(name);
            }
            static constexpr uint8_t kKinds[15] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 3};
            out_.insert(out_.end(), kKinds, kKinds + 15);
            // One entry for each 0 in kKinds, in order: a date, four ints, four single bytes, a
            // date. A new member must be added to the names, the kinds, these details, the counts
            // and the values below together.
            static constexpr uint8_t kPrims[10] = {13, 8, 8, 8, 8, 1, 1, 1, 1, 13};
            out_.insert(out_.end(), kPrims, kPrims + 10);
            Str(kDictName[kScores]);
            Str(kDictName[kScores]);
            Str(kDictName[kAbilities]);
            Str(kDictName[kScores]);
        });
        String(p.version);
        Date(p.last_save);
        I32(p.level);
        I32(p.player_level);
        I32(p.cash);
        I32(p.star);
        U8(p.reached_map);
        U8(p.reached_mansion);
        U8(p.audio_on);
        U8(p.vibration_on);
        Date(p.last_reward);
        MapMember(p.levels_score, kScores);
        MapMember(p.locations_progress, kScores);
        MapMember(p.abilities, kAbilities);
        MapMember(p.shop_purchases, kScores);
    }

    template <typename M> void Map(const M& map, Cls cls, int32_t id) {
        // Decided by the buckets, not the size: a map with buckets but no entries still writes the
        // fourth member and an array of length 0.
        const bool has_pairs = map.bucket_count() != 0;
        const Cls comparer = cls == kAbilities ? kEnumComparer : kStringComparer;
        ClassHeader(cls, id, has_pairs ? 4 : 3, [&] {
            Str("Version");
            Str("Comparer");
            Str("HashSize");
            if (has_pairs) {
                Str("KeyValuePairs");
            }
            U8(0);
            U8(3);
            U8(0);
            if (has_pairs) {
                U8(3);
            }
            U8(8);
            Str(kDictName[comparer]);
            U8(8);
            if (has_pairs) {
                Str(kPairArray[cls - kSlots]);
            }
        });
        I32(map.version());
        // The address in meta_ stands for the comparer, so all string-keyed maps share one object.
        // Looking it up before the pairs gives a new comparer the lower id and the earlier record.
        Reference(Pending::Comparer, comparer, &meta_[comparer]);
        I32(map.bucket_count());
        if (has_pairs) {
            Reference(Pending::Pairs, cls, &map);
        }
    }

    void Key(const std::string& k) { String(k); }
    void Key(AbilityType k) {
        const int32_t id = InPlaceId();
        // The key is an object inside the pair, with a negative id of its own: with next_ at 7,
        // the pair is -7, its key -8 and the next pair -9.
        ClassHeader(kAbilityType, id, 1, [&] {
            Str("value__");
            U8(0);
            U8(8);
        });
        I32(static_cast<int32_t>(k));
    }
    void Val(int32_t v) { I32(v); }
    void Val(const std::shared_ptr<PlayerData>& p) {
        // A slot without a profile keeps its key and gets a null value.
        if (!p) {
            U8(10);
            return;
        }
        Reference(Pending::Profile, kPlayerData, p.get());
    }

    template <typename M> void Pairs(const M& map, int32_t id) {
        using K = std::decay_t<decltype(map.begin()->key)>;
        using V = std::decay_t<decltype(map.begin()->value)>;
        constexpr bool kAbilityKey = std::is_same_v<K, AbilityType>;
        constexpr bool kProfileValue = !std::is_same_v<V, int32_t>;
        const Cls pair = kAbilityKey ? kAbilityPair : kProfileValue ? kSlotPair : kScorePair;
        U8(7);
        I32(id);
        U8(0);
        I32(1);
        // The length goes out ahead of the entries, so the loop must yield exactly this many.
        I32(static_cast<int32_t>(map.size()));
        U8(3);
        Str(kDictName[pair]);
        for (const auto& e : map) {
            ClassHeader(pair, InPlaceId(), 2, [&] {
                Str("key");
                Str("value");
                U8(kAbilityKey ? 4 : 1);
                U8(kProfileValue ? 4 : 0);
                if (kAbilityKey) {
                    Str("AbilityType");
                    // Root() has already written the library record, so this only returns its id.
                    // A first call here would put that record in the middle of the pair's layout.
                    I32(Library());
                }
                if (kProfileValue) {
                    Str("PlayerData");
                    I32(Library());
                } else {
                    U8(8);
                }
            });
            Key(e.key);
            Val(e.value);
        }
    }

    struct Meta {
        int32_t id = 0;
        int32_t members = 0;
    };

    std::vector<uint8_t>& out_;
    // Starts at 1 because 0 means "none yet" in the id table, in Meta and in lib_.
    int32_t next_ = 1;
    Ident prev_;
    int32_t prev_id_ = 0;
    int32_t lib_ = 0;
    Meta meta_[kClassCount];
    IdTable ids_;

    std::vector<Pending> queue_; // objects to write, in the order they were first met
};

} // namespace

void SaveFileWriter::Write(const SaveData& data, std::vector<uint8_t>& out) {
    // A new Writer for each call restarts the ids, and its views into `data` end with it.
    Writer(out).Run(data);
}

std::vector<uint8_t> SaveFileWriter::Write(const SaveData& data) {
    std::vector<uint8_t> out;
    // Only spares reallocations; a bigger file still grows the vector.
    out.reserve(8192);
    Write(data, out);
    return out;
}

std::optional<std::vector<uint8_t>>
SaveFileWriter::WriteReadable(const SaveData& data, std::string* why, std::string* detail) {
    std::vector<uint8_t> bytes = Write(data);
    // A profile takes a few KB: reading it back costs less than the write's
    // flush, and it is the one check that knows every limit the reader has.
    SaveFileError error;
    if (SaveFileReader::Read(bytes, &error)) {
        return bytes;
    }
    if (why) {
        *why = bytes.size() > SaveFileReader::kMaxFileSize
                   ? "the profile has grown too big to save"
                   : "the profile could not be written in a form the game reads back";
    }
    if (detail) {
        *detail = "the profile takes " + std::to_string(bytes.size()) +
                  " bytes written, and the game would not read it back: " + error.Text();
    }
    return std::nullopt;
}

} // namespace game
