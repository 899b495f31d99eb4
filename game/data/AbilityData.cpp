/*
 * Holds the loaded ability assets and answers questions about them by type and by level. Load
 * fills the shared list and the names paired with it, and the lookups by type scan these, so
 * before a Load they find no asset. Parse reads one asset through the field table, then checks the
 * per-level lists against the asset's other fields. The per-level getters share one clamped
 * lookup, and LevelText uses them to put into words what a level gains over level 1.
 */
#include "game/data/AbilityData.h"

#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

std::vector<const AbilityData*> AbilityData::abilities;

namespace {
// The file each loaded asset came from, by asset.
std::vector<std::pair<const AbilityData*, std::string>> g_names;
} // namespace

// Names are paired with assets by index, so this relies on both lists coming in the same order.
// Clearing the pairs first keeps a second Load from leaving pairs of the earlier one behind.
void AbilityData::Load(const std::string& path) {
    abilities = AssetStore::Folder<AbilityData>(path);
    const auto& names = AssetStore::Names<AbilityData>(path);
    g_names.clear();
    for (size_t i = 0; i < abilities.size() && i < names.size(); ++i) {
        g_names.emplace_back(abilities[i], names[i]);
    }
}

// The first asset of the type wins if two share it. Null when there is none, so callers have to
// test the result.
const AbilityData* AbilityData::Get(AbilityType type) {
    for (const AbilityData* a : abilities) {
        if (a->type == type) {
            return a;
        }
    }
    return nullptr;
}

// Falls back to the type's own name when no asset has the type or no file name was paired with it,
// so the result can be shown or logged without a null test.
std::string AbilityData::AssetName(AbilityType type) {
    const AbilityData* data = Get(type);
    for (const auto& [asset, name] : g_names) {
        if (data && asset == data) {
            return name;
        }
    }
    return AbilityTypeName(type);
}

const FieldTable<AbilityData>& AbilityData::Fields() {
    using A = AbilityData;
    // Built on the first call and shared by every later one. It holds pointers to members, not
    // values, so one table serves all assets.
    static const auto table =
        FieldTable<A>()
            .Add("type", &A::type, "which ability this is; one asset for each", {.required = true})
            .Add("icon", &A::icon, "its picture on buttons and panels", {.names = NameKind::Sprite})
            .Add("title", &A::title, "its name on panels", {.required = true})
            .Add("desc", &A::desc, "what the panels say it does")
            .Add("activate_ability", &A::activate_ability,
                 "the run shows a button for it; else it is passive")
            .Add("selector_ability", &A::selector_ability,
                 "counts toward the choice of three before a run")
            .Add("throw_aim", &A::throw_aim, "thrown at the point the player aims at")
            .Add("cooldown", &A::cooldown,
                 "seconds before its button works again, at every level unless level_cooldown "
                 "is given",
                 {.min = 0.0, .max = 600.0, .units = "seconds"})
            .Add("level_max", &A::level_max, "the panels and the shop stop offering it here",
                 {.min = 1, .max = 1000})
            .Add("level_cooldown", &A::level_cooldown,
                 "seconds between uses at each level, from level 1, one entry a level, never "
                 "longer at a higher level; empty: `cooldown` at every level",
                 {.min = 0.1, .max = 600, .units = "seconds"})
            .Add("level_power", &A::level_power,
                 "factor on its reach at each level, one entry a level, never less at a higher "
                 "level: the blast of Tnt, TntTriple and Bomb, the flames of Molotov, the lure of "
                 "Donut, the extra speed of RunFast; empty: 1",
                 {.min = 0.1, .max = 10})
            .Add("level_uses", &A::level_uses,
                 "uses a run at each level, one entry a level, never fewer at a higher level: the "
                 "swings of Basebat (else 3), the tackles Dodge slips (else 2)",
                 {.min = 0, .max = 99});
    return table;
}

namespace {

// Level 1 is entry 0. A level below 1 reads as 1, and one past the end keeps the last entry: with
// {10, 8, 6}, level 5 gives index 4, cut to 2, so 6. The empty test must come first, since size()
// - 1 would wrap around on an empty list.
template <typename V> V At(const std::vector<V>& list, int32_t level, V fallback) {
    if (list.empty()) {
        return fallback;
    }
    const auto i = static_cast<size_t>(std::max(level, 1) - 1);
    return list[std::min(i, list.size() - 1)];
}

// %g drops trailing zeros, so 12.0 reads "12" and 0.5 reads "0.5".
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// One per-level list: one entry a level, and never a step back at a higher
// level (`worse` says which way is back). The field table has checked each
// entry's range already.
template <typename V>
void CheckLevels(AssetParser& in, const char* field, const std::vector<V>& list, int32_t levels,
                 bool (*worse)(V, V), bool meaningful, const std::string& why) {
    if (list.empty()) {
        return;
    }
    if (!meaningful) {
        in.Problem(field, "does nothing: " + why);
        return;
    }
    // A wrong count is reported without returning, so the entries that are there still get the
    // order check below.
    if (static_cast<int32_t>(list.size()) != levels) {
        in.Problem(field, "has " + std::to_string(list.size()) + " entries for the " +
                              std::to_string(levels) + " levels of level_max; give one a level");
    }
    // Entry i belongs to level i + 1: for cooldowns {10, 8, 9}, i = 2 finds 9 above 8 and reports
    // level 3. Equal neighbours pass, because the comparisons handed in are strict.
    for (size_t i = 1; i < list.size(); ++i) {
        if (worse(list[i - 1], list[i])) {
            in.Problem(field, "level " + std::to_string(i + 1) + "'s " +
                                  Number(static_cast<float>(list[i])) +
                                  " is worse than the level below it: an upgrade never takes "
                                  "anything away");
        }
    }
}

} // namespace

// Decides both whether Parse accepts level_power and whether LevelText mentions it. A type added
// here without its own case in LevelText is described as a blast.
bool AbilityData::HasPower(AbilityType type) {
    switch (type) {
    case AbilityType::Tnt:
    case AbilityType::TntTriple:
    case AbilityType::Bomb:
    case AbilityType::Molotov:
    case AbilityType::Donut:
    case AbilityType::RunFast:
        return true;
    default:
        return false;
    }
}

// LevelText treats a type that passes here and is not Basebat as Dodge, so a third type needs its
// own base count and wording there.
bool AbilityData::HasUses(AbilityType type) {
    return type == AbilityType::Basebat || type == AbilityType::Dodge;
}

float AbilityData::CooldownAt(int32_t level) const {
    return At(level_cooldown, level, cooldown);
}

float AbilityData::PowerAt(int32_t level) const {
    return At(level_power, level, 1.0f);
}

// The caller gives the fallback because the count without a list differs from ability to ability.
int32_t AbilityData::UsesAt(int32_t level, int32_t fallback) const {
    return At(level_uses, level, fallback);
}

// Empty at level 1, and at any level where nothing differs from level 1.
std::string AbilityData::LevelText(int32_t level) const {
    std::vector<std::string> parts;
    const float p1 = PowerAt(1), p = PowerAt(level);
    if (HasPower(type) && p != p1 && p1 > 0.0f) {
        // The gain is relative to level 1, not the raw factor: 2 at level 1 and 3 now gives 3 / 2
        // - 1, shown as "50 %". The p1 > 0 test above guards this division.
        const std::string more = Number(std::round((p / p1 - 1.0f) * 100.0f)) + " %";
        switch (type) {
        case AbilityType::Molotov:
            parts.push_back("flames " + more + " wider");
            break;
        case AbilityType::Donut:
            parts.push_back("lures from " + more + " farther");
            break;
        case AbilityType::RunFast:
            parts.push_back("speed +" + Number(kSprintBonus * p) + " instead of +" +
                            Number(kSprintBonus * p1));
            break;
        default:
            parts.push_back("blast " + more + " wider");
            break;
        }
    }
    if (HasUses(type)) {
        const int32_t base = type == AbilityType::Basebat ? kBatSwings : kDodgeTackles;
        // Both levels take the same fallback, so an ability without a list compares equal and adds
        // no text.
        const int32_t u1 = UsesAt(1, base), u = UsesAt(level, base);
        if (u != u1) {
            const std::string n = std::to_string(u), was = std::to_string(u1);
            parts.push_back(type == AbilityType::Basebat
                                ? n + " swings instead of " + was
                                : "slips " + n + " tackles instead of " + was);
        }
    }
    const float c1 = CooldownAt(1), c = CooldownAt(level);
    if (activate_ability && c != c1) {
        parts.push_back("ready every " + Number(c) + " s instead of " + Number(c1) + " s");
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// The field table has to run first: the checks after it depend on the type, level_max and
// activate_ability it fills in.
void AbilityData::Parse(AssetParser& in, AbilityData& out) {
    Fields().Parse(in, out);
    const std::string type = AbilityTypeName(out.type);
    // Has asks whether the asset itself gives the field; the value in out could not tell a written
    // cooldown from the default.
    if (!out.level_cooldown.empty() && in.Has("cooldown")) {
        in.Problem("cooldown", "is not used: level_cooldown gives every level's");
    }
    // Worse means longer for a cooldown, but smaller for power and uses below. The template
    // argument is spelled out because a lambda does not convert to a function pointer while the
    // type is being deduced.
    CheckLevels<float>(
        in, "level_cooldown", out.level_cooldown, out.level_max,
        [](float below, float above) { return above > below; }, out.activate_ability,
        "the ability has no button, so no cooldown");
    CheckLevels<float>(
        in, "level_power", out.level_power, out.level_max,
        [](float below, float above) { return above < below; }, HasPower(out.type),
        type + " has no reach for it to change");
    CheckLevels<int32_t>(
        in, "level_uses", out.level_uses, out.level_max,
        [](int32_t below, int32_t above) { return above < below; }, HasUses(out.type),
        type + " has no uses for it to count");
}

} // namespace game
