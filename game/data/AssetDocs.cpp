#include "game/data/AssetDocs.h"

#include "game/data/AbilityData.h"
#include "game/data/FieldTable.h"
#include "game/data/GameData.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ShopData.h"

namespace game {

namespace {

template <typename T> void Section(std::string& out, const char* title, const char* what) {
    out += "\n## " + std::string(title) + " (`content/assets/" + T::kFolder + "/`)\n\n";
    out += std::string(what) + "\n\n";
    out += "| field | type | default | names | what |\n|---|---|---|---|---|\n";
    for (const FieldInfo& f : T::Fields().Info()) {
        out += "| `" + f.name + "` | " + f.type + " | " +
               (f.required ? std::string("required") : "`" + f.default_value + "`") + " | " +
               std::string(NameKindText(f.names == NameKind::Asset ? NameKind::None : f.names)) +
               " | " + f.doc + " |\n";
    }
}

} // namespace

std::string AssetDocs::Markdown() {
    std::string out = "# Design asset fields\n\n"
                      "Printed by `contentcheck --fields` from the field tables the loader reads; "
                      "do not edit by hand.\n"
                      "A field left out takes its default; a required one left out is reported. "
                      "A field that names a template, scene, sound or sprite is checked by "
                      "`contentcheck` against what the game registers.\n";
    Section<LevelData>(out, "Levels", "One file per level.");
    Section<LocationData>(out, "Locations", "One file per place on the map.");
    Section<AbilityData>(out, "Abilities", "One file per ability type.");
    Section<ShopData>(out, "Shop items", "One file per thing the shop sells.");
    Section<GameData>(out, "Run set-up", "The templates and sounds a run uses, by name.");
    Section<GlobalData>(out, "Global", "Exactly one file, `GlobalData.json`.");
    return out;
}

} // namespace game
