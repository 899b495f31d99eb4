/*
 * Turns folders of JSON files into assets with typed, checked fields. LoadAssetFolder lists a
 * folder, sorts the files, parses them and wraps each JSON object in an AssetFile. A typed getter
 * then looks its field up through Required or Optional and hands the value to a free Read
 * function, which checks the type and converts it. Bad fields end in Fail, which throws with the
 * file's path. The list getters run the single-value readers on each element.
 */
#include "engine/assets/AssetFile.h"

#include "engine/assets/AssetError.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

using nlohmann::json;

// name_ is taken from path_, as the argument has been moved from by then; this needs path_
// declared before name_. A path ending in orc.json gives the name orc.
AssetFile::AssetFile(std::filesystem::path path, json root)
    : path_(std::move(path)), name_(path_.stem().string()), root_(std::move(root)) {}

bool AssetFile::Has(const std::string& field) const {
    return Optional(field) != nullptr;
}

void AssetFile::Fail(const std::string& field, const std::string& problem) const {
    throw AssetError(path_.string(), field, problem);
}

// The reference points into root_, so it lives no longer than this asset. Fail does not return, so
// v is not null past the check.
const json& AssetFile::Required(const std::string& field) const {
    const json* v = Optional(field);
    if (!v) {
        Fail(field, "is required but missing");
    }
    return *v;
}

// An explicit null is treated like an absent key, so Has reports false for it and Required fails.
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

int ReadInt(const AssetFile& f, const std::string& field, const json& v) {
    // A number written as 3.0 is parsed as floating point and refused here.
    if (!v.is_number_integer()) {
        f.Fail(field, "must be a whole number");
    }
    // Read at 64 bits first, so 3000000000 is still intact when compared with the int limits and
    // fails instead of wrapping in the cast.
    const auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
        f.Fail(field, "is out of the 32-bit range");
    }
    return static_cast<int>(n);
}

float ReadFloat(const AssetFile& f, const std::string& field, const json& v) {
    // Whole numbers pass too: 2 reads as 2.0f.
    if (!v.is_number()) {
        f.Fail(field, "must be a number");
    }
    const double d = v.get<double>();
    if (!std::isfinite(d)) {
        f.Fail(field, "must be finite");
    }
    return static_cast<float>(d);
}

bool ReadBool(const AssetFile& f, const std::string& field, const json& v) {
    if (!v.is_boolean()) {
        f.Fail(field, "must be true or false");
    }
    return v.get<bool>();
}

// Each element is read under its own index, so a bad third entry of sizes is reported as sizes[2].
// The first bad element ends the read; an empty list gives an empty vector.
template <typename T, typename Read>
std::vector<T> ReadArray(const AssetFile& f, const std::string& field, const json& v, Read read) {
    if (!v.is_array()) {
        f.Fail(field, "must be a list");
    }
    std::vector<T> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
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
// A missing list and an empty one give the same result; a caller that must tell them apart needs
// Has.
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

// Goes through the whole folder before throwing the first error, which is the missing folder or
// the first broken file by name; the assets that did load are dropped.
std::vector<AssetFile> LoadAssetFolder(const std::filesystem::path& root,
                                       const std::string& folder) {
    std::vector<AssetError> errors;
    auto assets = LoadAssetFolder(root, folder, errors);
    if (!errors.empty()) {
        throw errors.front();
    }
    return assets;
}

std::vector<AssetFile> LoadAssetFolder(const std::filesystem::path& root, const std::string& folder,
                                       std::vector<AssetError>& errors) {
    const auto dir = root / folder;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        errors.emplace_back(dir.string(), "", "asset folder not found");
        return {};
    }
    // Subfolders are not entered, and the extension must match in case: .JSON is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is the file system's; the game's order is by name.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });

    std::vector<AssetFile> assets;
    assets.reserve(files.size());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            errors.emplace_back(path.string(), "", "cannot be opened");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, a syntax error comes back as a discarded value, so the loop can
        // record it and go on. An empty file is caught this way too.
        json parsed = json::parse(text.str(), nullptr, false);
        if (parsed.is_discarded()) {
            errors.emplace_back(path.string(), "", "is not valid JSON");
            continue;
        }
        // The getters look fields up by name, which a list or a bare number at the root cannot
        // offer.
        if (!parsed.is_object()) {
            errors.emplace_back(path.string(), "", "must hold one JSON object");
            continue;
        }
        assets.emplace_back(path, std::move(parsed));
    }
    return assets;
}

} // namespace engine
