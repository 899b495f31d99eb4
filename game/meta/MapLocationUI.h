#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <cstdint>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class IconBar;
class LevelData;
class LocationData;

// The level panel of a map location: the location's current level (the first
// not yet played through, or the last once all are done) by its name, whether
// a heist comes first, its reward and difficulty, and the button that starts
// it.
class MapLocationUI : public UIPanel, public engine::SceneSingleton<MapLocationUI> {
public:
    engine::Text* title = nullptr; // the location
    engine::Text* cash = nullptr;
    engine::Text* level = nullptr;
    engine::Text* level_title = nullptr; // the level's own name, which says what the job is
    engine::Text* heist = nullptr;       // shown when the level opens with a heist
    IconBar* difficulty = nullptr;
    engine::Button* button = nullptr; // start
    const LocationData* current_location = nullptr;
    float timer = 0.0f;   // seconds since the panel was filled
    bool refused = false; // the level could not be entered; the start button sleeps until a refill

    static constexpr float kStartDelay = 0.5f; // the start button sleeps this long after a fill
    static constexpr float kFadeToLevel = 0.5f;
    static constexpr int32_t kMaxDifficulty = 5;
    static constexpr const char* kUnavailable = "Not open yet";
    static constexpr const char* kHeistFirst = "Opens with a heist";

    // Fills and shows the panel; a location without levels shows nothing and
    // answers false.
    bool ShowLocation(const LocationData* location);
    // Returns whether the location has a level to offer (else it hides).
    bool RefreshPanel();
    void OnClickStart();
    void AfterStart();
    void OnClickClose();

    // The level offered: k = the location's closest available level.
    const LevelData* CurrentLevel(int32_t* index = nullptr) const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
