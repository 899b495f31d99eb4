/*
 * Reads a street's list of prop rows from JSON, reporting each mistake under its exact path and
 * carrying on, so one pass can show them all. ReadList walks the list and hands each entry to
 * ReadRow, which starts from the struct's defaults and overwrites a field only when its value
 * passes Number, Pair or a check of its own. A row is dropped only when it isn't an object or ends
 * up with no known model.
 */
#include "game/data/StreetProp.h"

#include "engine/assets/AssetFile.h"
#include "game/data/AssetStore.h"
#include "game/data/ModelData.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace game {

namespace {

using Side = StreetProp::Side;

constexpr Side kSides[] = {Side::Both, Side::Left, Side::Right};

std::string Range(double lo, double hi, const char* units) {
    char text[96];
    std::snprintf(text, sizeof text, "from %g to %g%s%s", lo, hi, *units ? " " : "", units);
    return text;
}

std::optional<float> Number(AssetParser& in, const std::string& at, const nlohmann::json& j,
                            double lo, double hi, const char* units) {
    // The type test comes first because get<double>() throws on a string, for one. The range is
    // tested as a double, before the value is narrowed to float.
    if (!j.is_number() || !(j.get<double>() >= lo && j.get<double>() <= hi)) {
        in.Problem(at, "is " + j.dump() + ": must be a number " + Range(lo, hi, units));
        return std::nullopt;
    }
    return j.get<float>();
}

// Two numbers within [lo, hi], the first not above the second.
bool Pair(AssetParser& in, const std::string& at, const nlohmann::json& j, double lo, double hi,
          const char* units, float& first, float& second) {
    if (!j.is_array() || j.size() != 2) {
        in.Problem(at, "must be two numbers, the least and the most");
        return false;
    }
    // Both ends are read before either is judged, so two bad numbers give two problems.
    const auto a = Number(in, at + "[0]", j[0], lo, hi, units);
    const auto b = Number(in, at + "[1]", j[1], lo, hi, units);
    if (!a || !b) {
        return false;
    }
    // Equal ends are allowed: [7, 7] pins the value, while [10, 7] is reported.
    if (*a > *b) {
        in.Problem(at, "is " + j.dump() + ": the least comes first");
        return false;
    }
    // Written only once everything has passed, so a bad pair leaves both defaults and never half
    // of a new range.
    first = *a;
    second = *b;
    return true;
}

std::optional<StreetProp> ReadRow(AssetParser& in, const std::string& at, const nlohmann::json& j) {
    if (!j.is_object()) {
        in.Problem(at, "must be a row of props: {\"models\": [\"bench\"], \"spacing\": 20, ...}");
        return std::nullopt;
    }
    StreetProp row;
    // Goes by the keys the row has, not the ones expected, which is how a misspelt key gets
    // reported.
    for (const auto& [key, value] : j.items()) {
        const std::string field = at + "." + key;
        if (key == "models") {
            if (!value.is_array() || value.empty()) {
                in.Problem(field, "must be a list of one or more model names");
                continue;
            }
            // A bad entry is skipped without losing the rest: ["bench", 5, "bin"] reports
            // models[1] and keeps the other two if both are known.
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string entry = field + "[" + std::to_string(i) + "]";
                if (!value[i].is_string() || value[i].get<std::string>().empty()) {
                    in.Problem(entry, "must be a model's name");
                    continue;
                }
                const std::string name = value[i].get<std::string>();
                const ModelData* model = ModelData::Get(name);
                if (!model) {
                    in.Problem(entry, "refers to '" + name + "', which is not in " +
                                          ModelData::kFolder + "/");
                    continue;
                }
                // The two lists grow together, so an index means the same model in both.
                row.model_names.push_back(name);
                row.models.push_back(model);
            }
        } else if (key == "spacing") {
            // A rejected value falls back to what the row already holds: a spacing of 0 is
            // reported and stays 20.
            row.spacing =
                Number(in, field, value, StreetProp::kMinSpacing, StreetProp::kMaxSpacing, "units")
                    .value_or(row.spacing);
        } else if (key == "stagger") {
            row.stagger = Number(in, field, value, 0.0, 0.5, "spacings").value_or(row.stagger);
        } else if (key == "chance") {
            row.chance = Number(in, field, value, 0.0, 1.0, "(chance)").value_or(row.chance);
        } else if (key == "side") {
            bool found = false;
            for (const Side s : kSides) {
                // Compared against SideName, so the accepted spellings live in one place. A value
                // that isn't a string matches nothing and is reported below.
                if (value.is_string() && value.get<std::string>() == StreetProp::SideName(s)) {
                    row.side = s;
                    found = true;
                }
            }
            if (!found) {
                in.Problem(field, "is " + value.dump() + ", not a side (both, left, right)");
            }
        } else if (key == "distance") {
            Pair(in, field, value, StreetProp::kNearest, StreetProp::kFarthest,
                 "units from the road's middle", row.distance_min, row.distance_max);
        } else if (key == "scale") {
            Pair(in, field, value, StreetProp::kMinScale, StreetProp::kMaxScale, "times",
                 row.scale_min, row.scale_max);
        } else if (key == "turn") {
            row.turn = Number(in, field, value, 0.0, 180.0, "degrees").value_or(row.turn);
        } else if (key == "mirror") {
            if (!value.is_boolean()) {
                in.Problem(field, "must be true or false");
            } else {
                row.mirror = value.get<bool>();
            }
        } else {
            in.Problem(field, "is not a field of a row of props (models, spacing, stagger, chance, "
                              "side, distance, scale, turn, mirror)");
        }
    }
    // Missing keys never come up in the loop above, so the required ones are checked here. A row
    // without spacing is reported but still kept, at the default.
    if (!j.contains("models")) {
        in.Problem(at + ".models", "is required but missing");
    }
    if (!j.contains("spacing")) {
        in.Problem(at + ".spacing", "is required but missing");
    }
    // Also reached when models was given but none of its entries could be used.
    if (row.models.empty()) {
        return std::nullopt;
    }
    return row;
}

} // namespace

std::string_view StreetProp::SideName(Side side) {
    switch (side) {
    case Side::Both:
        return "both";
    case Side::Left:
        return "left";
    case Side::Right:
        return "right";
    }
    return "both";
}

std::vector<StreetProp> StreetProp::ReadList(AssetParser& in, const char* field) {
    std::vector<StreetProp> out;
    // An absent list is no problem and gives no rows. It has to be turned away before at(), which
    // throws on a missing key.
    if (!in.Has(field)) {
        return out;
    }
    const nlohmann::json& list = in.file().root().at(field);
    if (!list.is_array()) {
        in.Problem(field, "must be a list of rows of props");
        return out;
    }
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // The path uses the entry's place in the file, not in `out`, so it stays right after an
        // earlier row was dropped.
        if (auto row = ReadRow(in, std::string(field) + "[" + std::to_string(i) + "]", list[i])) {
            out.push_back(std::move(*row));
        }
    }
    return out;
}

} // namespace game
