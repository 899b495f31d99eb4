/*
 * Provides both ends of floating text: Register gives the world a recipe for one text object under
 * kName, and PlaceMadFX builds the overlay canvas whose MadFX knows that recipe by the same name.
 */
#include "content/ui/WorldTextTemplate.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/ui/MadFX.h"
#include "game/ui/WorldTextFX.h"

namespace content {

namespace {

constexpr int kFontSize = 64;
constexpr engine::Vec2 kLabelSize{720.0f, 120.0f};
// Below every panel of the run, whose canvases start at 0.
constexpr int kOverlayOrder = -10;

engine::GameObject* Build(engine::World& world) {
    engine::GameObject* root = world.CreateObject("WorldText");
    auto* fx = root->AddComponent<game::WorldTextFX>();
    engine::Text* words =
        UiKit::Label(world, root, "Words", "", kFontSize, engine::Vec2(0.5f), kLabelSize);
    // A weak reference, so the effect does not keep its label alive.
    fx->text = words->WeakAs(words);
    return root;
}

} // namespace

void WorldTextTemplate::Register(engine::World& world) {
    world.RegisterTemplate(kName, [](engine::World& w) { return Build(w); });
}

game::MadFX* WorldTextTemplate::PlaceMadFX(engine::World& world) {
    engine::GameObject* o = UiKit::Canvas(world, "MadFX", kOverlayOrder);
    auto* mad = o->AddComponent<game::MadFX>();
    // Only the name is stored, so the template must be registered by the time a text is spawned
    // from it.
    mad->world_text_prefab = kName;
    return mad;
}

} // namespace content
