/*
 * Turns folders of JSON design files into the fields that typed assets are parsed from, and
 * gathers what is wrong with them in one list. A read goes from ParseFolder to EachMerged, which
 * lays each file over its base and hands the result to a callback as an AssetParser. The parser's
 * readers report a malformed value and carry on with a default. The root, problems, key lines and
 * cache hooks are process-wide and have no lock; the root being read is per thread. Clear and
 * Reload reach the typed caches through the hooks.
 */
#include "game/data/AssetStore.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFile.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "game/data/TheData.h"

#include <algorithm>
#include <map>

namespace game {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "content/assets";
    return root;
}

// The root of the folder being read, while one is (reads nest: a reference
// may read the folder it points into).
const std::filesystem::path*& ReadingRoot() {
    // Points at a path owned by ParseFolder's caller, so it is valid only while that call runs;
    // null outside a read.
    thread_local const std::filesystem::path* root = nullptr;
    return root;
}

// Each file's keys and their lines, as last read, so that a problem found
// after reading (a rule of the campaign, a name no code knows) names the line.
std::map<std::string, std::map<std::string, int>>& KeyLines() {
    // Keyed by the file's path string, then by top-level key. Clear leaves these entries alone;
    // reading a file again replaces its own.
    static std::map<std::string, std::map<std::string, int>> lines;
    return lines;
}

std::vector<AssetProblem>& ProblemList() {
    static std::vector<AssetProblem> problems;
    return problems;
}

} // namespace

std::string AssetProblem::Text() const {
    std::string text = file;
    // The line given with the problem wins. With 0, the key lines of the last read are searched,
    // so a problem raised after parsing can still name one.
    const int at = line > 0 ? line : AssetStore::LineOf(file, field);
    if (at > 0) {
        text += ":" + std::to_string(at);
    }
    if (!field.empty()) {
        text += ": field '" + field + "'";
    }
    return text + ": " + message;
}

void AssetStore::SetRoot(std::filesystem::path root) {
    // Drops nothing already loaded: the caches key each folder by root and folder together, so
    // assets of the old root stay until Clear.
    RootPath() = std::move(root);
}

const std::filesystem::path& AssetStore::Root() {
    return RootPath();
}

const std::filesystem::path& AssetStore::ReferenceRoot() {
    const std::filesystem::path* reading = ReadingRoot();
    return reading ? *reading : RootPath();
}

int AssetStore::LineOf(const std::string& file, const std::string& field) {
    if (field.empty()) {
        return 0;
    }
    const auto it = KeyLines().find(file);
    if (it == KeyLines().end()) {
        return 0;
    }
    // Only top-level keys have lines, so the field is cut at its first bracket or dot:
    // "parts[3].size" is looked up as "parts". With neither, find_first_of gives npos and substr
    // keeps the whole name.
    const auto key = it->second.find(field.substr(0, field.find_first_of("[.")));
    return key == it->second.end() ? 0 : key->second;
}

const std::vector<AssetProblem>& AssetStore::Problems() {
    return ProblemList();
}

void AssetStore::Report(AssetProblem problem) {
    // Must come before the push, which moves the problem's strings away.
    engine::Services::Log().Write("Asset problem: " + problem.Text());
    ProblemList().push_back(std::move(problem));
}

void AssetStore::Clear() {
    // Empties the current caches, so pointers into their assets dangle from here on. Assets that a
    // Reload set aside are not touched.
    for (const auto& hooks : Hooks()) {
        hooks.clear();
    }
    ProblemList().clear();
    // The registered global data is one of the assets just dropped.
    TheData::Forget();
}

std::vector<AssetStore::CacheHooks>& AssetStore::Hooks() {
    static std::vector<CacheHooks> hooks;
    return hooks;
}

void AssetStore::OnClear(CacheHooks hooks) {
    // Each asset class's cache registers once, on its first use, so a class nobody has asked for
    // has no hooks yet.
    Hooks().push_back(std::move(hooks));
}

std::vector<AssetProblem> AssetStore::Reload(const std::function<void()>& load) {
    for (const auto& hooks : Hooks()) {
        // Stashing overwrites the previous stash, and this is where the assets replaced by the
        // last good reload are freed.
        hooks.stash();
    }
    // The old problems are set aside so that the list holds only what `load` reports. The clear
    // after the move is needed because a moved-from vector has no promised contents.
    std::vector<AssetProblem> kept = std::move(ProblemList());
    ProblemList().clear();
    load();
    std::vector<AssetProblem> found = std::move(ProblemList());
    // A single problem is enough to reject the whole reload. When there is none, the old problems
    // go, since they belong to the replaced assets.
    if (found.empty()) {
        ProblemList().clear();
        return found;
    }
    // The new assets are dropped with the cache they filled.
    for (const auto& hooks : Hooks()) {
        // A class first used during `load` registered after the stash loop, so its stash is empty:
        // it goes back to an empty cache and is read again when next asked for.
        hooks.restore();
    }
    ProblemList() = std::move(kept);
    return found;
}

namespace {

// `name`'s fields over those of the asset its `base` names, and so on down:
// a variant says only what differs from what it is based on.
nlohmann::json WithBase(const std::string& name,
                        std::map<std::string, const engine::AssetFile*>& files,
                        std::vector<std::string>& chain, const std::string& folder) {
    // `name` must be in `files`, or at() throws. EachMerged passes names it has just entered, and
    // the recursion below checks first.
    const engine::AssetFile& file = *files.at(name);
    nlohmann::json own = file.root();
    const auto base = own.find("base");
    if (base == own.end()) {
        return own;
    }
    // Stays empty when the base is unusable, so the asset then keeps just its own fields.
    nlohmann::json merged = nlohmann::json::object();
    const std::string file_name = file.path().string();
    if (!base->is_string()) {
        AssetStore::Report(
            {file_name, "base", "must be the name of another asset", file.LineOf("base")});
    } else {
        const std::string base_name = base->get<std::string>();
        // `chain` holds the names from the asset being merged down to this one. If a is based on b
        // and b on a, the chain is {a, b} when b's base is looked at, and a is found in it.
        // Without this test the recursion would not end.
        if (std::find(chain.begin(), chain.end(), base_name) != chain.end()) {
            AssetStore::Report({file_name, "base", "'" + base_name + "' leads back to this asset",
                                file.LineOf("base")});
        } else if (!files.contains(base_name)) {
            AssetStore::Report({file_name, "base",
                                "refers to '" + base_name + "', which is not in " + folder + "/",
                                file.LineOf("base")});
        } else {
            chain.push_back(base_name);
            merged = WithBase(base_name, files, chain, folder);
            chain.pop_back();
        }
    }
    // Removed so that Known does not report it as a stray field.
    own.erase("base");
    for (auto& [key, value] : own.items()) {
        // Values are replaced whole, not merged inside: a base's {"size": {"w": 1, "h": 2}} under
        // {"size": {"w": 3}} leaves size with w alone.
        merged[key] = value;
    }
    return merged;
}

} // namespace

void AssetStore::ParseFolder(const std::filesystem::path& root, const std::string& folder,
                             const std::function<void(AssetParser&, const std::string&)>& each) {
    std::vector<engine::AssetError> errors;
    auto files = engine::LoadAssetFolder(root, folder, errors);
    for (const auto& e : errors) {
        // The engine says "file: problem"; the problem alone goes with the file.
        Report({e.file(), e.field(), std::string(e.what()).substr(e.file().size() + 2)});
    }
    // Reads nest when a callback resolves a reference into a folder not yet loaded, so the outer
    // root is saved, not assumed null.
    const std::filesystem::path* outer = ReadingRoot();
    ReadingRoot() = &root;
    // A destructor puts the outer root back even when a callback throws.
    struct Restore {
        const std::filesystem::path* outer;
        ~Restore() { ReadingRoot() = outer; }
    } restore{outer};
    EachMerged(files, folder, each);
}

void AssetStore::EachMerged(const std::vector<engine::AssetFile>& files, const std::string& folder,
                            const std::function<void(AssetParser&, const std::string&)>& each) {
    // Filled completely before any merge, because a base may sort after the asset that names it.
    // The pointers refer into `files`.
    std::map<std::string, const engine::AssetFile*> by_name;
    for (const auto& f : files) {
        by_name.emplace(f.name(), &f);
        KeyLines()[f.path().string()] = f.keyLines();
    }
    for (const auto& f : files) {
        std::vector<std::string> chain{f.name()};
        // Lines are those of the file itself; a field taken from the base has none here.
        const engine::AssetFile merged(f.path(), WithBase(f.name(), by_name, chain, folder),
                                       f.keyLines());
        // The parser holds a reference to `merged`, which lives for one turn of the loop, so
        // `each` must not keep the parser.
        AssetParser parser(merged);
        each(parser, merged.name());
    }
}

// ---------------------------------------------------------------------------

bool AssetParser::Has(const char* field) const {
    return file_.Has(field);
}

std::vector<std::string> AssetParser::NameList(const char* field) {
    std::vector<std::string> out;
    if (!file_.Has(field)) {
        return out;
    }
    const auto& list = file_.root().at(field);
    if (!list.is_array()) {
        Problem(field, "must be a list of asset names");
        return out;
    }
    // A bad entry still adds a "", so positions match the file: ["a", 7, "c"] gives "a", "", "c"
    // and a problem at index [1].
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = std::string(field) + "[" + std::to_string(i) + "]";
        const auto& entry = list[i];
        if (entry.is_null() || (entry.is_string() && entry.get<std::string>().empty())) {
            Problem(at, "is empty");
            out.emplace_back();
        } else if (!entry.is_string()) {
            Problem(at, "must be an asset name");
            out.emplace_back();
        } else {
            out.push_back(entry.get<std::string>());
        }
    }
    return out;
}

void AssetParser::Problem(const std::string& field, const std::string& message) {
    AssetStore::Report({file_.path().string(), field, message, file_.LineOf(field)});
}

template <typename F>
auto AssetParser::Guard(const char* field, F&& read, decltype(read()) fallback) {
    // Only AssetError becomes a reported problem and the fallback; other exceptions pass through.
    try {
        return read();
    } catch (const engine::AssetError& e) {
        // The engine's text is "file: field 'x': problem"; keep the problem.
        const std::string text = e.what();
        // For "a.json: field 'x': must be a number" the cut falls after the last "': ", leaving
        // "must be a number". Text without that mark is reported whole.
        const auto cut = text.rfind("': ");
        Problem(field, cut == std::string::npos ? text : text.substr(cut + 3));
        return fallback;
    }
}

std::string AssetParser::Text(const char* field, const std::string& fallback) {
    return Guard(
        field, [&] { return file_.String(field, fallback); }, fallback);
}

std::string AssetParser::RequiredText(const char* field) {
    // Only absence is reported here; a field given as "" passes and comes back empty.
    if (!file_.Has(field)) {
        Problem(field, "is required but missing");
        return {};
    }
    return Text(field);
}

int32_t AssetParser::Int(const char* field, int32_t fallback) {
    return Guard(
        field, [&] { return file_.Int(field, fallback); }, fallback);
}

float AssetParser::Float(const char* field, float fallback) {
    return Guard(
        field, [&] { return file_.Float(field, fallback); }, fallback);
}

bool AssetParser::Bool(const char* field, bool fallback) {
    return Guard(
        field, [&] { return file_.Bool(field, fallback); }, fallback);
}

std::vector<int32_t> AssetParser::Ints(const char* field) {
    // If the engine's reader throws, the whole list comes back empty, unlike Colours, which fills
    // in for single bad entries.
    return Guard(
        field, [&] { return file_.IntsOr(field); }, std::vector<int32_t>{});
}

std::vector<float> AssetParser::Floats(const char* field) {
    return Guard(
        field, [&] { return file_.FloatsOr(field); }, std::vector<float>{});
}

namespace {

constexpr const char* kColourForm = "must be red, green, blue: three whole numbers from 0 to 255";

bool ReadColour(const nlohmann::json& j, std::array<int32_t, 3>& out) {
    if (!j.is_array() || j.size() != 3) {
        return false;
    }
    std::array<int32_t, 3> read{};
    for (size_t i = 0; i < 3; ++i) {
        // Compared as 64-bit, since narrowing first could bring a huge number back into range:
        // 4294967296 would become 0. A 12.0 is refused too, as it is not stored as an integer.
        if (!j[i].is_number_integer() || j[i].get<int64_t>() < 0 || j[i].get<int64_t>() > 255) {
            return false;
        }
        read[i] = j[i].get<int32_t>();
    }
    // Written only once all three parts pass, so on failure the caller's default is left whole.
    out = read;
    return true;
}

} // namespace

std::array<int32_t, 3> AssetParser::Colour(const char* field,
                                           const std::array<int32_t, 3>& fallback) {
    std::array<int32_t, 3> out = fallback;
    if (file_.Has(field) && !ReadColour(file_.root().at(field), out)) {
        Problem(field, kColourForm);
    }
    return out;
}

std::vector<std::array<int32_t, 3>> AssetParser::Colours(const char* field) {
    std::vector<std::array<int32_t, 3>> out;
    if (!file_.Has(field)) {
        return out;
    }
    const auto& list = file_.root().at(field);
    if (!list.is_array()) {
        Problem(field, "must be a list of colours");
        return out;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // Mid grey stands in for a malformed entry, so later colours keep their index.
        std::array<int32_t, 3> c{128, 128, 128};
        if (!ReadColour(list[i], c)) {
            Problem(std::string(field) + "[" + std::to_string(i) + "]", kColourForm);
        }
        out.push_back(c);
    }
    return out;
}

std::vector<std::string> AssetParser::Texts(const char* field) {
    return Guard(
        field, [&] { return file_.StringsOr(field); }, std::vector<std::string>{});
}

AbilityType AssetParser::Ability(const char* field) {
    const std::string name = RequiredText(field);
    // Returns without a second report: RequiredText has already reported a missing field.
    if (name.empty()) {
        return AbilityType::None;
    }
    const auto type = AbilityTypeFromName(name);
    if (!type) {
        Problem(field, "'" + name + "' is not an ability type");
        return AbilityType::None;
    }
    return *type;
}

AbilityType AssetParser::AbilityOr(const char* field, AbilityType fallback) {
    const std::string name = Text(field);
    // An absent name gives the fallback silently; an unknown one below gives it with a report.
    if (name.empty()) {
        return fallback;
    }
    const auto type = AbilityTypeFromName(name);
    if (!type) {
        Problem(field, "'" + name + "' is not an ability type");
        return fallback;
    }
    return *type;
}

CameraAngle AssetParser::Camera(const char* field, CameraAngle fallback) {
    const std::string name = Text(field);
    if (name.empty()) {
        return fallback;
    }
    const auto angle = CameraAngleFromName(name);
    if (!angle) {
        Problem(field, "'" + name + "' is not a camera angle");
        return fallback;
    }
    return *angle;
}

void AssetParser::Known(std::initializer_list<const char*> known) {
    Known(std::vector<std::string>(known.begin(), known.end()));
}

void AssetParser::Known(const std::vector<std::string>& known) {
    // Checks top-level keys only, after the merge, so a stray field in a base is also reported for
    // each asset built on it.
    for (const auto& [key, value] : file_.root().items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Problem(key, "is not a field of this kind of asset");
        }
    }
}

} // namespace game
