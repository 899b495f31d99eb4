#include "game/data/AssetStore.h"

#include "engine/assets/AssetError.h"
#include "engine/services/Services.h"
#include "game/data/TheData.h"

#include <algorithm>

namespace game {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "content/assets";
    return root;
}

std::vector<AssetProblem>& ProblemList() {
    static std::vector<AssetProblem> problems;
    return problems;
}

std::vector<std::function<void()>>& Clearers() {
    static std::vector<std::function<void()>> clearers;
    return clearers;
}

} // namespace

std::string AssetProblem::Text() const {
    std::string text = file;
    if (!field.empty()) {
        text += ": field '" + field + "'";
    }
    return text + ": " + message;
}

void AssetStore::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& AssetStore::Root() {
    return RootPath();
}

const std::vector<AssetProblem>& AssetStore::Problems() {
    return ProblemList();
}

void AssetStore::Report(AssetProblem problem) {
    engine::Services::Log().Write("Asset problem: " + problem.Text());
    ProblemList().push_back(std::move(problem));
}

void AssetStore::Clear() {
    for (const auto& clear : Clearers()) {
        clear();
    }
    ProblemList().clear();
    // The registered global data is one of the assets just dropped.
    TheData::Forget();
}

void AssetStore::OnClear(std::function<void()> fn) {
    Clearers().push_back(std::move(fn));
}

std::vector<engine::AssetFile> AssetStore::ReadFolder(const std::string& folder) {
    std::vector<engine::AssetError> errors;
    auto files = engine::LoadAssetFolder(Root(), folder, errors);
    for (const auto& e : errors) {
        // The engine says "file: problem"; the problem alone goes with the file.
        Report({e.file(), e.field(), std::string(e.what()).substr(e.file().size() + 2)});
    }
    return files;
}

// ---------------------------------------------------------------------------

void AssetParser::Problem(const std::string& field, const std::string& message) {
    AssetStore::Report({file_.path().string(), field, message});
}

template <typename F>
auto AssetParser::Guard(const char* field, F&& read, decltype(read()) fallback) {
    try {
        return read();
    } catch (const engine::AssetError& e) {
        // The engine's text is "file: field 'x': problem"; keep the problem.
        const std::string text = e.what();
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
    return Guard(
        field, [&] { return file_.IntsOr(field); }, std::vector<int32_t>{});
}

std::vector<std::string> AssetParser::Texts(const char* field) {
    return Guard(
        field, [&] { return file_.StringsOr(field); }, std::vector<std::string>{});
}

AbilityType AssetParser::Ability(const char* field) {
    const std::string name = RequiredText(field);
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
    for (const auto& [key, value] : file_.root().items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            Problem(key, "is not a field of this kind of asset");
        }
    }
}

} // namespace game
