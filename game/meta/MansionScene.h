#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

#include <string>
#include <vector>

namespace game {

// The player's home, furnished with what he has bought; the shop can be
// opened from here, and the map button leads back.
class MansionScene : public engine::Behaviour, public engine::SceneSingleton<MansionScene> {
public:
    std::vector<std::string> music_map; // authored clip names; one plays, none from an empty list

    static constexpr const char* kSceneName = "Mansion";
    static constexpr float kMusicVolume = 0.4f;
    static constexpr float kFadeToMap = 0.8f;

    void OnClickBuy();
    void OnClickMap();
    void GoToMap();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
