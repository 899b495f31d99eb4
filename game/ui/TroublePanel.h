#pragma once

#include "game/ui/UIPanel.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// Tells the player, in plain words and over everything else, of a trouble
// the game cannot settle alone (a profile it cannot read, a folder it cannot
// write, a quit that would lose progress) and asks the way on: go on (start
// fresh, try again) or quit. The trouble is the process's, not a scene's: it
// stays raised across scene loads until the player answers, and the game
// holds still meanwhile.
class TroublePanel : public UIPanel {
public:
    enum class Answer { None, GoOn, Quit };
    struct Trouble {
        std::string title;
        std::string text;
        std::string go_on; // the caption of the way on
        std::string quit;  // the caption of quitting
    };

    // Authored.
    engine::Text* title = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* go_on_button = nullptr; // its captions say the trouble's way on
    engine::GameObject* quit_button = nullptr;

    // Replaces any trouble not yet answered.
    static void Raise(Trouble trouble);
    static bool Raised();
    static const Trouble& Current();
    // The player's answer, once: None while the trouble is up (or none was).
    static Answer TakeAnswer();
    static void Answered(Answer answer);
    // Forgets every trouble and answer, as a new process starts.
    static void Reset();

    void OnClickGoOn();
    void OnClickQuit();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow();

    bool holding_ = false; // this panel stopped the game's time
    float held_scale_ = 1.0f;
};

} // namespace game
