#pragma once

#include "game/data/FieldTable.h"

#include <string>

namespace game {

// The designer's reference of every authored field of every design asset
// class, printed from the classes' field tables, so it cannot drift from what
// the loader reads.
class AssetDocs {
public:
    static std::string Markdown();

    // One asset class's table of fields, under a heading naming its folder.
    template <typename T>
    static void Section(std::string& out, const char* title, const char* what);
};

template <typename T>
void AssetDocs::Section(std::string& out, const char* title, const char* what) {
    out += "\n## " + std::string(title) + " (`content/assets/" + T::kFolder + "/`)\n\n";
    out += std::string(what) + "\n\n";
    out += "| field | type | default | range | names | what |\n|---|---|---|---|---|---|\n";
    for (const FieldInfo& f : T::Fields().Info()) {
        const NameKind names = f.names == NameKind::Asset ? NameKind::None : f.names;
        out += "| `" + f.name + "` | " + f.type + " | " +
               (f.required ? std::string("required") : "`" + f.default_value + "`") + " | " +
               f.range + " | " + std::string(NameKindText(names)) + " | " + f.doc + " |\n";
    }
}

} // namespace game
