#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class AlphaGroup;
class Text;
} // namespace engine

namespace game {

// The player's word that their progress is not on the device: while a save
// has failed, a banner says why and that the progress is kept; the save is
// tried again every few seconds, and once it goes through the banner says so
// for a moment and goes. Every scene has one, over everything else.
class SaveNotice : public engine::Behaviour {
public:
    engine::Text* label = nullptr;       // authored
    engine::AlphaGroup* group = nullptr; // authored: shows and hides the banner
    float retry_every = 5.0f;            // seconds of real time
    float saved_for = 3.0f;              // how long "saved" stays up

    static constexpr const char* kSavedText = "Your progress is saved.";
    // The banner's words for a save that failed because of `problem`.
    static std::string FailedText(const std::string& problem);

    void OnCreate() override;
    void Update() override;

private:
    void Show(bool shown);

    float until_retry_ = 0.0f;
    float saved_left_ = 0.0f;
    bool failing_ = false;
};

} // namespace game
