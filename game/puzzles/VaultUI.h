#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class GameObject;
}

namespace game {

class UIPanel;

// The vault's words on screen: the title while the safe is locked, and the
// hint of how to turn the dials whenever the finger is off the screen.
class VaultUI : public engine::Behaviour, public engine::SceneSingleton<VaultUI> {
public:
    engine::GameObject* title = nullptr;
    UIPanel* tutorial = nullptr;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
