#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

#include <string>
#include <vector>

namespace game {

// The hub between levels. Everything it shows is worked out again from the
// profile and the catalogues each time the map is entered: the daily gift, the
// greeting of a first visit, the player level and which places are open.
class MapScene : public engine::Behaviour, public engine::SceneSingleton<MapScene> {
public:
    std::vector<std::string> music_map; // authored clip names; one plays, none from an empty list

    static constexpr const char* kSceneName = "Map";
    static constexpr float kMusicVolume = 0.4f;
    static constexpr double kGiftHours = 22.0; // strictly more than this since the last claim
    static constexpr int32_t kGiftCash = 1000;

    // Whether a panel or the curtain is up; places and the title bar ignore
    // taps then, so nothing is entered twice or behind a dialog.
    static bool IsUIOpen();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
