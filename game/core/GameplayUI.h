#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "game/data/AbilityType.h"

#include <cstdint>
#include <vector>

namespace engine {
class AlphaGroup;
struct Rect;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class AbilityButtonGame;
class IconBar;
class LevelData;
class PlayerCharacter;
class ProgressBar;
class RollValueFX;
class UIPanel;

// The run's heads-up display: level title, distance to the finish, the run's
// cash, stars and Zorbel tokens, the jet title, the steering knob, the tutorial
// hint and the ability buttons. It reads the run each frame and writes its
// widgets; the intro overlay covers it until the camera's intro is over.
class GameplayUI : public engine::Behaviour, public engine::SceneSingleton<GameplayUI> {
public:
    engine::Text* level_txt = nullptr;
    ProgressBar* distance_bar = nullptr;
    engine::Image* cash_icon = nullptr;
    RollValueFX* cash_txt = nullptr;
    engine::Text* star_txt = nullptr;
    IconBar* zorbel_bar = nullptr;
    IconBar* life_bar = nullptr;           // the tackles the robber can still take
    engine::Image* tackle_flash = nullptr; // the whole screen reddens for a moment on a tackle
    engine::Image* jet_title = nullptr;
    engine::Text* countdown_txt = nullptr;      // 3, 2, 1 between the pause menu and play
    engine::GameObject* menu_button = nullptr;  // the pause button: gone once the run is over
    engine::GameObject* button_group = nullptr; // hidden during jet mode
    engine::RectTransform* joystick_center = nullptr;
    engine::AlphaGroup* gameplay_ui = nullptr;
    engine::AlphaGroup* breaking_news = nullptr; // the intro overlay
    UIPanel* tutorial1 = nullptr;
    UIPanel* tutorial2 = nullptr;
    UIPanel* helicopter_hint = nullptr; // the level's word on the helicopter, as it first fires
    engine::Text* helicopter_hint_txt = nullptr;
    std::vector<AbilityButtonGame*> ability_btns; // slot 0 is filled first
    int32_t ability_index = 0;                    // next free slot
    bool started = false;                         // the overlay has given way
    int32_t show_tuto = 0;                        // 1 and 2 pick a tutorial panel

    static constexpr float kKnobTravel = 20.0f; // how far the knob slides per unit of steering
    static constexpr int32_t kZorbelMax = 3;
    static constexpr float kFlashAlpha = 0.45f; // the tackle flash at its strongest
    static constexpr float kFlashFade = 1.5f;   // alpha lost per second
    static constexpr float kHelicopterHintSeconds = 5.0f;
    // An ability button with an officer, a car, a guard or the bull behind it
    // fades to this, so what comes up the pavement is never hidden; it still
    // takes the finger.
    static constexpr float kSeeThrough = 0.35f;
    static constexpr float kSeeThroughRate = 5.0f; // alpha a second

    // The part of the screen, in pixels, that the HUD leaves to the street:
    // below everything along the top and left of the ability column while it
    // shows. What flies over the street keeps to it, so no counter or button
    // hides it nor it them.
    engine::Rect StreetView() const;

    void AddAbilityButton(AbilityType type, int32_t level = 1);
    bool HasAbilityButton(AbilityType type) const { return GetAbilityButton(type) != nullptr; }
    AbilityButtonGame* GetAbilityButton(AbilityType type) const;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PressSlot(size_t slot);
    void ShowLives(const PlayerCharacter* hero, float dt);

    void ShowHelicopterHint(const LevelData& level, float dt);
    void SeeThroughSlots(float dt);

    int32_t tackles_seen_ = 0;
    bool helicopter_told_ = false;
    float helicopter_hint_left_ = 0.0f;
    float flash_ = 0.0f;
};

} // namespace game
