#pragma once

#include "game/data/AbilityType.h"
#include "game/data/AssetStore.h"
#include "game/data/CameraAngle.h"
#include "game/data/IconStroke.h"
#include "game/data/ModelPart.h"
#include "game/data/NameKind.h"
#include "game/data/StreetProp.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// How one authored field is written, beyond its name and type.
struct FieldSpec {
    bool required = false;
    NameKind names = NameKind::None; // what the text (or each text of a list) names
    // The values a number (or each number of a list) may take, and what they
    // count: a value outside is refused with the range, and the default kept.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    const char* units = "";

    bool Bounded() const { return std::isfinite(min) || std::isfinite(max); }
    // "from 0 to 1", "at least 0 cash", "at most 5"
    std::string RangeText() const;
};

// One authored field as a designer, the content check and the documentation
// see it.
struct FieldInfo {
    std::string name;
    std::string type;          // in words: "text", "number", "list of Levels assets", ...
    std::string default_value; // as JSON; empty for a required field
    bool required = false;
    NameKind names = NameKind::None;
    std::string doc;
    std::string range; // "from 0 to 1 (chance)"; empty when any value goes
};

// A name that an asset's field holds, and where: "bubbles[2]".
struct HeldName {
    std::string field;
    std::string name;
    NameKind kind = NameKind::None;
};

// The authored fields of one asset class, each declared once: the loader
// reads them from here, the content check learns from here which fields name
// a template, scene, sound or sprite, and the documentation is printed from
// here. The C++ member's initialiser is the field's default.
//
//   static const FieldTable<ShopData> table = FieldTable<ShopData>()
//       .Add("cost", &ShopData::cost, "price in cash")
//       .Add("icon", &ShopData::icon, "its picture", {.names = NameKind::Sprite});
template <typename T> class FieldTable {
public:
    template <typename M>
    FieldTable&& Add(const char* name, M T::*member, const char* doc, FieldSpec spec = {}) &&;

    // Reads every field into `out`, which starts at its defaults; reports
    // fields the table does not know, required ones that are missing and
    // values of the wrong type or naming no asset.
    void Parse(AssetParser& in, T& out) const;

    // Every non-empty name `asset` holds in a field that names something.
    std::vector<HeldName> Names(const T& asset) const;

    const std::vector<FieldInfo>& Info() const { return info_; }

private:
    template <typename M> static std::string TypeText();
    // Whether `value` may be used: finite (a float read from 1e39 is not) and
    // within the field's range.
    static bool InRange(const FieldSpec& spec, double value) {
        return std::isfinite(value) && value >= spec.min && value <= spec.max;
    }
    template <typename M> static std::string DefaultText(const M& value);
    static std::string Quoted(const std::string& text);

    std::vector<FieldInfo> info_;
    std::vector<std::function<void(AssetParser&, T&)>> readers_;
    std::vector<std::function<void(const T&, std::vector<HeldName>&)>> holders_;
};

// ---------------------------------------------------------------------------

inline std::string FieldSpec::RangeText() const {
    const auto number = [](double v) {
        if (v == std::floor(v) && std::abs(v) < 1e15) {
            return std::to_string(static_cast<long long>(v)); // 100000000, not 1e+08
        }
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        return std::string(text, end);
    };
    const std::string unit = *units ? std::string(" ") + units : "";
    if (std::isfinite(min) && std::isfinite(max)) {
        return "from " + number(min) + " to " + number(max) + unit;
    }
    if (std::isfinite(min)) {
        return "at least " + number(min) + unit;
    }
    if (std::isfinite(max)) {
        return "at most " + number(max) + unit;
    }
    return "a finite number" + unit;
}

namespace field_detail {

template <typename M> struct AssetRef : std::false_type {};
template <typename U> struct AssetRef<const U*> : std::true_type { using Target = U; };
template <typename M> struct AssetRefs : std::false_type {};
template <typename U> struct AssetRefs<std::vector<const U*>> : std::true_type {
    using Target = U;
};

} // namespace field_detail

template <typename T> template <typename M> std::string FieldTable<T>::TypeText() {
    if constexpr (std::is_same_v<M, std::string>) {
        return "text";
    } else if constexpr (std::is_same_v<M, bool>) {
        return "true or false";
    } else if constexpr (std::is_same_v<M, int32_t>) {
        return "whole number";
    } else if constexpr (std::is_same_v<M, float>) {
        return "number";
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
        return "list of texts";
    } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
        return "list of whole numbers";
    } else if constexpr (std::is_same_v<M, std::vector<float>>) {
        return "list of numbers";
    } else if constexpr (std::is_same_v<M, AbilityType>) {
        return "ability type";
    } else if constexpr (std::is_same_v<M, CameraAngle>) {
        return "camera angle";
    } else if constexpr (std::is_same_v<M, std::vector<ModelPart>>) {
        return "list of parts";
    } else if constexpr (std::is_same_v<M, std::vector<IconStroke>>) {
        return "list of strokes";
    } else if constexpr (std::is_same_v<M, std::vector<StreetProp>>) {
        return "list of rows of props";
    } else if constexpr (std::is_same_v<M, std::array<int32_t, 3>>) {
        return "colour";
    } else if constexpr (std::is_same_v<M, std::vector<std::array<int32_t, 3>>>) {
        return "list of colours";
    } else if constexpr (field_detail::AssetRef<M>::value) {
        return std::string(field_detail::AssetRef<M>::Target::kFolder) + " asset";
    } else {
        static_assert(field_detail::AssetRefs<M>::value,
                      "a field type the asset loader cannot read");
        return std::string("list of ") + field_detail::AssetRefs<M>::Target::kFolder + " assets";
    }
}

template <typename T> template <typename M> std::string FieldTable<T>::DefaultText(const M& value) {
    if constexpr (std::is_same_v<M, std::string>) {
        return Quoted(value);
    } else if constexpr (std::is_same_v<M, float>) {
        // The shortest text that reads back as the same float: 1.8, not 1.7999999523.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::string(text, end);
    } else if constexpr (std::is_same_v<M, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<M, int32_t>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<M, AbilityType>) {
        return Quoted(AbilityTypeName(value));
    } else if constexpr (std::is_same_v<M, CameraAngle>) {
        return Quoted(std::string(CameraAngleName(value)));
    } else if constexpr (field_detail::AssetRef<M>::value) {
        return "none";
    } else if constexpr (field_detail::AssetRefs<M>::value ||
                         std::is_same_v<M, std::vector<ModelPart>> ||
                         std::is_same_v<M, std::vector<IconStroke>> ||
                         std::is_same_v<M, std::vector<StreetProp>>) {
        return "[]";
    } else {
        std::string out = "[";
        for (const auto& v : value) {
            out += (out.size() > 1 ? "," : "") + DefaultText(v);
        }
        return out + "]";
    }
}

template <typename T> std::string FieldTable<T>::Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

template <typename T>
template <typename M>
FieldTable<T>&& FieldTable<T>::Add(const char* name, M T::*member, const char* doc,
                                   FieldSpec spec) && {
    if constexpr (field_detail::AssetRef<M>::value || field_detail::AssetRefs<M>::value) {
        spec.names = NameKind::Asset;
    }
    const T defaults{};
    info_.push_back({name, TypeText<M>(), spec.required ? "" : DefaultText(defaults.*member),
                     spec.required, spec.names, doc, spec.Bounded() ? spec.RangeText() : ""});

    readers_.push_back([name, member, spec](AssetParser& in, T& out) {
        if (spec.required && !in.Has(name)) {
            in.Problem(name, "is required but missing");
            return;
        }
        M& value = out.*member;
        if constexpr (std::is_same_v<M, std::string>) {
            value = in.Text(name, value);
        } else if constexpr (std::is_same_v<M, bool>) {
            value = in.Bool(name, value);
        } else if constexpr (std::is_same_v<M, int32_t>) {
            value = in.Int(name, value);
        } else if constexpr (std::is_same_v<M, float>) {
            value = in.Float(name, value);
        } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
            value = in.Texts(name);
        } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
            value = in.Ints(name);
        } else if constexpr (std::is_same_v<M, std::vector<float>>) {
            value = in.Floats(name);
        } else if constexpr (std::is_same_v<M, AbilityType>) {
            value = in.AbilityOr(name, value);
        } else if constexpr (std::is_same_v<M, CameraAngle>) {
            value = in.Camera(name, value);
        } else if constexpr (std::is_same_v<M, std::vector<ModelPart>>) {
            value = ModelPart::ReadList(in, name);
        } else if constexpr (std::is_same_v<M, std::vector<IconStroke>>) {
            value = IconStroke::ReadList(in, name);
        } else if constexpr (std::is_same_v<M, std::vector<StreetProp>>) {
            value = StreetProp::ReadList(in, name);
        } else if constexpr (std::is_same_v<M, std::array<int32_t, 3>>) {
            value = in.Colour(name, value);
        } else if constexpr (std::is_same_v<M, std::vector<std::array<int32_t, 3>>>) {
            value = in.Colours(name);
        } else if constexpr (field_detail::AssetRef<M>::value) {
            value = in.Ref<typename field_detail::AssetRef<M>::Target>(name);
        } else {
            value = in.Refs<typename field_detail::AssetRefs<M>::Target>(name);
        }
        if constexpr (std::is_same_v<M, int32_t> || std::is_same_v<M, float>) {
            if (!InRange(spec, static_cast<double>(value))) {
                in.Problem(name, "is " + DefaultText(value) + ": must be " + spec.RangeText());
                value = T{}.*member;
            }
        } else if constexpr (std::is_same_v<M, std::vector<int32_t>> ||
                             std::is_same_v<M, std::vector<float>>) {
            for (size_t i = 0; i < value.size(); ++i) {
                if (!InRange(spec, static_cast<double>(value[i]))) {
                    in.Problem(std::string(name) + "[" + std::to_string(i) + "]",
                               "is " + DefaultText(value[i]) + ": must be " + spec.RangeText());
                    value = T{}.*member;
                    break;
                }
            }
        }
    });

    if (spec.names != NameKind::None && spec.names != NameKind::Asset) {
        if constexpr (std::is_same_v<M, std::string>) {
            holders_.push_back([name, member, kind = spec.names](const T& asset, auto& out) {
                if (!(asset.*member).empty()) {
                    out.push_back({name, asset.*member, kind});
                }
            });
        } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
            holders_.push_back([name, member, kind = spec.names](const T& asset, auto& out) {
                const auto& list = asset.*member;
                for (size_t i = 0; i < list.size(); ++i) {
                    if (!list[i].empty()) {
                        out.push_back(
                            {std::string(name) + "[" + std::to_string(i) + "]", list[i], kind});
                    }
                }
            });
        }
    }
    return std::move(*this);
}

template <typename T> void FieldTable<T>::Parse(AssetParser& in, T& out) const {
    std::vector<std::string> known;
    known.reserve(info_.size());
    for (const auto& f : info_) {
        known.push_back(f.name);
    }
    in.Known(known);
    for (const auto& read : readers_) {
        read(in, out);
    }
}

template <typename T> std::vector<HeldName> FieldTable<T>::Names(const T& asset) const {
    std::vector<HeldName> out;
    for (const auto& hold : holders_) {
        hold(asset, out);
    }
    return out;
}

} // namespace game
