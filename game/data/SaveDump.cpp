/*
 * Writes a SaveData as one line of JSON and reads that form back. The writing half appends to a
 * single string: DumpSave goes through the slots, Profile through a profile's members, and the
 * Value overloads pick the form by member type. The reading half parses with nlohmann::json and
 * then checks the parts as it converts them; its helpers throw Bad with the path of the faulty
 * part, and ParseSaveDump turns that into its error text. Both halves take the member names from
 * PlayerData::Members, so a new member needs only a type that both can handle.
 */
#include "game/data/SaveDump.h"

#include "game/data/SaveFileReader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

namespace game {

namespace {

void Quote(std::string& out, const std::optional<std::string>& s) {
    if (!s) {
        out += "null";
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    auto unit = [&](uint32_t u) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) {
            out += kHex[(u >> shift) & 0xF];
        }
    };
    // Strings in a SaveData are well-formed UTF-8 (the reader repairs any
    // that are not); code points become the UTF-16 units the escapes name.
    const std::string text = SanitizeUtf8(*s);
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    out += '"';
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = b[i];
        size_t len = 1;
        if (cp >= 0xF0) {
            cp = ((cp & 0x07) << 18) | ((b[i + 1] & 0x3Fu) << 12) | ((b[i + 2] & 0x3Fu) << 6) |
                 (b[i + 3] & 0x3Fu);
            len = 4;
        } else if (cp >= 0xE0) {
            cp = ((cp & 0x0F) << 12) | ((b[i + 1] & 0x3Fu) << 6) | (b[i + 2] & 0x3Fu);
            len = 3;
        } else if (cp >= 0xC0) {
            cp = ((cp & 0x1F) << 6) | (b[i + 1] & 0x3Fu);
            len = 2;
        }
        i += len;
        if (cp == '"' || cp == '\\') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp < 0x20 || cp > 0x7E) {
            if (cp >= 0x10000) {
                cp -= 0x10000;
                unit(0xD800 + (cp >> 10));
                unit(0xDC00 + (cp & 0x3FF));
            } else {
                unit(cp);
            }
        } else {
            out += static_cast<char>(cp);
        }
    }
    out += '"';
}

void Date(std::string& out, const engine::DateTime& t) {
    out += "{\"ticks\":" + std::to_string(t.ticks) + ",\"kind\":" + std::to_string(t.kind) + "}";
}

void Key(std::string& out, const std::string& k) {
    Quote(out, k);
}
void Key(std::string& out, AbilityType k) {
    out += std::to_string(static_cast<int32_t>(k));
}

// An absent map is null and an empty one is []. Pairs in a list, unlike members of an object, keep
// their order and allow keys that are numbers: [["a",3],["b",1]].
template <typename M> void Map(std::string& out, const std::optional<M>& m) {
    if (!m) {
        out += "null";
        return;
    }
    out += '[';
    bool first = true;
    for (const auto& e : *m) {
        out += first ? "[" : ",[";
        first = false;
        Key(out, e.key);
        out += ',' + std::to_string(e.value) + ']';
    }
    out += ']';
}

void Value(std::string& out, const std::optional<std::string>& s) {
    Quote(out, s);
}
void Value(std::string& out, const engine::DateTime& t) {
    Date(out, t);
}
void Value(std::string& out, int32_t n) {
    out += std::to_string(n);
}
void Value(std::string& out, bool b) {
    out += b ? "true" : "false";
}
// Takes the optional maps. An optional string matches this template too, but the plain overload
// above wins for it.
template <typename M> void Value(std::string& out, const std::optional<M>& m) {
    Map(out, m);
}

void Profile(std::string& out, const PlayerData* p) {
    if (!p) {
        out += "null";
        return;
    }
    // Doubles as the separator: the brace goes before the first member, a comma before the later
    // ones.
    char open = '{';
    PlayerData::Members(
        [&](const char* name, const auto& value) {
            out += open;
            open = ',';
            out += '"';
            out += name;
            out += "\":";
            Value(out, value);
        },
        *p);
    out += '}';
}

using nlohmann::json;

struct Bad {
    std::string what;
};

// A member that is there with the value null is found and returned; only a missing name throws.
// The reference points into obj, so obj has to outlive it.
const json& Member(const json& obj, const char* name, const std::string& where) {
    const auto it = obj.find(name);
    if (it == obj.end()) {
        throw Bad{where + " lacks \"" + name + "\""};
    }
    return *it;
}

// Callers run this before they fetch members, so a misspelt name is reported as itself: with
// "cahs" in place of "cash" the message names the unknown "cahs", not a missing "cash".
template <typename Names>
void OnlyMembers(const json& obj, const Names& names, const std::string& where) {
    for (const auto& [k, v] : obj.items()) {
        bool known = false;
        for (const char* n : names) {
            known = known || k == n;
        }
        if (!known) {
            throw Bad{where + " has an unknown member \"" + k + "\""};
        }
    }
}

std::optional<std::string> OptText(const json& v, const std::string& where) {
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_string()) {
        throw Bad{where + " must be a string or null"};
    }
    return v.get<std::string>();
}

// Numbers written with a fraction or an exponent, such as 3.0, are floating point to the JSON
// library and are refused even when their value is whole.
int32_t Int32(const json& v, const std::string& where) {
    if (!v.is_number_integer()) {
        throw Bad{where + " must be a whole number"};
    }
    // Tested as unsigned first, because the conversion to int64_t below would wrap:
    // 18446744073709551615 would come out as -1 and pass the range check.
    if (v.is_number_unsigned() && v.get<uint64_t>() > std::numeric_limits<int32_t>::max()) {
        throw Bad{where + " is out of the 32-bit range"};
    }
    const auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        throw Bad{where + " is out of the 32-bit range"};
    }
    return static_cast<int32_t>(n);
}

bool Flag(const json& v, const std::string& where) {
    if (!v.is_boolean()) {
        throw Bad{where + " must be true or false"};
    }
    return v.get<bool>();
}

engine::DateTime DateOf(const json& v, const std::string& where) {
    if (!v.is_object()) {
        throw Bad{where + " must be {\"ticks\": n, \"kind\": k}"};
    }
    OnlyMembers(v, std::initializer_list<const char*>{"ticks", "kind"}, where);
    const json& ticks = Member(v, "ticks", where);
    // Guards against the same wrapping as in Int32; negative numbers are left to the signed test
    // that follows.
    if (!ticks.is_number_integer() ||
        (ticks.is_number_unsigned() && ticks.get<uint64_t>() > engine::DateTime::kMaxTicks)) {
        throw Bad{where + ".ticks must be a whole number from 0 to " +
                  std::to_string(engine::DateTime::kMaxTicks)};
    }
    const auto t = ticks.get<int64_t>();
    if (t < 0 || t > engine::DateTime::kMaxTicks) {
        throw Bad{where + ".ticks must be a whole number from 0 to " +
                  std::to_string(engine::DateTime::kMaxTicks)};
    }
    const int32_t kind = Int32(Member(v, "kind", where), where + ".kind");
    if (kind < 0 || kind > 2) {
        throw Bad{where + ".kind must be 0 (unspecified), 1 (UTC) or 2 (local)"};
    }
    return {t, static_cast<engine::DateTime::Kind>(kind)};
}

// Adds the pairs in list order, with key and val converting the two halves and throwing on a wrong
// type. The path grows with the nesting, which gives messages such as "saved_games[0]
// value.levels_score[2] key must be a string".
template <typename K, typename V, typename KeyFn, typename ValFn>
std::optional<DataMap<K, V>> MapOf(const json& v, const std::string& where, KeyFn key, ValFn val) {
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_array()) {
        throw Bad{where + " must be a list of [key, value] pairs or null"};
    }
    DataMap<K, V> m;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const json& e = v[i];
        if (!e.is_array() || e.size() != 2) {
            throw Bad{at + " must be a [key, value] pair"};
        }
        if (!m.Add(key(e[0], at + " key"), val(e[1], at + " value"))) {
            throw Bad{at + " repeats a key"};
        }
    }
    return m;
}

std::string TextKey(const json& v, const std::string& where) {
    if (!v.is_string()) {
        throw Bad{where + " must be a string"};
    }
    return v.get<std::string>();
}
AbilityType AbilityKey(const json& v, const std::string& where) {
    return static_cast<AbilityType>(Int32(v, where));
}

std::shared_ptr<PlayerData> ProfileOf(const json& v, const std::string& where) {
    if (v.is_null()) {
        return nullptr;
    }
    if (!v.is_object()) {
        throw Bad{where + " must be a profile object or null"};
    }
    // The first walk only collects the names for OnlyMembers and the second fills in the values,
    // so the accepted names cannot drift from the members that are read.
    std::vector<const char*> names;
    auto p = std::make_shared<PlayerData>(PlayerData::Blank{});
    PlayerData::Members([&names](const char* name, const auto&) { names.push_back(name); }, *p);
    OnlyMembers(v, names, where);
    PlayerData::Members(
        [&](const char* name, auto& value) {
            const json& m = Member(v, name, where);
            const std::string at = where + "." + name;
            using T = std::decay_t<decltype(value)>;
            // The reader is chosen by the member's type at compile time. A member of a new type
            // stops the build at the static_assert below until it gets a branch of its own.
            if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                value = OptText(m, at);
            } else if constexpr (std::is_same_v<T, engine::DateTime>) {
                value = DateOf(m, at);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                value = Int32(m, at);
            } else if constexpr (std::is_same_v<T, bool>) {
                value = Flag(m, at);
            } else if constexpr (std::is_same_v<T, std::optional<ScoreMap>>) {
                value = MapOf<std::string, int32_t>(m, at, TextKey, Int32);
            } else {
                static_assert(std::is_same_v<T, std::optional<AbilityMap>>,
                              "a member the dump cannot read");
                value = MapOf<AbilityType, int32_t>(m, at, AbilityKey, Int32);
            }
        },
        *p);
    return p;
}

} // namespace

// A slot without a profile is written as [name,null], and a save with both members absent as
// {"saved_games":null,"last_save":null}. A profile held by two names is written out twice.
std::string DumpSave(const SaveData& data) {
    std::string out = "{\"saved_games\":";
    if (!data.saved_games) {
        out += "null";
    } else {
        out += '[';
        bool first = true;
        for (const auto& e : *data.saved_games) {
            out += first ? "[" : ",[";
            first = false;
            Quote(out, e.key);
            out += ',';
            Profile(out, e.value.get());
            out += ']';
        }
        out += ']';
    }
    out += ",\"last_save\":";
    Quote(out, data.last_save);
    out += '}';
    return out;
}

// Syntax and repeated names are checked during the parse, everything else while converting. On
// failure nullopt comes back, and error, which may be null, gets the text.
std::optional<SaveData> ParseSaveDump(std::string_view text, std::string* error) {
    try {
        // A member named twice would silently take its last value: which did
        // the person editing the dump mean?
        std::vector<std::vector<std::string>> open_objects;
        const json root = json::parse(text, [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
                // One list of names per object still open, so a name clashes only within its own
                // object: two profiles may both have "level", a single one may not have it twice.
                open_objects.emplace_back();
            } else if (event == json::parse_event_t::object_end) {
                open_objects.pop_back();
            } else if (event == json::parse_event_t::key && !open_objects.empty()) {
                auto& keys = open_objects.back();
                const auto& key = parsed.get_ref<const std::string&>();
                if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
                    throw Bad{"member \"" + key + "\" appears twice in one object"};
                }
                keys.push_back(key);
            }
            return true;
        });
        if (!root.is_object()) {
            throw Bad{"the dump must be one JSON object"};
        }
        OnlyMembers(root, std::initializer_list<const char*>{"saved_games", "last_save"},
                    "the dump");
        SaveData data;
        const json& games = Member(root, "saved_games", "the dump");
        if (games.is_null()) {
            data.saved_games.reset();
        } else {
            // Profiles that appear twice in the dump are two profiles: the
            // dump cannot say that two names share one.
            data.saved_games = MapOf<std::string, std::shared_ptr<PlayerData>>(games, "saved_games",
                                                                               TextKey, ProfileOf);
        }
        data.last_save = OptText(Member(root, "last_save", "the dump"), "last_save");
        return data;
    } catch (const Bad& b) {
        // Bad is no json::exception, so it needs its own handler; the one below takes the
        // library's errors.
        if (error) {
            *error = b.what;
        }
    } catch (const json::exception& e) {
        if (error) {
            *error = std::string("not valid JSON: ") + e.what();
        }
    }
    return std::nullopt;
}

} // namespace game
