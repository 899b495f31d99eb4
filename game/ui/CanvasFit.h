#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps a whole canvas layout on screen whatever the window's shape: the
// layout follows the screen's width on a screen narrower than the layout's
// own shape (a phone held upright), and its height on a wider one (a desktop
// window), so dialogs and bars are never cut off at the top and bottom.
class CanvasFit : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};

} // namespace game
