#include "game/data/AssetDocs.h"

#include "game/data/AbilityData.h"
#include "game/data/FieldTable.h"
#include "game/data/FurnishingData.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ModelData.h"
#include "game/data/ShopData.h"

namespace game {

std::string AssetDocs::Markdown() {
    std::string out =
        "# Design asset fields\n\n"
        "Printed by `contentcheck --fields` from the field tables the loader reads; "
        "do not edit by hand.\n"
        "A field left out takes its default; a required one left out is reported. "
        "A field that names a template, scene, sound or sprite is checked by "
        "`contentcheck` against what the game registers. Any asset may name another of its "
        "folder as its `base`: it then takes every field it does not give from that "
        "one.\n";
    Section<LevelData>(out, "Levels", "One file per level.");
    Section<LocationData>(out, "Locations", "One file per place on the map.");
    Section<AbilityData>(out, "Abilities", "One file per ability type.");
    Section<ShopData>(out, "Shop items", "One file per thing the shop sells.");
    Section<ModelData>(out, "Models",
                       "One file per model: the look of a place on the map, a furnishing, a "
                       "ride. A variant names its `base` and adds `more_parts`.");
    Section<FurnishingData>(out, "Furnishings",
                            "One file per thing the mansion shows once its item is bought.");
    Section<GameData>(out, "Run set-up", "The templates and sounds a run uses, by name.");
    Section<GlobalData>(out, "Global", "Exactly one file, `GlobalData.json`.");
    return out;
}

} // namespace game
