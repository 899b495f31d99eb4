// libFuzzer target for the design-asset loader: a designer's files (or a
// stray one dropped among them) are outside input too. The bytes are split at
// each zero byte into up to three files of one folder, so that a file may
// name another as its base; each is read as JSON within the loader's bounds
// and parsed as every kind of design asset. Anything must be read or refused
// with a message, without a crash, a hang or a runaway allocation, and what
// is read must keep to the field tables' ranges.
#include "engine/assets/AssetFile.h"
#include "engine/assets/JsonText.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/FieldTable.h"
#include "game/data/FurnishingData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"
#include "game/data/StreetProp.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

template <typename T> void ParseAs(const std::vector<engine::AssetFile>& files) {
    const auto assets = game::AssetStore::ParseFiles<T>(files, "Fuzz");
    if (assets.size() != files.size()) {
        Fail("a file read as JSON was not parsed");
    }
    for (const auto& p : game::AssetStore::Problems()) {
        if (p.message.empty()) {
            Fail("a problem without a message");
        }
    }
}

// A street's rows of props, read as a street's file reads them (the street
// itself lives a layer up, with the run's scenes).
struct PropRows {
    std::vector<game::StreetProp> props;

    static const game::FieldTable<PropRows>& Fields() {
        static const auto table =
            game::FieldTable<PropRows>().Add("props", &PropRows::props, "rows of props");
        return table;
    }
    static void Parse(game::AssetParser& in, PropRows& out) { Fields().Parse(in, out); }
};

void CheckRows(const PropRows& r) {
    using P = game::StreetProp;
    for (const P& row : r.props) {
        if (row.models.empty() || row.models.size() != row.model_names.size()) {
            Fail("a row of props without a model was kept");
        }
        for (const game::ModelData* m : row.models) {
            if (!m) {
                Fail("a row of props kept a model it could not find");
            }
        }
        if (!(row.spacing >= P::kMinSpacing && row.spacing <= P::kMaxSpacing) ||
            !(row.distance_min >= P::kNearest && row.distance_min <= row.distance_max &&
              row.distance_max <= P::kFarthest) ||
            !(row.scale_min >= P::kMinScale && row.scale_min <= row.scale_max &&
              row.scale_max <= P::kMaxScale) ||
            !(row.chance >= 0.0f && row.chance <= 1.0f) ||
            !(row.stagger >= 0.0f && row.stagger <= 0.5f) ||
            !(row.turn >= 0.0f && row.turn <= 180.0f)) {
            Fail("a row of props outside its ranges was kept");
        }
    }
}

void CheckModel(const game::ModelData& m) {
    for (const game::ModelPart* p : m.AllParts()) {
        for (int i = 0; i < 3; ++i) {
            if (!(p->size[i] >= 0.001f && p->size[i] <= game::ModelPart::kMaxSize) ||
                !(std::abs(p->offset[i]) <= game::ModelPart::kMaxOffset) ||
                !(std::abs(p->rotation[i]) <= 360.0f)) {
                Fail("a model part outside its ranges was kept");
            }
        }
        for (const int32_t c : p->colour) {
            if (c < 0 || c > 255) {
                Fail("a colour channel outside 0 to 255 was kept");
            }
        }
    }
    if (!std::isfinite(m.Height())) {
        Fail("a model's height is not finite");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Problems and folders from the last input go; references resolve into
    // a folder that is not there, which is itself a reported problem.
    game::AssetStore::Clear();
    game::AssetStore::SetRoot("/nonexistent-fuzz-assets");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<engine::AssetFile> files;
    size_t start = 0;
    const char* names[] = {"a", "b", "c"};
    for (const char* name : names) {
        if (start > bytes.size()) {
            break;
        }
        const size_t end = std::min(bytes.find('\0', start), bytes.size());
        std::string error;
        auto parsed = engine::JsonText::Parse(bytes.substr(start, end - start), error);
        if (!parsed) {
            if (error.empty()) {
                Fail("a refusal without a message");
            }
        } else if (parsed->value.is_object()) {
            files.emplace_back(std::string(name) + ".json", std::move(parsed->value),
                               std::move(parsed->key_lines));
        }
        start = end + 1;
    }
    ParseAs<game::LevelData>(files);
    ParseAs<game::LocationData>(files);
    ParseAs<game::AbilityData>(files);
    ParseAs<game::ShopData>(files);
    ParseAs<game::GameData>(files);
    ParseAs<game::GlobalData>(files);
    ParseAs<game::FurnishingData>(files);
    for (const auto& m : game::AssetStore::ParseFiles<game::ModelData>(files, "Fuzz")) {
        CheckModel(*m);
    }
    for (const auto& r : game::AssetStore::ParseFiles<PropRows>(files, "Fuzz")) {
        CheckRows(*r);
    }
    for (const auto& l : game::AssetStore::ParseFiles<game::LevelData>(files, "Fuzz")) {
        if (!(l->win_distance >= 10.0f && l->win_distance <= 100000.0f) ||
            !(l->truck_probability >= 0.0f && l->truck_probability <= 1.0f) || l->difficulty < 0 ||
            l->difficulty > 5) {
            Fail("a level's value outside its range was kept");
        }
    }
    return 0;
}
