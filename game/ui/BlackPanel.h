#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

namespace game {

// The full-screen black curtain between scenes. A scene opens by showing it at
// once and fading it out, and leaves by fading it in before the next scene
// loads; it has no behaviour of its own beyond being the one curtain to find.
class BlackPanel : public UIPanel, public engine::SceneSingleton<BlackPanel> {
public:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
