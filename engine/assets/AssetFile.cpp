/*
 * Loads a folder of JSON files into AssetFile objects and turns their root fields into checked C++
 * values. The loader lists the folder, sorts the paths, then reads and parses each file, and only
 * a root that is an object becomes an asset. Later, a getter finds its field through Required or
 * Optional and hands the value to one of the Read helpers, which checks the JSON type before
 * converting. Bad fields surface as exceptions when they are read, while folder and parse problems
 * are gathered in a list during loading.
 */
#include "engine/assets/AssetFile.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

// The name is taken from path_, not from the parameter, which has been moved from by then. This
// relies on path_ being declared before name_ in the class. Only the last extension goes:
// "orc.v2.json" gives "orc.v2".
AssetFile::AssetFile(std::filesystem::path path, json root, std::map<std::string, int> key_lines)
    : path_(std::move(path)), name_(path_.stem().string()), root_(std::move(root)),
      key_lines_(std::move(key_lines)) {}

int AssetFile::LineOf(const std::string& field) const {
    // "levels[2]" and "parts[0].size" are on the line of their outer key.
    const auto it = key_lines_.find(field.substr(0, field.find_first_of("[.")));
    return it == key_lines_.end() ? 0 : it->second;
}

// A field given as null counts as not given, because Optional treats it so.
bool AssetFile::Has(const std::string& field) const {
    return Optional(field) != nullptr;
}

// Never returns, so the readers can use a value right after their check without an else branch.
void AssetFile::Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(path_.string(), field, problem);
}

// The reference points into root_, so it must not outlive this asset.
const json& AssetFile::Required(const std::string& field) const {
    const json* v = Optional(field);
    if (!v) {
        Fail(field, "is required but missing");
    }
    return *v;
}

const json* AssetFile::Optional(const std::string& field) const {
    const auto it = root_.find(field);
    if (it == root_.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

namespace {

std::string ReadString(const AssetFile& f, const std::string& field, const json& v) {
    if (!v.is_string()) {
        f.Fail(field, "must be a string");
    }
    return v.get<std::string>();
}

// The check looks at how the number was written: 3 passes, but 3.0 is parsed as a floating-point
// value and refused.
int ReadInt(const AssetFile& f, const std::string& field, const json& v) {
    if (!v.is_number_integer()) {
        f.Fail(field, "must be a whole number");
    }
    const auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        f.Fail(field, "is out of the 32-bit range");
    }
    return static_cast<int>(n);
}

// A whole number such as 3 is accepted here too, so a designer need not write 3.0.
float ReadFloat(const AssetFile& f, const std::string& field, const json& v) {
    if (!v.is_number()) {
        f.Fail(field, "must be a number");
    }
    const double d = v.get<double>();
    if (!std::isfinite(d)) {
        f.Fail(field, "must be finite");
    }
    return static_cast<float>(d);
}

// Numbers do not stand in for booleans: 0 and 1 are refused.
bool ReadBool(const AssetFile& f, const std::string& field, const json& v) {
    if (!v.is_boolean()) {
        f.Fail(field, "must be true or false");
    }
    return v.get<bool>();
}

// Applies one of the single-value readers to each element. The first bad element throws, so a
// caller never receives part of a list.
template <typename T, typename Read>
std::vector<T> ReadArray(const AssetFile& f, const std::string& field, const json& v, Read read) {
    if (!v.is_array()) {
        f.Fail(field, "must be a list");
    }
    std::vector<T> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        // The index goes into the field name, so a bad third entry of "levels" is reported as
        // "levels[2]", a form LineOf can trace back to its key. A null element is not skipped; the
        // reader refuses it as a wrong type.
        out.push_back(read(f, field + "[" + std::to_string(i) + "]", v[i]));
    }
    return out;
}

} // namespace

std::string AssetFile::String(const std::string& field) const {
    return ReadString(*this, field, Required(field));
}
int AssetFile::Int(const std::string& field) const {
    return ReadInt(*this, field, Required(field));
}
float AssetFile::Float(const std::string& field) const {
    return ReadFloat(*this, field, Required(field));
}
bool AssetFile::Bool(const std::string& field) const {
    return ReadBool(*this, field, Required(field));
}
std::vector<std::string> AssetFile::Strings(const std::string& field) const {
    return ReadArray<std::string>(*this, field, Required(field), ReadString);
}
std::vector<float> AssetFile::Floats(const std::string& field) const {
    return ReadArray<float>(*this, field, Required(field), ReadFloat);
}
std::vector<int> AssetFile::Ints(const std::string& field) const {
    return ReadArray<int>(*this, field, Required(field), ReadInt);
}

// The fallback covers only an absent or null field; a value of the wrong type still throws.
std::string AssetFile::String(const std::string& field, const std::string& fallback) const {
    const json* v = Optional(field);
    return v ? ReadString(*this, field, *v) : fallback;
}
int AssetFile::Int(const std::string& field, int fallback) const {
    const json* v = Optional(field);
    return v ? ReadInt(*this, field, *v) : fallback;
}
float AssetFile::Float(const std::string& field, float fallback) const {
    const json* v = Optional(field);
    return v ? ReadFloat(*this, field, *v) : fallback;
}
bool AssetFile::Bool(const std::string& field, bool fallback) const {
    const json* v = Optional(field);
    return v ? ReadBool(*this, field, *v) : fallback;
}
// An absent field and an empty list give the same result; a caller that must tell them apart can
// ask Has.
std::vector<std::string> AssetFile::StringsOr(const std::string& field) const {
    const json* v = Optional(field);
    return v ? ReadArray<std::string>(*this, field, *v, ReadString) : std::vector<std::string>{};
}
std::vector<float> AssetFile::FloatsOr(const std::string& field) const {
    const json* v = Optional(field);
    return v ? ReadArray<float>(*this, field, *v, ReadFloat) : std::vector<float>{};
}
std::vector<int> AssetFile::IntsOr(const std::string& field) const {
    const json* v = Optional(field);
    return v ? ReadArray<int>(*this, field, *v, ReadInt) : std::vector<int>{};
}

// Goes through the whole folder before throwing, and throws only the first error collected. Any
// error at all means no assets are returned.
std::vector<AssetFile> LoadAssetFolder(const std::filesystem::path& root,
                                       const std::string& folder) {
    std::vector<AssetError> errors;
    auto assets = LoadAssetFolder(root, folder, errors);
    if (!errors.empty()) {
        throw errors.front();
    }
    return assets;
}

// Errors are added to what the list already holds, so one list can serve several folders. The
// returned assets may be fewer than the files when errors were added.
std::vector<AssetFile> LoadAssetFolder(const std::filesystem::path& root, const std::string& folder,
                                       std::vector<AssetError>& errors) {
    const auto dir = root / folder;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        errors.emplace_back(dir.string(), "", "asset folder not found");
        return {};
    }
    // Only the folder's own entries are read, never what lies below them, so
    // a link back up the tree cannot send the walk round for ever; an entry
    // the file system cannot describe is skipped, not fatal.
    std::filesystem::directory_iterator it(dir, ec);
    // Stepping with an error code makes a failed listing end the loop instead of throwing. The
    // paths found before the failure are still loaded below.
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
        // The comparison is case-sensitive, so "a.JSON" is passed over.
        if (it->path().extension() == ".json") {
            files.push_back(it->path());
        }
        // Tested after adding, so exactly kMaxFolderFiles files raise no error; one more is
        // reported and taken off again. As this comes before the sort, directory order decides
        // which files are kept.
        if (files.size() > kMaxFolderFiles) {
            errors.emplace_back(dir.string(), "",
                                "holds more than " + std::to_string(kMaxFolderFiles) +
                                    " asset files; only the first are read");
            files.pop_back();
            break;
        }
    }
    if (ec) {
        errors.emplace_back(dir.string(), "", "cannot be listed: " + ec.message());
    }
    // Directory order is the file system's; the game's order is by name.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });

    std::vector<AssetFile> assets;
    assets.reserve(files.size());
    for (const auto& path : files) {
        std::string problem;
        const auto text = JsonText::ReadFile(path, problem);
        if (!text) {
            errors.emplace_back(path.string(), "", problem);
            continue;
        }
        auto parsed = JsonText::Parse(*text, problem);
        if (!parsed) {
            errors.emplace_back(path.string(), "", "is not valid JSON: " + problem);
            continue;
        }
        // Fields are looked up by key on the root, so a list or a bare value is turned away here.
        if (!parsed->value.is_object()) {
            errors.emplace_back(path.string(), "", "must hold one JSON object");
            continue;
        }
        assets.emplace_back(path, std::move(parsed->value), std::move(parsed->key_lines));
    }
    return assets;
}

} // namespace engine
