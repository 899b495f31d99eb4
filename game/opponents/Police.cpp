#include "game/opponents/Police.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace game {

void Police::OnCreate() {
    police_list.push_back(this);
}

void Police::OnDestroy() {
    std::erase(police_list, this);
}

Police* Police::GetNearest(const engine::Vec3& pos, float range) {
    Police* best = nullptr;
    float best_distance = range;
    for (Police* p : police_list) {
        if (p->death) {
            continue;
        }
        const float d = engine::math::Distance(p->transform().position(), pos);
        if (d < best_distance) {
            best_distance = d;
            best = p;
        }
    }
    return best;
}

} // namespace game
