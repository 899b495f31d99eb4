#include "game/data/SaveDump.h"

#include "game/data/SaveFileReader.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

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

void Profile(std::string& out, const PlayerData* p) {
    if (!p) {
        out += "null";
        return;
    }
    auto flag = [](bool b) { return b ? "true" : "false"; };
    out += "{\"version\":";
    Quote(out, p->version);
    out += ",\"last_save\":";
    Date(out, p->last_save);
    out += ",\"level\":" + std::to_string(p->level);
    out += ",\"player_level\":" + std::to_string(p->player_level);
    out += ",\"cash\":" + std::to_string(p->cash);
    out += ",\"star\":" + std::to_string(p->star);
    out += std::string(",\"reached_map\":") + flag(p->reached_map);
    out += std::string(",\"reached_mansion\":") + flag(p->reached_mansion);
    out += std::string(",\"audio_on\":") + flag(p->audio_on);
    out += std::string(",\"vibration_on\":") + flag(p->vibration_on);
    out += ",\"last_reward\":";
    Date(out, p->last_reward);
    out += ",\"levels_score\":";
    Map(out, p->levels_score);
    out += ",\"locations_progress\":";
    Map(out, p->locations_progress);
    out += ",\"abilities\":";
    Map(out, p->abilities);
    out += ",\"shop_purchases\":";
    Map(out, p->shop_purchases);
    out += '}';
}

using nlohmann::json;

struct Bad {
    std::string what;
};

const json& Member(const json& obj, const char* name, const std::string& where) {
    const auto it = obj.find(name);
    if (it == obj.end()) {
        throw Bad{where + " lacks \"" + name + "\""};
    }
    return *it;
}

void OnlyMembers(const json& obj, std::initializer_list<const char*> names,
                 const std::string& where) {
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

int32_t Int32(const json& v, const std::string& where) {
    if (!v.is_number_integer()) {
        throw Bad{where + " must be a whole number"};
    }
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
    OnlyMembers(v, {"ticks", "kind"}, where);
    const json& ticks = Member(v, "ticks", where);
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
    OnlyMembers(v,
                {"version", "last_save", "level", "player_level", "cash", "star", "reached_map",
                 "reached_mansion", "audio_on", "vibration_on", "last_reward", "levels_score",
                 "locations_progress", "abilities", "shop_purchases"},
                where);
    auto p = std::make_shared<PlayerData>(PlayerData::Blank{});
    auto at = [&](const char* name) { return where + "." + name; };
    p->version = OptText(Member(v, "version", where), at("version"));
    p->last_save = DateOf(Member(v, "last_save", where), at("last_save"));
    p->level = Int32(Member(v, "level", where), at("level"));
    p->player_level = Int32(Member(v, "player_level", where), at("player_level"));
    p->cash = Int32(Member(v, "cash", where), at("cash"));
    p->star = Int32(Member(v, "star", where), at("star"));
    p->reached_map = Flag(Member(v, "reached_map", where), at("reached_map"));
    p->reached_mansion = Flag(Member(v, "reached_mansion", where), at("reached_mansion"));
    p->audio_on = Flag(Member(v, "audio_on", where), at("audio_on"));
    p->vibration_on = Flag(Member(v, "vibration_on", where), at("vibration_on"));
    p->last_reward = DateOf(Member(v, "last_reward", where), at("last_reward"));
    p->levels_score = MapOf<std::string, int32_t>(Member(v, "levels_score", where),
                                                  at("levels_score"), TextKey, Int32);
    p->locations_progress = MapOf<std::string, int32_t>(Member(v, "locations_progress", where),
                                                        at("locations_progress"), TextKey, Int32);
    p->abilities = MapOf<AbilityType, int32_t>(Member(v, "abilities", where), at("abilities"),
                                               AbilityKey, Int32);
    p->shop_purchases = MapOf<std::string, int32_t>(Member(v, "shop_purchases", where),
                                                    at("shop_purchases"), TextKey, Int32);
    return p;
}

} // namespace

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

std::optional<SaveData> ParseSaveDump(std::string_view text, std::string* error) {
    try {
        // A member named twice would silently take its last value: which did
        // the person editing the dump mean?
        std::vector<std::vector<std::string>> open_objects;
        const json root = json::parse(text, [&](int, json::parse_event_t event, json& parsed) {
            if (event == json::parse_event_t::object_start) {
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
        OnlyMembers(root, {"saved_games", "last_save"}, "the dump");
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
