/*
 * Sets up the map scene and tells whether something covers it. OnCreate loads the profile and
 * checks the player level; Start then sets the sound, offers the gift and the greeting, and
 * refreshes the places last. Start uses the profile without a null test, so it depends on the load
 * in OnCreate.
 */
#include "game/meta/MapScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/services/Clock.h"
#include "engine/services/Services.h"
#include "game/data/PlayerData.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapLocation.h"
#include "game/meta/MapLocationUI.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/ShopLocation.h"
#include "game/meta/ShopPanel.h"
#include "game/services/Analytics.h"
#include "game/services/TheAudio.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/WelcomePanel.h"

namespace game {

namespace {

template <typename Panel> bool Showing() {
    // A panel with no instance in the scene counts as not showing.
    const Panel* p = Panel::Get();
    return p && p->IsVisible();
}

} // namespace

void MapScene::OnCreate() {
    Claim();
    PlayerData::Load();
    // Up to date before any place reads the player level on its first frame;
    // the special places read it only then.
    PlayerData::Get()->CheckLevelUp();
}

void MapScene::OnDestroy() {
    Release();
}

bool MapScene::IsUIOpen() {
    return Showing<MapLocationUI>() || Showing<ShopPanel>() || Showing<SettingsPanel>() ||
           Showing<RewardPanel>() || Showing<WelcomePanel>() || Showing<BlackPanel>() ||
           Showing<LevelUpPanel>();
}

void MapScene::Start() {
    if (TheAudio* audio = TheAudio::Get()) {
        audio->PlayMusicFrom(music_map, kMusicVolume);
    }
    PlayerData* profile = PlayerData::Get();
    // Music is requested either way; the setting only turns the listener's volume to 0 or 1.
    engine::AudioListener::SetVolume(profile->audio_on ? 1.0f : 0.0f);
    Analytics::Init();

    const double hours =
        engine::Services::Clock().Now().SecondsSince(profile->last_reward) / 3600.0;
    // 82,800 seconds make 23 hours and bring the gift; exactly 22 hours do not.
    if (hours > kGiftHours) {
        if (RewardPanel* gift = RewardPanel::Get()) {
            gift->GiveReward(kGiftCash, 0);
        }
    }

    WelcomePanel::GreetOnce(*profile, &PlayerData::reached_map, "reached_map");

    // Comes before the refreshes, so the locks are drawn from the level as it stands after this
    // check.
    profile->CheckLevelUp();
    MapLocation::RefreshAll();
    ShopLocation::RefreshShopAll();
}

} // namespace game
