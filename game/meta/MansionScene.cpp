/*
 * Runs the mansion scene from entry to exit: it loads the profile, sets music and volume, lifts
 * the curtain, greets the player once, and fades out before handing over to the map scene.
 */
#include "game/meta/MansionScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "game/core/TheLevel.h"
#include "game/data/PlayerData.h"
#include "game/meta/ShopPanel.h"
#include "game/services/Analytics.h"
#include "game/services/TheAudio.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/WelcomePanel.h"

namespace game {

void MansionScene::OnCreate() {
    Claim();
    // Start reads the profile for the volume and the greeting, so it has to be loaded in this
    // earlier step.
    PlayerData::Load();
}

void MansionScene::OnDestroy() {
    Release();
}

void MansionScene::Start() {
    if (TheAudio* audio = TheAudio::Get()) {
        audio->PlayMusicFrom(music_map, kMusicVolume);
    }
    PlayerData* profile = PlayerData::Get();
    engine::AudioListener::SetVolume(profile->audio_on ? 1.0f : 0.0f);
    Analytics::Init();
    if (BlackPanel* curtain = BlackPanel::Get()) {
        // The curtain goes black at once and then fades away, so the scene appears out of
        // darkness.
        curtain->Show(true);
        curtain->Hide(false);
    }
    WelcomePanel::GreetOnce(*profile, &PlayerData::reached_mansion, "reached_mansion");
}

void MansionScene::OnClickBuy() {
    if (ShopPanel* shop = ShopPanel::Get()) {
        shop->Show(false);
    }
}

void MansionScene::OnClickMap() {
    // A second tap during the fade is dropped, so the scene change is scheduled once.
    if (IsInvoking("GoToMap")) {
        return;
    }
    if (BlackPanel* curtain = BlackPanel::Get()) {
        curtain->Show(false);
    }
    Invoke("GoToMap", kFadeToMap, [this] { GoToMap(); });
}

void MansionScene::GoToMap() {
    world().LoadScene(TheLevel::kMapScene);
}

} // namespace game
