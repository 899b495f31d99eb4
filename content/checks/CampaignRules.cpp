/*
 * Checks a whole campaign for faults that show up only between files, and returns each as a
 * problem with file, field and message. Campaign::Loaded gathers pointers from the asset store,
 * and Check runs the campaign rules over them one after another; a test can pass a campaign built
 * in memory instead. The rules share no state and change nothing, so their order affects just the
 * order of the report. Opening and Hardening walk the locations by required player level, while
 * the others take the lists as they come. RequiredFiles stands apart: it looks at a folder on
 * disk.
 */
#include "content/checks/CampaignRules.h"

#include "content/scenes/HeistKinds.h"
#include "content/scenes/MansionSceneBuilder.h"
#include "content/scenes/MapSceneBuilder.h"
#include "content/scenes/RunEnvironment.h"
#include "content/scenes/RunSceneBuilder.h"
#include "content/templates/VehicleTemplates.h"
#include "content/tuning/HeroTuning.h"
#include "content/tuning/VehicleTuning.h"
#include "game/data/AbilityData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"
#include "game/meta/MapLayout.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace content {

using game::AssetProblem;
using game::AssetStore;
using game::LevelData;
using game::LocationData;

namespace {

// The file an asset was read from, for the message; its id when it was not
// read from the store (a campaign built in memory).
template <typename T> std::string FileOf(const T* asset, const std::string& id) {
    // Names and assets are parallel lists, so the index of one finds the other. The match is by
    // pointer, not by id, so two assets with the same id still lead to their own files.
    const auto& all = AssetStore::Folder<T>(T::kFolder);
    const auto& names = AssetStore::Names<T>(T::kFolder);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == asset) {
            return (AssetStore::Root() / T::kFolder / (names[i] + ".json")).string();
        }
    }
    return std::string(T::kFolder) + "/" + id;
}

std::string Id(const LocationData* l) {
    return l->location_id;
}

// Drops null entries, so the rules that walk this list use its locations without checking them.
std::vector<const LocationData*> InOpeningOrder(const CampaignRules::Campaign& c) {
    std::vector<const LocationData*> out;
    for (const LocationData* l : c.locations) {
        if (l) {
            out.push_back(l);
        }
    }
    // Stable, so locations that need the same player level keep their catalogue order and the
    // report comes out the same from run to run.
    std::stable_sort(out.begin(), out.end(), [](const LocationData* a, const LocationData* b) {
        return a->player_level_required < b->player_level_required;
    });
    return out;
}

// Rounds to three significant digits for messages: 0.41667 reads 0.417 and 1250 reads 1.25e+03.
// Hardening compares the unrounded values, so two numbers that print alike may still differ.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
}

} // namespace

// Copies the lists of pointers, not the assets, which stay with the store. Take a fresh Campaign
// after a reload rather than keeping an old one.
CampaignRules::Campaign CampaignRules::Campaign::Loaded() {
    Campaign c;
    c.global = game::GlobalData::Asset();
    c.locations = AssetStore::Folder<LocationData>(LocationData::kFolder);
    c.levels = AssetStore::Folder<LevelData>(LevelData::kFolder);
    c.abilities = AssetStore::Folder<game::AbilityData>(game::AbilityData::kFolder);
    c.shop = AssetStore::Folder<game::ShopData>(game::ShopData::kFolder);
    return c;
}

std::vector<AssetProblem> CampaignRules::Check(const Campaign& c) {
    std::vector<AssetProblem> out;
    // A new rule that takes a Campaign has to be added to this list to be run. RequiredFiles needs
    // a root folder instead, so its caller runs it separately.
    for (auto rule :
         {&Opening, &Hardening, &OneHomePerLevel, &AbilitiesOffered, &Heists, &MapPlaces}) {
        for (auto& p : rule(c)) {
            out.push_back(std::move(p));
        }
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::Opening(const Campaign& c) {
    std::vector<AssetProblem> out;
    if (!c.global) {
        return out; // the missing GlobalData is reported as a missing file
    }
    // Running total of the stars a player holds who has won everything so far, starting with the
    // introduction. A null level counts as no stars.
    int32_t stars = 0;
    for (const LevelData* level : c.global->intro_levels) {
        stars += level ? level->star_reward : 0;
    }
    const auto order = InOpeningOrder(c);
    for (size_t i = 0; i < order.size(); ++i) {
        const LocationData* l = order[i];
        // At this point the total covers the introduction and the locations earlier in the order,
        // but none of this location's own levels, which cannot help to open it.
        const int32_t reached = c.global->GetTargetLevel(stars);
        if (reached < l->player_level_required) {
            out.push_back({FileOf(l, Id(l)), "player_level_required",
                           "is " + std::to_string(l->player_level_required) + ", but the " +
                               std::to_string(stars) +
                               " stars of the introduction and of every location that opens "
                               "before it reach only player level " +
                               std::to_string(reached) + ": it can never open"});
        }
        // Must be worked out before the loop below adds the whole location. With 3 stars so far
        // and levels worth 2 and 4, first is 5 and stars ends at 9: the next location must need a
        // player level that 5 stars do not reach, and that 9 do. A location with no levels, or a
        // null first one, adds nothing here.
        const int32_t first =
            stars + (l->levels.empty() || !l->levels.front() ? 0 : l->levels.front()->star_reward);
        for (const LevelData* level : l->levels) {
            stars += level ? level->star_reward : 0;
        }
        if (i + 1 < order.size() &&
            c.global->GetTargetLevel(first) >= order[i + 1]->player_level_required) {
            const LocationData* next = order[i + 1];
            out.push_back({FileOf(next, Id(next)), "player_level_required",
                           "is " + std::to_string(next->player_level_required) +
                               ", which the stars reach as soon as the first level of " + Id(l) +
                               " is won: it would open before the place before it is under way"});
        }
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::Hardening(const Campaign& c) {
    struct Mean {
        double officers = 0, cars = 0, distance = 0;
    };
    // Averages over the levels that are present; null ones are left out of the divisor. A level
    // with cars off still counts, as zero: one level at 3 and one without cars average 1.5. With
    // no levels at all the means stay 0, since nothing is divided.
    const auto mean = [](const LocationData& l) {
        Mean m;
        int n = 0;
        for (const LevelData* level : l.levels) {
            if (!level) {
                continue;
            }
            m.officers += level->run_spawn_speed + level->run_spawn_speed_inc;
            m.cars += level->car_on ? level->car_spawn_speed + level->car_spawn_speed_inc : 0.0;
            m.distance += level->win_distance;
            ++n;
        }
        if (n > 0) {
            m.officers /= n;
            m.cars /= n;
            m.distance /= n;
        }
        return m;
    };
    std::vector<AssetProblem> out;
    const auto order = InOpeningOrder(c);
    // Starts at 1 because each location is held against its neighbour in the order. If either of
    // the two has an empty level list, the pair is skipped and there is no average to compare.
    for (size_t i = 1; i < order.size(); ++i) {
        const LocationData* before = order[i - 1];
        const LocationData* l = order[i];
        if (l->levels.empty() || before->levels.empty()) {
            continue;
        }
        if (l->player_level_required == before->player_level_required) {
            out.push_back({FileOf(l, Id(l)), "player_level_required",
                           "is the same as " + Id(before) +
                               "'s: locations open one after another, at rising player levels"});
        }
        const Mean a = mean(*before);
        const Mean b = mean(*l);
        std::string easier;
        // Collects the measures that fail to rise, so one problem lists them together. Equal
        // counts as failing: officers at 4 after 4 gives "officers 4 against 4", while 4.5 after 4
        // adds nothing.
        const auto compare = [&](const char* what, double then, double now, const char* unit) {
            if (now <= then) {
                easier += (easier.empty() ? "" : ", ") + std::string(what) + " " + Number(now) +
                          unit + " against " + Number(then);
            }
        };
        compare("officers", a.officers, b.officers, "");
        compare("cars", a.cars, b.cars, "");
        compare("win_distance", a.distance, b.distance, "");
        if (!easier.empty()) {
            out.push_back({FileOf(l, Id(l)), "levels",
                           "are no harder on average than those of " + Id(before) +
                               ", which opens before it (" + easier +
                               "): each location's chase is harder than the one before"});
        }
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::OneHomePerLevel(const Campaign& c) {
    std::vector<AssetProblem> out;
    // Maps each level to the first place that claimed it, keyed by pointer. The introduction is
    // entered first, so when a location shares one of its levels, the problem lands on the
    // location's file.
    std::map<const LevelData*, std::string> home;
    if (c.global) {
        for (const LevelData* level : c.global->intro_levels) {
            if (level) {
                home.emplace(level, "the introduction");
            }
        }
    }
    for (const LocationData* l : c.locations) {
        if (!l) {
            continue;
        }
        for (size_t i = 0; i < l->levels.size(); ++i) {
            const LevelData* level = l->levels[i];
            if (!level) {
                continue;
            }
            // emplace leaves an existing entry alone, so a third claimant is still told of the
            // first owner. A level listed twice in one location is caught too, with that location
            // named as the other home.
            const auto [it, fresh] = home.emplace(level, Id(l));
            if (!fresh) {
                out.push_back(
                    {FileOf(l, Id(l)), "levels[" + std::to_string(i) + "]",
                     "'" + level->level_id + "' is also a level of " + it->second +
                         "; a level belongs to one place, or its progress would be shared"});
            }
        }
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::AbilitiesOffered(const Campaign& c) {
    // Gathers pointers from levels and shop items alike. A null may slip in, which does no harm,
    // because the loop over abilities passes over nulls before it looks here.
    std::set<const game::AbilityData*> offered;
    for (const LevelData* level : c.levels) {
        if (level) {
            offered.insert(level->ability_choices.begin(), level->ability_choices.end());
            offered.insert(level->level_abilities.begin(), level->level_abilities.end());
        }
    }
    for (const game::ShopData* item : c.shop) {
        if (item) {
            offered.insert(item->ability);
        }
    }
    std::vector<AssetProblem> out;
    for (const game::AbilityData* a : c.abilities) {
        if (a && !offered.contains(a)) {
            out.push_back({FileOf(a, a->title), "",
                           "is offered nowhere: no level's ability_choices or level_abilities "
                           "and no shop item's ability names it, so no player can have it"});
        }
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::Heists(const Campaign& c) {
    // The list of known scenes, built once and used in the message for a scene that is not among
    // them.
    std::string kinds;
    for (const HeistKinds::Kind& k : HeistKinds::All()) {
        kinds += (kinds.empty() ? "" : ", ") + std::string(k.scene);
    }
    std::vector<AssetProblem> out;
    for (const LevelData* level : c.levels) {
        if (!level) {
            continue;
        }
        const std::string file = FileOf(level, level->level_id);
        // Without a heist scene there is nothing to take a setting, so a filled puzzle_param is
        // itself the problem, and the remaining checks do not apply.
        if (level->scene_puzzle.empty()) {
            if (!level->puzzle_param.empty()) {
                out.push_back({file, "puzzle_param",
                               "is '" + level->puzzle_param +
                                   "', but the level has no scene_puzzle for it to set up"});
            }
            continue;
        }
        // An unknown kind ends the checks for this level, as there is no list of settings to hold
        // puzzle_param against.
        const HeistKinds::Kind* kind = HeistKinds::Find(level->scene_puzzle);
        if (!kind) {
            out.push_back({file, "scene_puzzle",
                           "'" + level->scene_puzzle + "' is not a heist (" + kinds + ")"});
            continue;
        }
        // An empty setting is accepted for any kind; a filled one must match an entry of the
        // kind's list exactly.
        if (level->puzzle_param.empty() ||
            std::count(kind->params.begin(), kind->params.end(), level->puzzle_param) > 0) {
            continue;
        }
        std::string takes;
        for (const std::string& p : kind->params) {
            takes += (takes.empty() ? "" : ", ") + p;
        }
        out.push_back({file, "puzzle_param",
                       "'" + level->puzzle_param + "' is not a setting of " + kind->scene +
                           (takes.empty() ? ", which takes none" : " (" + takes + ")")});
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::MapPlaces(const Campaign& c) {
    std::vector<AssetProblem> out;
    // Lets an overlap, which names locations by id, be traced back to a file. If two locations
    // share an id, the first one stays.
    std::map<std::string, const LocationData*> by_id;
    for (const LocationData* l : c.locations) {
        if (!l) {
            continue;
        }
        by_id.emplace(Id(l), l);
        if (!l->model) {
            out.push_back(
                {FileOf(l, Id(l)), "model", "is missing: the map would show it as a generic town"});
        }
    }
    // The second location of an overlapping pair carries the problem. When its id is not among the
    // locations, the message falls back to the locations folder.
    for (const auto& o : game::MapLayout::Overlaps(c.locations)) {
        const auto it = by_id.find(o.second);
        const std::string file =
            it == by_id.end() ? std::string(LocationData::kFolder) : FileOf(it->second, o.second);
        out.push_back({file, "map_position", o.message});
    }
    return out;
}

std::vector<AssetProblem> CampaignRules::RequiredFiles(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // Builds paths relative to the content root; root is joined on when the file is looked up.
    const auto model = [](const char* name) {
        return fs::path(game::ModelData::kFolder) / (std::string(name) + ".json");
    };
    const auto ride = [](const char* name) {
        return fs::path(VehicleTuning::kFolder) / (std::string(name) + ".json");
    };
    // What code asks for by name: without these the game runs on defaults no
    // designer chose, or shows nothing where a place or a ride should be.
    const fs::path required[] = {
        fs::path(HeroTuning::kFolder) / "Hero.json",
        fs::path(game::GameData::kFolder) / (std::string(RunSceneBuilder::kGameData) + ".json"),
        model(MapSceneBuilder::kShopModel),
        model(MapSceneBuilder::kMansionModel),
        model(MapSceneBuilder::kGenericModel),
        model(MapSceneBuilder::kTreeModel),
        model(MansionSceneBuilder::kRoomModel),
        ride(VehicleTemplates::kScooter),
        ride(VehicleTemplates::kFancyCar),
    };
    std::vector<AssetProblem> out;
    for (const auto& rel : required) {
        // With an error code the lookup returns false instead of throwing, so a path that cannot
        // be examined is reported as missing and the loop goes on.
        std::error_code ec;
        if (!fs::is_regular_file(root / rel, ec)) {
            out.push_back({(root / rel).string(), "",
                           "is missing: the game reads it by this name, and without it runs on "
                           "defaults that no designer chose"});
        }
    }
    // The trial streets are the city's street with levels of their own.
    if (!RunEnvironment::Find(RunSceneBuilder::kName)) {
        out.push_back({(root / RunEnvironment::kFolder).string(), "",
                       "has no street whose scene is " + std::string(RunSceneBuilder::kName) +
                           ": the trial runs are built on it"});
    }
    return out;
}

} // namespace content
