#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/CountUp.h"
#include "game/ui/UIPanel.h"

#include <cstdint>

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class IconBar;
class TheGame;

// Closes every run: names the outcome and why (what caught the hero, and how
// close to the line he got), shows what the run pays - line by line after an
// escape - and offers the ways on: the next level after an escape; a restart,
// and the map once the introductory levels are done, after an arrest.
class EndGamePanel : public UIPanel, public engine::SceneSingleton<EndGamePanel> {
public:
    engine::Text* title = nullptr;
    engine::Image* box = nullptr; // the panel's background
    std::string win_box;          // background sprites
    std::string fail_box;
    engine::Text* reason = nullptr;     // under the title
    engine::Text* pay_labels = nullptr; // an escape's pay, one line each...
    engine::Text* pay_values = nullptr; // ...and its figures beside them
    engine::Text* cash_gain = nullptr;
    engine::Text* star_gain = nullptr;
    IconBar* zorbel_bar = nullptr;
    engine::GameObject* restart_button = nullptr;
    engine::GameObject* map_button = nullptr;
    engine::GameObject* next_button = nullptr;

    static constexpr const char* kWinTitle = "Escaped!";
    static constexpr const char* kLoseTitle = "Busted!";

    void ShowPanel(bool victory);
    void RefreshPanel();
    // The words for how a run ended, as the panel shows them.
    static std::string CauseText(const std::string& cause);
    static std::string ReasonText(bool victory, const TheGame& run);
    static std::string PayLabels();
    static std::string PayValues(const TheGame& run);
    // `text` with only its first `lines` lines shown; the rest stay as empty
    // lines, so what is shown keeps its place beside its labels.
    static std::string FirstLines(const std::string& text, int lines);

    static constexpr float kLineSeconds = 0.3f; // an escape's pay comes in a line at a time
    void OnClickContinue();
    void OnClickRestart();
    void OnClickQuit();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The takings count up from nothing as the panel comes in, on unscaled
    // time (the victory runs the world at half speed).
    CountUp cash_roll_;
    CountUp star_roll_;
    std::string pay_text_;
    float shown_for_ = 0.0f;

    // Continuing pays the run into the profile; a second tap while the next
    // scene is on its way must not pay it again.
    bool continued_ = false;
};

} // namespace game
