// contentcheck [DIR]: checks the design assets under DIR/assets (or DIR
// itself when it has no assets folder; DIR is "content" when not given).
// Prints one line per problem, with file and field, and exits non-zero when
// there is any. contentcheck --fields prints the reference of every asset
// field instead.
#include "content/ContentFolder.h"
#include "content/ContentRegistry.h"
#include "content/checks/CampaignRules.h"
#include "content/checks/RegisteredNames.h"
#include "content/checks/TemplateCheck.h"
#include "content/opponents/PoliceTemplates.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/core/World.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetDocs.h"
#include "game/data/ContentCheck.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ShopData.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string first = argc >= 2 ? argv[1] : "";
    if (argc == 2 && first == "--fields") {
        std::fputs(game::AssetDocs::Markdown().c_str(), stdout);
        std::fputs(content::TemplateTuning::FieldsMarkdown().c_str(), stdout);
        return 0;
    }
    if (argc > 2 || first.rfind('-', 0) == 0) {
        std::fprintf(stderr, "usage: contentcheck [CONTENT_DIR]\n       contentcheck --fields\n");
        return 2;
    }
    std::filesystem::path root = argc == 2 ? argv[1] : "content";
    if (std::filesystem::is_directory(root / "assets")) {
        root /= "assets";
    }
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "contentcheck: %s is not a folder\n", root.string().c_str());
        return 2;
    }
    // Templates read their tuning from beside the assets being checked.
    content::ContentFolder::Use(root.parent_path());

    // What the game builds by name: every scene, template, sound and sprite.
    engine::World world;
    content::RegisterAll(world);

    auto problems = game::CheckContent(root);
    const size_t before_tuning = game::AssetStore::Problems().size();
    content::TemplateTuning::LoadAll();
    const auto& all = game::AssetStore::Problems();
    problems.insert(problems.end(), all.begin() + static_cast<std::ptrdiff_t>(before_tuning),
                    all.end());
    const content::RegisteredNames registered(world);
    const game::NameLookup known = [&](game::NameKind kind, const std::string& name) {
        return registered.Has(kind, name);
    };
    for (auto& p : game::CheckNames(root, known)) {
        problems.push_back(std::move(p));
    }
    for (auto& p : content::TemplateTuning::CheckNames(known)) {
        problems.push_back(std::move(p));
    }
    // What no one file can say of itself: that the campaign plays through.
    for (auto& p : content::CampaignRules::RequiredFiles(root)) {
        problems.push_back(std::move(p));
    }
    for (auto& p : content::CampaignRules::Check(content::CampaignRules::Campaign::Loaded())) {
        problems.push_back(std::move(p));
    }
    for (const auto& p : problems) {
        std::printf("%s\n", p.Text().c_str());
    }
    // A level on a scene no code builds would leave the player on a blank
    // screen: those scenes are listed once more, together.
    std::set<std::string> unbuilt;
    for (const auto& p : game::CheckNames(root, known)) {
        const auto open = p.message.find('\'');
        if (p.message.rfind("names scene ", 0) == 0 && open != std::string::npos) {
            unbuilt.insert(p.message.substr(open + 1, p.message.find('\'', open + 1) - open - 1));
        }
    }
    if (!unbuilt.empty()) {
        std::string list;
        for (const auto& scene : unbuilt) {
            list += (list.empty() ? "" : ", ") + scene;
        }
        std::printf("scenes that levels name but no code builds: %s\n", list.c_str());
    }

    // Templates are built in code; building the officers shows what they carry.
    const auto officers = content::PoliceTemplates::OfficerTemplates();
    std::vector<const char*> officer_names;
    for (const auto& name : officers) {
        officer_names.push_back(name.c_str());
    }
    const auto template_problems = content::TemplateCheck::CheckOfficers(world, officer_names);
    for (const auto& p : template_problems) {
        std::printf("%s\n", p.c_str());
    }

    const size_t count = problems.size() + template_problems.size();
    if (count > 0) {
        std::fprintf(stderr, "contentcheck: %zu problem%s in %s\n", count, count == 1 ? "" : "s",
                     root.string().c_str());
        return 1;
    }
    std::printf("content OK: %zu levels, %zu locations, %zu abilities, %zu shop items\n",
                game::LevelData::GetAll().size(), game::LocationData::GetAll().size(),
                game::AbilityData::GetAll().size(), game::ShopData::GetAll().size());
    return 0;
}
