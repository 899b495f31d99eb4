/*
 * Looks heist scenes up by name and registers them from a single table, so Find and Register go
 * over the same entries, and a name that isn't in it gives a null pointer.
 */
#include "content/scenes/HeistKinds.h"

#include "content/scenes/ArtSceneBuilder.h"
#include "content/scenes/CliffSceneBuilder.h"
#include "content/scenes/JailSceneBuilder.h"
#include "content/scenes/VaultSceneBuilder.h"
#include "game/puzzles/ArtPuzzle.h"

namespace content {

const std::vector<HeistKinds::Kind>& HeistKinds::All() {
    // Built on the first call and kept until the program ends, so the pointers Find hands out stay
    // good.
    static const std::vector<Kind> kinds = {
        {VaultSceneBuilder::kName, {}, &VaultSceneBuilder::Register},
        {JailSceneBuilder::kName, {}, &JailSceneBuilder::Register},
        {CliffSceneBuilder::kName, {}, &CliffSceneBuilder::Register},
        {ArtSceneBuilder::kName,
         {game::ArtPuzzle::kPainting, game::ArtPuzzle::kJewel},
         &ArtSceneBuilder::Register},
    };
    return kinds;
}

const HeistKinds::Kind* HeistKinds::Find(std::string_view scene) {
    for (const Kind& k : All()) {
        if (scene == k.scene) {
            return &k;
        }
    }
    return nullptr;
}

void HeistKinds::Register(engine::World& world) {
    for (const Kind& k : All()) {
        k.register_scene(world);
    }
}

} // namespace content
