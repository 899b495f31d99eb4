#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// A place of the map that leads to a scene of its own, such as the mansion,
// once the player level reaches it. Evaluated only when the map is entered.
class SpecialLocation : public engine::Behaviour {
public:
    int32_t level_required = 3;
    std::string scene; // loaded by a tap once open
    engine::Text* title = nullptr;
    engine::GameObject* locked_img = nullptr;
    engine::GameObject* locked_look = nullptr; // may be none: the place's own locked look
    bool just_unlocked = false; // the player level equals level_required, visited or not
    bool unlocked = false;

    static constexpr float kFadeToScene = 0.8f;

    void LoadScene();

    void Start() override;
    void OnTap() override;
};

} // namespace game
