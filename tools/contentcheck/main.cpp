// contentcheck [DIR]: checks the design assets under DIR/assets (or DIR
// itself when it has no assets folder; DIR is "content" when not given).
// Prints one line per problem, with file and field, and exits non-zero when
// there is any.
#include "content/checks/TemplateCheck.h"
#include "content/opponents/PoliceTemplates.h"
#include "content/sounds/GameSounds.h"
#include "engine/core/World.h"
#include "game/data/AbilityData.h"
#include "game/data/ContentCheck.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ShopData.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind('-', 0) == 0)) {
        std::fprintf(stderr, "usage: contentcheck [CONTENT_DIR]\n");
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
    const auto problems = game::CheckContent(root);
    for (const auto& p : problems) {
        std::printf("%s\n", p.Text().c_str());
    }

    // Templates are built in code; building the officers shows what they carry.
    engine::World world;
    content::GameSounds::Register();
    content::PoliceTemplates::Register(world);
    const auto template_problems =
        content::TemplateCheck::CheckOfficers(world, content::PoliceTemplates::kOfficerTemplates);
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
