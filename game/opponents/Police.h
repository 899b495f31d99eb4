#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <vector>

namespace game {

// An officer on foot. Every officer that exists is in `police_list`, in
// creation order, for the searches of the other actors.
class Police : public engine::Behaviour {
public:
    bool death = false; // set once

    static inline std::vector<Police*> police_list;

    bool IsDead() const { return death; }

    // The living officer nearest to `pos` strictly within `range`, or null; the
    // earlier officer wins a tie.
    static Police* GetNearest(const engine::Vec3& pos, float range);
    static const std::vector<Police*>& GetAll() { return police_list; }

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
