/*
 * Fills a world with the game's content in one pass. The asset store's root comes first, then the
 * pictures and sounds, which need no world, and then the templates and scenes, which are all
 * handed the same world. DesignReload::Run calls it again after an accepted reload, on a world
 * that already holds these names, so a registration added here must bear being repeated.
 */
#include "content/ContentRegistry.h"

#include "content/ContentFolder.h"
#include "content/opponents/BodyguardTemplates.h"
#include "content/opponents/BullTemplates.h"
#include "content/opponents/HelicopterTemplates.h"
#include "content/opponents/PoliceTemplates.h"
#include "content/scenes/HeistKinds.h"
#include "content/scenes/MansionSceneBuilder.h"
#include "content/scenes/MapSceneBuilder.h"
#include "content/scenes/RunSceneBuilder.h"
#include "content/scenes/StartSceneBuilder.h"
#include "content/sounds/GameSounds.h"
#include "content/sprites/SpriteFactory.h"
#include "content/templates/AbilityTemplates.h"
#include "content/templates/CameraRigTemplate.h"
#include "content/templates/HeistTemplates.h"
#include "content/templates/HeroTemplate.h"
#include "content/templates/JetTemplates.h"
#include "content/templates/RunSpawnTemplates.h"
#include "content/templates/ThreatMarkTemplates.h"
#include "content/templates/VehicleTemplates.h"
#include "content/ui/SaveNoticeTemplate.h"
#include "content/ui/TroublePanelTemplate.h"
#include "content/ui/WorldTextTemplate.h"
#include "engine/core/World.h"
#include "game/data/AssetStore.h"

#include <filesystem>

namespace content {

void RegisterAll(engine::World& world) {
    // The design assets ship beside the content that refers to them.
    game::AssetStore::SetRoot(ContentFolder::Current() / "assets");
    // The interface's pictures are made in code, before any scene names them.
    SpriteFactory::RegisterAll();
    SpriteFactory::RegisterPictures();
    // RegisteredNames looks for sounds in the clip library and for sprites in the factory's own
    // lists, not in the world.
    GameSounds::Register();
    // World registrations start here. A class left out leaves its names unknown to
    // RegisteredNames::Has, and NameCheck then reports assets that use them, unless a tuning file
    // or a street supplies the name.
    RunSpawnTemplates::Register(world);
    AbilityTemplates::Register(world);
    VehicleTemplates::Register(world);
    PoliceTemplates::Register(world);
    HelicopterTemplates::Register(world);
    ThreatMarkTemplates::Register(world);
    BodyguardTemplates::Register(world);
    BullTemplates::Register(world);
    JetTemplates::Register(world);
    HeroTemplate::Register(world);
    CameraRigTemplate::Register(world);
    WorldTextTemplate::Register(world);
    StartSceneBuilder::Register(world);
    RunSceneBuilder::Register(world);
    MapSceneBuilder::Register(world);
    MansionSceneBuilder::Register(world);
    HeistTemplates::Register(world);
    HeistKinds::Register(world);
    SaveNoticeTemplate::Register(world);
    TroublePanelTemplate::Register(world);
}

} // namespace content
