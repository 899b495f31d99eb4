#include "content/DesignReload.h"

#include "content/ContentRegistry.h"
#include "content/checks/NameCheck.h"
#include "content/tuning/TemplateTuning.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Text.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/FurnishingData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"
#include "game/puzzles/ThePuzzleLevel.h"

#include <algorithm>
#include <string>

namespace content {

namespace {

using game::AssetStore;

void LoadCatalogues() {
    game::LevelData::Load(game::LevelData::kFolder);
    game::LocationData::Load(game::LocationData::kFolder);
    game::AbilityData::Load(game::AbilityData::kFolder);
    game::ShopData::Load(game::ShopData::kFolder);
}

// The level and location a scene change carries, by id, so they can be found
// again among the reloaded assets.
struct Slots {
    std::string run_level, run_location, puzzle_level, puzzle_location;

    static std::string Id(const game::LevelData* l) { return l ? l->level_id : ""; }
    static std::string Id(const game::LocationData* l) { return l ? l->location_id : ""; }

    static Slots Take() {
        return {Id(game::TheLevel::level_to_load), Id(game::TheLevel::location_to_load),
                Id(game::ThePuzzleLevel::level_to_load),
                Id(game::ThePuzzleLevel::location_to_load)};
    }
    void Restore() const {
        game::TheLevel::level_to_load = game::LevelData::Get(run_level);
        game::TheLevel::location_to_load = game::LocationData::Get(run_location);
        game::ThePuzzleLevel::level_to_load = game::LevelData::Get(puzzle_level);
        game::ThePuzzleLevel::location_to_load = game::LocationData::Get(puzzle_location);
    }
};

} // namespace

std::vector<game::AssetProblem> DesignReload::Run(engine::World& world) {
    const Slots slots = Slots::Take();
    auto problems = AssetStore::Reload([&world] {
        LoadCatalogues();
        AssetStore::Folder<game::GameData>(game::GameData::kFolder);
        AssetStore::Folder<game::GlobalData>(game::GlobalData::kFolder);
        AssetStore::Folder<game::ModelData>(game::ModelData::kFolder);
        AssetStore::Folder<game::FurnishingData>(game::FurnishingData::kFolder);
        TemplateTuning::LoadAll();
        // A name the game lacks (a misspelt scene, or a template a variant
        // spawns) refuses the files like any other fault, before anything
        // would try to build it.
        for (auto& p : NameCheck::Unknown(world)) {
            AssetStore::Report(std::move(p));
        }
    });
    // The catalogues point into whichever assets the store kept.
    LoadCatalogues();
    if (!problems.empty()) {
        return problems;
    }
    slots.Restore();
    // A new tuning file is a new template; registering again replaces the
    // rest with the same.
    RegisterAll(world);
    if (world.HasScene(world.activeSceneName())) {
        world.LoadScene(world.activeSceneName());
    }
    return problems;
}

void DesignReload::Report(engine::World& world, const std::vector<game::AssetProblem>& problems) {
    if (engine::GameObject* old = world.Find(kReportName)) {
        world.Destroy(old);
    }
    constexpr size_t kShown = 10;
    constexpr float kLine = 64.0f;
    engine::GameObject* canvas = UiKit::Canvas(world, kReportName, 10000);
    const size_t shown = std::min(problems.size(), kShown);
    const float height = kLine * static_cast<float>(shown + 2);
    engine::GameObject* panel = UiKit::Node(world, canvas, "Panel", {0.5f, 1.0f},
                                            {UiKit::kWidth, height}, {0.0f, -height / 2.0f});
    UiKit::Picture(world, panel, "Shade", "", {0.5f, 0.5f}, {UiKit::kWidth, height}, {0.0f, 0.0f},
                   {0.1f, 0.0f, 0.0f, 0.85f});
    const auto line = [&](size_t row, const std::string& text, engine::Vec4 colour) {
        engine::Text* label = UiKit::Label(
            world, panel, "Line", text, 30, {0.5f, 1.0f}, {UiKit::kWidth - 40.0f, kLine},
            {0.0f, -kLine * (static_cast<float>(row) + 0.5f)}, colour);
        label->alignment = engine::Text::Alignment::MiddleLeft;
    };
    line(0,
         "Reload refused: " + std::to_string(problems.size()) +
             (problems.size() == 1 ? " problem" : " problems") + "; the game keeps what it had",
         UiKit::kGold);
    for (size_t i = 0; i < shown; ++i) {
        // The path from the content folder on says where; the start of it
        // only says where the tree lies.
        std::string text = problems[i].Text();
        if (const auto at = text.find("assets/"); at != std::string::npos) {
            text = text.substr(at + 7);
        }
        line(i + 1, text, {1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (problems.size() > shown) {
        line(shown + 1, "... and " + std::to_string(problems.size() - shown) + " more",
             {1.0f, 1.0f, 1.0f, 1.0f});
    }
    world.Destroy(canvas, kReportSeconds);
}

} // namespace content
