/*
 * Turns the JSON list of parts in an asset into ModelPart values. ReadList hands each element to
 * ReadPart, which goes through its keys and leaves the vectors to ReadVec3. A bad value is
 * reported under its path, such as parts[2].size, and reading goes on with the default, so one run
 * can report several mistakes.
 */
#include "game/data/ModelPart.h"

#include "engine/assets/AssetFile.h"
#include "game/data/AssetStore.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using Shape = ModelPart::Shape;

// The shapes an asset may name. A new shape needs an entry here as well as a case in ShapeName, or
// ReadPart will not match it.
constexpr Shape kShapes[] = {Shape::Box,      Shape::Sphere, Shape::Capsule,
                             Shape::Cylinder, Shape::Plane,  Shape::Prism};

std::string ShapeList() {
    std::string out;
    for (const Shape s : kShapes) {
        out += (out.empty() ? "" : ", ") + std::string(ModelPart::ShapeName(s));
    }
    return out;
}

// Reads three numbers, each within [lo, hi]; reports and keeps `value` otherwise.
std::string Number(double v) {
    char text[32];
    // %g drops trailing zeros, so a limit reads as 1000 or 0.001 in a message.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

void ReadVec3(AssetParser& in, const std::string& at, const nlohmann::json& j, double lo, double hi,
              const char* units, engine::Vec3& value) {
    if (!j.is_array() || j.size() != 3) {
        in.Problem(at, "must be a list of three numbers (x, y, z)");
        return;
    }
    // Filled as a copy and stored only once all three numbers pass: [5, 6, "x"] leaves `value`
    // untouched rather than half changed.
    engine::Vec3 read = value;
    for (size_t i = 0; i < 3; ++i) {
        if (!j[i].is_number()) {
            in.Problem(at, "must be a list of three numbers (x, y, z)");
            return;
        }
        const double v = j[i].get<double>();
        // NaN would slip past both comparisons, hence the finite test. The range is checked as a
        // double, before narrowing to float.
        if (!std::isfinite(v) || v < lo || v > hi) {
            in.Problem(at, "is " + j.dump() + ": each must be from " + Number(lo) + " to " +
                               Number(hi) + " " + units);
            return;
        }
        read[static_cast<int>(i)] = static_cast<float>(v);
    }
    value = read;
}

ModelPart ReadPart(AssetParser& in, const std::string& at, const nlohmann::json& j) {
    ModelPart part;
    if (!j.is_object()) {
        in.Problem(at, "must be a part: {\"shape\": \"box\", \"size\": [x, y, z], ...}");
        // Returns early with a default part, so a non-object gets one report and not a second for
        // its missing shape.
        return part;
    }
    for (const auto& [key, value] : j.items()) {
        const std::string field = at + "." + key;
        if (key == "name") {
            if (!value.is_string() || value.get<std::string>().empty()) {
                in.Problem(field, "must be a name");
            } else {
                part.name = value.get<std::string>();
            }
        } else if (key == "shape") {
            bool found = false;
            for (const Shape s : kShapes) {
                // The type test must come first, since get throws when the value is not a string.
                if (value.is_string() && value.get<std::string>() == ModelPart::ShapeName(s)) {
                    part.shape = s;
                    found = true;
                }
            }
            if (!found) {
                in.Problem(field, "is " + value.dump() + ", not a shape (" + ShapeList() + ")");
            }
        } else if (key == "size") {
            // A part flat to nothing would not show: the least is a hair.
            ReadVec3(in, field, value, 0.001, ModelPart::kMaxSize, "units", part.size);
        } else if (key == "offset") {
            ReadVec3(in, field, value, -ModelPart::kMaxOffset, ModelPart::kMaxOffset, "units",
                     part.offset);
        } else if (key == "rotation") {
            ReadVec3(in, field, value, -360.0, 360.0, "degrees", part.rotation);
        } else if (key == "colour") {
            // `ok` ends the loop at the first bad entry. Values are compared as 64-bit, so
            // 4294967296 is refused instead of wrapping to 0; 128.0 is refused too, as it is not
            // an integer in JSON.
            bool ok = value.is_array() && value.size() == 3;
            for (size_t i = 0; ok && i < 3; ++i) {
                ok = value[i].is_number_integer() && value[i].get<int64_t>() >= 0 &&
                     value[i].get<int64_t>() <= 255;
            }
            if (!ok) {
                in.Problem(field, "must be red, green, blue, each a whole number from 0 to 255");
            } else {
                for (size_t i = 0; i < 3; ++i) {
                    part.colour[i] = value[i].get<int32_t>();
                }
            }
        } else if (key == "alpha") {
            // The range test is negated as a whole so that NaN, which fails every comparison, is
            // refused.
            if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1.0)) {
                in.Problem(field, "must be a number from 0 (clear) to 1 (solid)");
            } else {
                part.alpha = value.get<float>();
            }
        } else {
            // Unknown keys are reported so that a misspelt one does not quietly leave its default
            // in place.
            in.Problem(field, "is not a field of a part (name, shape, size, offset, rotation, "
                              "colour, alpha)");
        }
    }
    // Asks whether the key is there, not whether it was valid: a wrong shape was already reported
    // above and keeps the default box.
    if (!j.contains("shape")) {
        in.Problem(at + ".shape", "is required but missing (" + ShapeList() + ")");
    }
    return part;
}

} // namespace

std::string_view ModelPart::ShapeName(Shape shape) {
    switch (shape) {
    case Shape::Box:
        return "box";
    case Shape::Sphere:
        return "sphere";
    case Shape::Capsule:
        return "capsule";
    case Shape::Cylinder:
        return "cylinder";
    case Shape::Plane:
        return "plane";
    case Shape::Prism:
        return "prism";
    }
    // Reached only by a value outside the enumerators.
    return "box";
}

std::vector<ModelPart> ModelPart::ReadList(AssetParser& in, const char* field) {
    std::vector<ModelPart> out;
    // An absent field gives an empty list without a report. Testing first also matters because
    // `at` throws on a missing key.
    if (!in.Has(field)) {
        return out;
    }
    const nlohmann::json& list = in.file().root().at(field);
    if (!list.is_array()) {
        in.Problem(field, "must be a list of parts");
        return out;
    }
    out.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // A faulty element still adds a part, so positions in the result match the indexes in the
        // messages.
        out.push_back(ReadPart(in, std::string(field) + "[" + std::to_string(i) + "]", list[i]));
    }
    return out;
}

} // namespace game
