#pragma once

#include "game/data/AbilityType.h"
#include "game/data/CameraAngle.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AssetFile;
}

namespace game {

class AssetParser;

// A problem found in a design asset: which file, which field, what is wrong.
struct AssetProblem {
    std::string file;
    std::string field; // empty when the whole file is at fault
    std::string message;
    int line = 0; // where in the file the field is given; 0 when not known

    std::string Text() const; // "file:12: field 'x': message", without ":12" when not known
};

// The process-wide store of design assets. Each folder under the root is read
// from disk once, the first time anything asks for it, and its assets then
// live until the process ends, so a catalogue reloaded by a later scene, and
// every reference between assets, points at the very same objects.
//
// References are by asset name (the file name without ".json") into the
// folder where assets of that class live. What cannot be read or resolved is
// reported (in Problems(), and on the debug log) and left at its default: a
// broken asset never stops the game.
class AssetStore {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Every asset of `folder`, as T, in file-name order.
    template <typename T> static const std::vector<const T*>& Folder(const std::string& folder);
    // Folder(T::kFolder)'s asset called `name`, or null.
    template <typename T> static const T* Find(const std::string& name);
    // The asset names of Folder(folder), in the same order.
    template <typename T> static const std::vector<std::string>& Names(const std::string& folder);

    // The same, for a folder under another root than Root(): the content
    // layer's template tuning lives beside the design assets wherever they are.
    template <typename T>
    static const std::vector<const T*>& FolderAt(const std::filesystem::path& root,
                                                 const std::string& folder);
    template <typename T>
    static const std::vector<std::string>& NamesAt(const std::filesystem::path& root,
                                                   const std::string& folder);
    template <typename T>
    static const T* FindAt(const std::filesystem::path& root, const std::string& name);
    // Where a name one asset gives for another is looked up: under the root of
    // the folder being read, so a tuning beside other content refers to that
    // content's models, not to whatever Root() is; Root() outside a read.
    static const std::filesystem::path& ReferenceRoot();

    // Files already read, parsed as T the way a folder's are (each over the
    // file its `base` names), in their order: for tools and the loader's fuzzing.
    template <typename T>
    static std::vector<std::unique_ptr<T>> ParseFiles(const std::vector<engine::AssetFile>& files,
                                                      const std::string& folder);

    static const std::vector<AssetProblem>& Problems();
    // The line of `file` where `field` (or the key it lies under) was given
    // when the file was last read; 0 when it was not.
    static int LineOf(const std::string& file, const std::string& field);
    static void Report(AssetProblem problem);

    // Drops every asset (so every catalogue must be reloaded) and every
    // problem: for tests and tools that switch roots.
    static void Clear();

    // Reads everything afresh from disk: drops every asset, runs `load` (which
    // asks for every folder the game uses) and keeps the result when it loads
    // without a problem. Otherwise the assets loaded before stay in use, as
    // do their problems, and the new problems are returned. The assets
    // replaced by a good reload stay alive until the next reload, so pointers
    // into them held until the scene restarts do not dangle.
    static std::vector<AssetProblem> Reload(const std::function<void()>& load);

private:
    template <typename T> struct LoadedFolder {
        std::vector<std::unique_ptr<T>> owned;
        std::vector<const T*> assets;
        std::vector<std::string> names;
    };
    template <typename T> using FolderCache = std::map<std::string, LoadedFolder<T>>;
    template <typename T> static FolderCache<T>& Cache();
    template <typename T>
    static const LoadedFolder<T>& Get(const std::filesystem::path& root, const std::string& folder);
    // Hands each of a folder's files to `each`, in file-name order, with the
    // fields of the asset its `base` names under its own (and without the
    // `base` key). Kept out of the templates so that the many files that look
    // assets up do not each parse the JSON library's header.
    static void ParseFolder(const std::filesystem::path& root, const std::string& folder,
                            const std::function<void(AssetParser&, const std::string&)>& each);
    static void EachMerged(const std::vector<engine::AssetFile>& files, const std::string& folder,
                           const std::function<void(AssetParser&, const std::string&)>& each);

    // What each asset class's cache does on Clear and around a Reload.
    struct CacheHooks {
        std::function<void()> clear;   // forget the current assets
        std::function<void()> stash;   // set the current assets aside, keeping them alive
        std::function<void()> restore; // bring the stashed assets back
    };
    static void OnClear(CacheHooks hooks);
    static std::vector<CacheHooks>& Hooks();
};

// Reads one asset's fields. Each reader gives the field's default when the
// field is absent, and reports (and gives the default) when it is malformed,
// or absent but required.
class AssetParser {
public:
    explicit AssetParser(const engine::AssetFile& file) : file_(file) {}

    const engine::AssetFile& file() const { return file_; }
    bool Has(const char* field) const;

    std::string Text(const char* field, const std::string& fallback = {});
    std::string RequiredText(const char* field);
    int32_t Int(const char* field, int32_t fallback);
    float Float(const char* field, float fallback);
    bool Bool(const char* field, bool fallback);
    std::vector<int32_t> Ints(const char* field);
    std::vector<float> Floats(const char* field);
    // Red, green, blue, each a whole number from 0 to 255.
    std::array<int32_t, 3> Colour(const char* field, const std::array<int32_t, 3>& fallback);
    std::vector<std::array<int32_t, 3>> Colours(const char* field);
    std::vector<std::string> Texts(const char* field);
    AbilityType Ability(const char* field);
    // An ability type by name; `fallback` when absent.
    AbilityType AbilityOr(const char* field, AbilityType fallback);
    CameraAngle Camera(const char* field, CameraAngle fallback);

    // A reference by asset name; absent or "" is no reference.
    template <typename T> const T* Ref(const char* field);
    // A list of references; an empty entry stays in its place as null, and is
    // reported: a list in the design has no holes.
    template <typename T> std::vector<const T*> Refs(const char* field);

    // Reports every field of the file that is not among `known` (a typo
    // would otherwise silently leave a default).
    void Known(std::initializer_list<const char*> known);
    void Known(const std::vector<std::string>& known);

    void Problem(const std::string& field, const std::string& message);

private:
    template <typename T> const T* Resolve(const std::string& field, const std::string& name);
    // The names of a list of references; an entry that is none, or not a
    // name, is reported and given as "".
    std::vector<std::string> NameList(const char* field);
    template <typename F> auto Guard(const char* field, F&& read, decltype(read()) fallback);

    const engine::AssetFile& file_;
};

// ---------------------------------------------------------------------------

template <typename T> AssetStore::FolderCache<T>& AssetStore::Cache() {
    static FolderCache<T> cache;
    static FolderCache<T> stashed;
    static const bool registered = (OnClear({[] { cache.clear(); },
                                             [] {
                                                 stashed = std::move(cache);
                                                 cache.clear();
                                             },
                                             [] {
                                                 cache = std::move(stashed);
                                                 stashed.clear();
                                             }}),
                                    true);
    (void)registered;
    return cache;
}

template <typename T>
const AssetStore::LoadedFolder<T>& AssetStore::Get(const std::filesystem::path& root,
                                                   const std::string& folder) {
    auto& cache = Cache<T>();
    const std::string key = (root / folder).lexically_normal().string();
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    LoadedFolder<T> loaded;
    ParseFolder(root, folder, [&loaded](AssetParser& parser, const std::string& name) {
        auto asset = std::make_unique<T>();
        T::Parse(parser, *asset);
        loaded.assets.push_back(asset.get());
        loaded.names.push_back(name);
        loaded.owned.push_back(std::move(asset));
    });
    return cache.emplace(key, std::move(loaded)).first->second;
}

template <typename T>
std::vector<std::unique_ptr<T>> AssetStore::ParseFiles(const std::vector<engine::AssetFile>& files,
                                                       const std::string& folder) {
    std::vector<std::unique_ptr<T>> out;
    EachMerged(files, folder, [&out](AssetParser& parser, const std::string&) {
        auto asset = std::make_unique<T>();
        T::Parse(parser, *asset);
        out.push_back(std::move(asset));
    });
    return out;
}

template <typename T> const std::vector<const T*>& AssetStore::Folder(const std::string& folder) {
    return Get<T>(Root(), folder).assets;
}

template <typename T> const std::vector<std::string>& AssetStore::Names(const std::string& folder) {
    return Get<T>(Root(), folder).names;
}

template <typename T> const T* AssetStore::Find(const std::string& name) {
    return FindAt<T>(Root(), name);
}

template <typename T>
const std::vector<const T*>& AssetStore::FolderAt(const std::filesystem::path& root,
                                                  const std::string& folder) {
    return Get<T>(root, folder).assets;
}

template <typename T>
const std::vector<std::string>& AssetStore::NamesAt(const std::filesystem::path& root,
                                                    const std::string& folder) {
    return Get<T>(root, folder).names;
}

template <typename T>
const T* AssetStore::FindAt(const std::filesystem::path& root, const std::string& name) {
    const auto& f = Get<T>(root, T::kFolder);
    for (size_t i = 0; i < f.names.size(); ++i) {
        if (f.names[i] == name) {
            return f.assets[i];
        }
    }
    return nullptr;
}

template <typename T>
const T* AssetParser::Resolve(const std::string& field, const std::string& name) {
    const T* target = AssetStore::FindAt<T>(AssetStore::ReferenceRoot(), name);
    if (!target) {
        Problem(field, "refers to '" + name + "', which is not in " + T::kFolder + "/");
    }
    return target;
}

template <typename T> const T* AssetParser::Ref(const char* field) {
    const std::string name = Text(field);
    return name.empty() ? nullptr : Resolve<T>(field, name);
}

template <typename T> std::vector<const T*> AssetParser::Refs(const char* field) {
    std::vector<const T*> out;
    const auto names = NameList(field);
    for (size_t i = 0; i < names.size(); ++i) {
        out.push_back(
            names[i].empty()
                ? nullptr
                : Resolve<T>(std::string(field) + "[" + std::to_string(i) + "]", names[i]));
    }
    return out;
}

} // namespace game
