/*
 * Folds the alpha groups met from an object up through its parents, alphas by multiplying and
 * permissions by logical and, afresh on each call, so a changed group or parent needs no
 * notification.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

namespace engine {

void AlphaGroup::SetAlpha(float a) {
    alpha_ = math::Clamp01(a);
}

float AlphaGroup::CombinedAlpha(const GameObject& object) {
    // Stays 1 when no group is met; groups of 0.5 and 0.4 give 0.2.
    float a = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        t->gameObject().ForEachComponent<AlphaGroup>(
            [&a](const AlphaGroup* g) { a *= g->alpha(); });
    }
    return a;
}

bool AlphaGroup::CombinedInteractable(const GameObject& object) {
    bool interactable = true;
    for (const Transform* t = &object.transform(); t && interactable; t = t->parent()) {
        t->gameObject().ForEachComponent<AlphaGroup>([&interactable](const AlphaGroup* g) {
            interactable = interactable && g->interactable;
        });
    }
    return interactable;
}

} // namespace engine
