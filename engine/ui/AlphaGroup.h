#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole interface subtree at once. Alphas of nested groups
// multiply; a subtree whose combined alpha is zero is invisible and takes no
// pointer. `interactable` off makes every button below refuse presses;
// `blocks_pointer` off lets presses pass through everything below to whatever
// lies behind (other interface elements or the world).
class AlphaGroup : public Component {
public:
    bool interactable = true;
    bool blocks_pointer = true;

    AlphaGroup() = default;

    float alpha() const { return alpha_; }
    // Kept within 0 .. 1, as fades overshoot.
    void SetAlpha(float a);

    // The product of the alphas of the groups on an object and its parents.
    static float CombinedAlpha(const GameObject& object);
    // Whether every group on an object and its parents lets it be used.
    static bool CombinedInteractable(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

} // namespace engine
