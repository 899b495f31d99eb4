/*
 * Runs the officer check twice: over the game's own officer templates, which must give no
 * problems, and over three broken names, which must give one problem each in the order they were
 * passed.
 */
#include "content/checks/TemplateCheck.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/sounds/GameSounds.h"
#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/opponents/Police.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateCheck, ReportsOfficersWithoutCriesAndMissingTemplates) {
    engine::ScopedTestServices services;
    engine::World world;
    content::GameSounds::Register();
    content::PoliceTemplates::Register(world);
    // The component is added with nothing set on it, so its death_audio stays empty. The next
    // template fails differently, by building an object with no Police component at all.
    world.RegisterTemplate("mute_officer", [](engine::World& w) {
        auto* o = w.CreateObject("mute_officer");
        o->AddComponent<game::Police>();
        return o;
    });
    world.RegisterTemplate("no_officer", [](engine::World& w) { return w.CreateObject("rock"); });

    EXPECT_TRUE(
        content::TemplateCheck::CheckOfficers(world, content::PoliceTemplates::kOfficerTemplates)
            .empty());

    const char* names[] = {"mute_officer", "no_officer", "absent"};
    const auto problems = content::TemplateCheck::CheckOfficers(world, names);
    // Asserted rather than expected, because the lines below index all three entries.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("'mute_officer': field 'death_audio' is empty"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("'no_officer': builds no officer"), std::string::npos);
    EXPECT_NE(problems[2].find("'absent': is not registered"), std::string::npos);
}

} // namespace
