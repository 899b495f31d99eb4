#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace game {

// A police car or truck. Every car that exists is in `car_list`, in creation
// order; a wrecked car is harmless to the hero.
class PoliceCar : public engine::Behaviour {
public:
    bool exploded = false; // wrecked by a blast or a ramp; set once

    static inline std::vector<PoliceCar*> car_list;

    bool IsExploded() const { return exploded; }
    static const std::vector<PoliceCar*>& GetAll() { return car_list; }

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
