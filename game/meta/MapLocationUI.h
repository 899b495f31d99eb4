#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <cstdint>
#include <string>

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
// it. The arrows either side step back through the levels already won, which
// play again for their pay and stars: a player stuck on a level always has
// another way to grow strong enough for it.
class MapLocationUI : public UIPanel, public engine::SceneSingleton<MapLocationUI> {
public:
    engine::Text* title = nullptr; // the location
    engine::Text* cash = nullptr;
    engine::Text* level = nullptr;
    engine::Text* level_title = nullptr; // the level's own name, which says what the job is
    engine::Text* heist = nullptr;       // shown when the level opens with a heist
    engine::Text* record = nullptr;      // a won level's token best, while stars remain in it
    IconBar* difficulty = nullptr;
    engine::Button* button = nullptr; // start
    const LocationData* current_location = nullptr;
    float timer = 0.0f;   // seconds since the panel was filled
    bool refused = false; // the level could not be entered; the start button sleeps until a refill
    int32_t chosen = -1;  // a level picked with the arrows; -1 for the location's current one
    engine::GameObject* previous_button = nullptr;
    engine::GameObject* next_button = nullptr;

    static constexpr float kStartDelay = 0.5f; // the start button sleeps this long after a fill
    static constexpr float kFadeToLevel = 0.5f;
    static constexpr int32_t kMaxDifficulty = 5;
    static constexpr const char* kUnavailable = "Not open yet";
    static constexpr const char* kHeistFirst = "Opens with a heist";
    static constexpr const char* kReplay = "won: replay";
    // "Best 1 of 3 tokens: beat it for stars"; empty when no star is left.
    static std::string RecordText(bool won, int32_t best);

    // Fills and shows the panel; a location without levels shows nothing and
    // answers false.
    bool ShowLocation(const LocationData* location);
    // Returns whether the location has a level to offer (else it hides).
    bool RefreshPanel();
    void OnClickStart();
    // Step through the levels open in this location, the current one last.
    void OnClickPrevious();
    void OnClickNext();
    void AfterStart();
    void OnClickClose();

    // The level offered: the one picked with the arrows, else the location's
    // closest available level.
    const LevelData* CurrentLevel(int32_t* index = nullptr) const;
    // The location's current level's index: every level up to it is open.
    int32_t LatestOpen() const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
