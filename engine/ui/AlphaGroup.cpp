#include "engine/ui/AlphaGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

namespace engine {

void AlphaGroup::SetAlpha(float a) {
    alpha_ = math::Clamp01(a);
}

float AlphaGroup::CombinedAlpha(const GameObject& object) {
    float a = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const AlphaGroup* g : t->gameObject().GetComponents<AlphaGroup>()) {
            a *= g->alpha();
        }
    }
    return a;
}

bool AlphaGroup::CombinedInteractable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const AlphaGroup* g : t->gameObject().GetComponents<AlphaGroup>()) {
            if (!g->interactable) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
