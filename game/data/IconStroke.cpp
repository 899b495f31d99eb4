/*
 * Turns a JSON list of strokes into IconStroke values, checking shape, point count, ranges and
 * colour by hand. ReadList walks the list and passes each element to ReadStroke, which settles the
 * shape first and then reads the other keys, using Number for the plain numbers. Faults are
 * reported through the parser and do not stop the reading, so one pass can show several; a stroke
 * with a fault is dropped and its neighbours are kept.
 */
#include "game/data/IconStroke.h"

#include "engine/assets/AssetFile.h"
#include "game/data/AssetStore.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

namespace game {

namespace {

using Shape = IconStroke::Shape;

// ReadStroke matches names against this list, so a shape missing from it cannot be read from an
// asset, even if ShapeName knows it.
constexpr Shape kShapes[] = {Shape::Box, Shape::Disc, Shape::Ring, Shape::Line, Shape::Triangle};

// A number within [lo, hi], or nothing (reported).
std::optional<float> Number(AssetParser& in, const std::string& at, const nlohmann::json& j,
                            double lo, double hi) {
    // The range test is written as a negation so that a NaN, which fails both comparisons, is
    // refused as well.
    if (!j.is_number() || !(j.get<double>() >= lo && j.get<double>() <= hi)) {
        char range[64];
        std::snprintf(range, sizeof range, "must be a number from %g to %g", lo, hi);
        in.Problem(at, range);
        return std::nullopt;
    }
    return j.get<float>();
}

std::optional<IconStroke> ReadStroke(AssetParser& in, const std::string& at,
                                     const nlohmann::json& j) {
    if (!j.is_object()) {
        in.Problem(at, "must be a stroke: {\"shape\": \"box\", \"points\": [x, y, x, y], ...}");
        return std::nullopt;
    }
    IconStroke stroke;
    bool ok = true;
    // The shape is looked up before the loop over keys because the number of points depends on it,
    // and nlohmann's default object iterates in sorted key order, which puts "points" ahead of
    // "shape".
    const auto shape = j.find("shape");
    bool named = false;
    for (const Shape s : kShapes) {
        if (shape != j.end() && shape->is_string() &&
            shape->get<std::string>() == IconStroke::ShapeName(s)) {
            stroke.shape = s;
            named = true;
        }
    }
    // Without a shape there is no point count to check against, so this fault ends the stroke at
    // once; the later ones only clear ok.
    if (!named) {
        in.Problem(at + ".shape", "must be one of box, disc, ring, line, triangle");
        return std::nullopt;
    }
    for (const auto& [key, value] : j.items()) {
        const std::string field = at + "." + key;
        if (key == "shape") {
            continue;
        }
        if (key == "points") {
            // Points are flat x, y pairs: a triangle needs 2 * 3 = 6 numbers, a disc 2 * 1 = 2.
            const std::size_t want = 2 * IconStroke::PointCount(stroke.shape);
            if (!value.is_array() || value.size() != want) {
                in.Problem(field, "must be " + std::to_string(want) +
                                      " numbers (x, y for each of "
                                      "its points) for a " +
                                      std::string(IconStroke::ShapeName(stroke.shape)));
                ok = false;
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                // A little past the square's edge may be meant (a shape cut
                // by it); far past is a slip.
                const auto v = Number(in, field, value[i], -1.0, 2.0);
                ok = ok && v.has_value();
                stroke.points.push_back(v.value_or(0.0f));
            }
        } else if (key == "size" || key == "inner") {
            const auto v = Number(in, field, value, 0.0, 1.0);
            ok = ok && v.has_value();
            (key == "size" ? stroke.size : stroke.inner) = v.value_or(0.0f);
        } else if (key == "alpha") {
            const auto v = Number(in, field, value, 0.0, 1.0);
            ok = ok && v.has_value();
            stroke.alpha = v.value_or(1.0f);
        } else if (key == "colour") {
            // The size is tested before any element is indexed, and the loop stops at the first
            // bad one. Values are compared as 64-bit, so 4294967296 is refused instead of being
            // narrowed to 0 first.
            bool good = value.is_array() && value.size() == 3;
            for (std::size_t i = 0; good && i < 3; ++i) {
                good = value[i].is_number_integer() && value[i].get<int64_t>() >= 0 &&
                       value[i].get<int64_t>() <= 255;
            }
            if (!good) {
                in.Problem(field, "must be red, green, blue, each a whole number from 0 to 255");
                ok = false;
            } else {
                for (std::size_t i = 0; i < 3; ++i) {
                    stroke.colour[i] = value[i].get<int32_t>();
                }
            }
        } else {
            in.Problem(field, "is not a field of a stroke (shape, points, size, inner, colour, "
                              "alpha)");
            ok = false;
        }
    }
    // A points list of the wrong length has already cleared ok, so testing ok here avoids
    // reporting it a second time as missing.
    if (stroke.points.empty() && ok) {
        in.Problem(at + ".points", "is required but missing");
        ok = false;
    }
    return ok ? std::optional(stroke) : std::nullopt;
}

} // namespace

std::string_view IconStroke::ShapeName(Shape shape) {
    switch (shape) {
    case Shape::Box:
        return "box";
    case Shape::Disc:
        return "disc";
    case Shape::Ring:
        return "ring";
    case Shape::Line:
        return "line";
    case Shape::Triangle:
        return "triangle";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "box";
}

std::size_t IconStroke::PointCount(Shape shape) {
    switch (shape) {
    case Shape::Disc:
    case Shape::Ring:
        return 1;
    case Shape::Box:
    case Shape::Line:
        return 2;
    case Shape::Triangle:
        return 3;
    }
    return 2;
}

std::vector<IconStroke> IconStroke::ReadList(AssetParser& in, const char* field) {
    std::vector<IconStroke> out;
    // An absent field is no fault and gives an empty list. The test must precede at(), which
    // throws on a missing key.
    if (!in.Has(field)) {
        return out;
    }
    const nlohmann::json& list = in.file().root().at(field);
    if (!list.is_array()) {
        in.Problem(field, "must be a list of strokes");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index in the message is the place in the asset's list, which can differ from the
        // place in the result once a stroke has been dropped.
        if (auto s = ReadStroke(in, std::string(field) + "[" + std::to_string(i) + "]", list[i])) {
            out.push_back(std::move(*s));
        }
    }
    return out;
}

} // namespace game
