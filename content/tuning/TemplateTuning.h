#pragma once

#include "content/ContentFolder.h"
#include "engine/core/World.h"
#include "game/data/AssetStore.h"
#include "game/data/ContentCheck.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace content {

// The tuning of the templates content builds, read from the JSON beside the
// design assets (content/assets/<Folder>/<template>.json). A file with a
// `base` key takes the fields it does not give from the file it names, so a
// variant (a faster officer, a heavier car) is a small file and no code.
class TemplateTuning {
public:
    // Where the tuning folders live: the assets of the content in use.
    static std::filesystem::path Root() { return ContentFolder::Current() / "assets"; }

    // The tuning of the template `name`, or T's defaults when it has no file.
    template <typename T> static const T& For(const std::string& name) {
        if (const T* t = game::AssetStore::FindAt<T>(Root(), name)) {
            return *t;
        }
        static const T defaults{};
        return defaults;
    }

    // The templates T's folder tunes, one a file, in file-name order.
    template <typename T> static const std::vector<std::string>& Names() {
        return game::AssetStore::NamesAt<T>(Root(), T::kFolder);
    }

    // Every template T's folder makes: the built-in ones, even when their file
    // is missing (they then take T's defaults), then one for each further file.
    template <typename T>
    static std::vector<std::string> NamesWith(std::initializer_list<const char*> built_in) {
        std::vector<std::string> names(built_in.begin(), built_in.end());
        for (const std::string& n : Names<T>()) {
            if (std::find(names.begin(), names.end(), n) == names.end()) {
                names.push_back(n);
            }
        }
        return names;
    }

    // Registers a template for each of `names`, built by `build(world, name,
    // tuning)`. The tuning is looked up when the template is made, not now, so
    // a reload of the files reaches the next one made.
    template <typename T, typename Build>
    static void RegisterEach(engine::World& world, const std::vector<std::string>& names,
                             Build build) {
        for (const std::string& name : names) {
            world.RegisterTemplate(
                name, [name, build](engine::World& w) { return build(w, name, For<T>(name)); });
        }
    }
    // The same for the built-in templates of T's folder and one for each
    // further file.
    template <typename T, typename Build>
    static void RegisterEach(engine::World& world, std::initializer_list<const char*> built_in,
                             Build build) {
        RegisterEach<T>(world, NamesWith<T>(built_in), build);
    }

    // The template a tuning field names, when the world has it; else
    // `fallback`, the one the game spawns without tuning. The check of the
    // content reports such a name with its file and field; the run still
    // spawns what it always did rather than nothing.
    static std::string Registered(const engine::World& world, const std::string& name,
                                  const std::string& fallback) {
        return name.empty() || world.HasTemplate(name) ? name : fallback;
    }

    // Whether a tuning file makes a template of this name (a new file in a
    // folder of templates is one), registered or not yet.
    static bool MakesTemplate(const std::string& name);

    // Reads every tuning folder, so their problems are reported now.
    static void LoadAll();

    // Every name of a template, scene, sound or sprite that a tuning file holds
    // and `known` does not know, with file and field.
    static std::vector<game::AssetProblem> CheckNames(const game::NameLookup& known);

    // The reference of every tuning field, as the design assets' is printed.
    static std::string FieldsMarkdown();
};

} // namespace content
