#pragma once

#include "engine/assets/AssetError.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One parsed JSON asset, with typed field readers that throw an AssetError
// naming this file and the field on a missing or mistyped value.
class AssetFile {
public:
    // `key_lines`: the line of each of the root object's keys in the file, for
    // messages; empty when the value was not read from a file.
    AssetFile(std::filesystem::path path, nlohmann::json root,
              std::map<std::string, int> key_lines = {});

    // The asset's name: its file name without the extension.
    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    const nlohmann::json& root() const { return root_; }

    bool Has(const std::string& field) const;
    // The line of the file where `field` (or the key it lies under) is
    // given; 0 when it is not given there.
    int LineOf(const std::string& field) const;
    const std::map<std::string, int>& keyLines() const { return key_lines_; }

    // Required fields.
    std::string String(const std::string& field) const;
    int Int(const std::string& field) const;
    float Float(const std::string& field) const;
    bool Bool(const std::string& field) const;
    std::vector<std::string> Strings(const std::string& field) const;
    std::vector<float> Floats(const std::string& field) const;
    std::vector<int> Ints(const std::string& field) const;

    // Optional fields: the default when absent or null, an error when present
    // with the wrong type.
    std::string String(const std::string& field, const std::string& fallback) const;
    int Int(const std::string& field, int fallback) const;
    float Float(const std::string& field, float fallback) const;
    bool Bool(const std::string& field, bool fallback) const;
    std::vector<std::string> StringsOr(const std::string& field) const;
    std::vector<float> FloatsOr(const std::string& field) const;
    std::vector<int> IntsOr(const std::string& field) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

private:
    const nlohmann::json& Required(const std::string& field) const;
    const nlohmann::json* Optional(const std::string& field) const;

    std::filesystem::path path_;
    std::string name_;
    nlohmann::json root_;
    std::map<std::string, int> key_lines_;
};

// The most asset files one folder may hold.
inline constexpr std::size_t kMaxFolderFiles = 10000;

// Loads every *.json file of one asset folder, in file-name order. A file that
// is not valid JSON, or whose root is not an object, raises an AssetError.
std::vector<AssetFile> LoadAssetFolder(const std::filesystem::path& root,
                                       const std::string& folder);

// The same, but a file that cannot be read is skipped and its error appended
// to `errors`, so that one broken file does not hide the rest of the folder
// (the content checker reports them all). A missing folder is one error.
std::vector<AssetFile> LoadAssetFolder(const std::filesystem::path& root, const std::string& folder,
                                       std::vector<AssetError>& errors);

} // namespace engine
