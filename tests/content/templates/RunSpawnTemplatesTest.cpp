/*
 * Registers the whole content in a world and inspects the bubbles a run can spawn. One test
 * follows the template name stored in a bubble to the actor it stands for and checks that actor's
 * parts; the other compares the icon models and the tap targets. The actors are spawned directly
 * by name, so no bubble has to be popped and no frame is stepped.
 */
#include "content/templates/RunSpawnTemplates.h"

#include "content/ContentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/Jet.h"
#include "game/abilities/MissileBomb.h"
#include "game/opponents/BodyGuard.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Toro.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using content::RunSpawnTemplates;
using engine::GameObject;
using engine::Vec3;

// Each bubble that lets something loose names a template of the game that
// builds what its effect promises, whole.
TEST(RunSpawnTemplatesTest, EveryBubbleReleasesAWholeActorOfItsKind) {
    // Created before the world, and so destroyed after it.
    engine::ScopedTestServices services;
    engine::World world;
    content::RegisterAll(world);
    // Pairs a bubble with the effect it must carry and with a check of the actor it names.
    struct Case {
        const char* bubble;
        game::BubbleEffect effect;
        // A failed ASSERT inside a check leaves that check alone, and the loop goes on to the next
        // bubble.
        std::function<void(GameObject&)> check;
    };
    const Case cases[] = {
        {RunSpawnTemplates::kBubbleBodyguards, game::BubbleEffect::Guards,
         [](GameObject& o) {
             std::vector<game::BodyGuard*> guards;
             o.GetComponentsInChildren(guards, true);
             // The guards come as one template with three figures, so they are looked for among
             // the children.
             EXPECT_EQ(guards.size(), 3u);
         }},
        {RunSpawnTemplates::kBubbleBull, game::BubbleEffect::Toro,
         [](GameObject& o) {
             auto* bull = o.GetComponent<game::Toro>();
             ASSERT_NE(bull, nullptr);
             EXPECT_TRUE(bull->IsActive()) << "a released bull comes charging";
         }},
        {RunSpawnTemplates::kBubbleJet, game::BubbleEffect::Jet,
         [&world](GameObject& o) {
             // The world is captured because the jet holds its bomb only as a template name, which
             // has to be spawned to be checked.
             auto* jet = o.GetComponent<game::Jet>();
             ASSERT_NE(jet, nullptr);
             ASSERT_NE(jet->GetCamera(), nullptr);
             EXPECT_FALSE(jet->GetCamera()->enabled()) << "dark until it takes the view";
             // A reference left unset would compile and spawn without complaint, so both are
             // checked here.
             EXPECT_NE(jet->gun.get(), nullptr);
             EXPECT_NE(jet->shoot.get(), nullptr);
             GameObject* bomb = world.Instantiate(jet->missile, Vec3(0.0f, 5.0f, 0.0f));
             ASSERT_NE(bomb, nullptr);
             EXPECT_NE(bomb->GetComponent<game::MissileBomb>(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bubble);
        GameObject* b = world.Instantiate(c.bubble, Vec3(0.0f, 2.0f, -20.0f));
        auto* bubble = b->GetComponent<game::AbilityBubble>();
        // Fatal, because the name of the actor to release is read from this component below.
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->effect, c.effect);
        // The name comes from the bubble itself, so a wrong name in its data fails here.
        GameObject* released = world.Instantiate(bubble->ability_prefab, Vec3(0.0f));
        ASSERT_NE(released, nullptr);
        c.check(*released);
    }
    // The helicopter bubble lets none in: its worth is bringing down the
    // police helicopter already in the air.
    GameObject* heli = world.Instantiate(RunSpawnTemplates::kBubbleHelicopter, Vec3(0.0f));
    ASSERT_NE(heli, nullptr);
    EXPECT_EQ(heli->GetComponent<game::AbilityBubble>()->effect, game::BubbleEffect::Helico);
    // An empty name means there is nothing to let loose.
    EXPECT_EQ(heli->GetComponent<game::AbilityBubble>()->ability_prefab, "");
    // The standing bull waits by the road for a tap.
    GameObject* standing = world.Instantiate("bull_standing", Vec3(6.0f, 0.0f, -90.0f));
    ASSERT_NE(standing, nullptr);
    // The same component as on the released bull, but it starts inactive.
    EXPECT_FALSE(standing->GetComponent<game::Toro>()->IsActive());
}

// Each bubble shows a model of what it holds at its heart, each a different
// one, and takes a near miss as a tap.
TEST(RunSpawnTemplatesTest, EveryBubbleShowsWhatItHoldsAndIsAGenerousTarget) {
    engine::ScopedTestServices services;
    engine::World world;
    content::RegisterAll(world);
    // Keyed by the list of part names, so two bubbles with the same parts in the same order would
    // count as one look.
    std::set<std::vector<std::string>> looks;
    for (const char* name :
         {RunSpawnTemplates::kBubbleCash, RunSpawnTemplates::kBubbleBomb,
          RunSpawnTemplates::kBubbleBodyguards, RunSpawnTemplates::kBubbleHelicopter,
          RunSpawnTemplates::kBubbleBull, RunSpawnTemplates::kBubbleJet}) {
        SCOPED_TRACE(name);
        GameObject* bubble = world.Instantiate(name, Vec3(0.0f));
        ASSERT_NE(bubble, nullptr);
        // The icon hangs below the shell and not directly below the bubble.
        engine::Transform* icon = bubble->transform().Find("Shell")->Find("Icon");
        ASSERT_NE(icon, nullptr);
        std::vector<std::string> parts;
        for (const engine::Transform* part : icon->children()) {
            parts.push_back(part->gameObject().name());
        }
        EXPECT_GE(parts.size(), 3u) << "a model, not a ball of colour";
        looks.insert(parts);
        EXPECT_TRUE(bubble->GetComponent<engine::SphereCollider>()->generousTap());
    }
    // Six bubbles went in, so a smaller count means that two share a look.
    EXPECT_EQ(looks.size(), 6u);
}

} // namespace
