#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Marks the object the cliff heist's controller moves between the bottom and
// the top of the cliff; it does nothing itself.
class CliffCamera : public engine::Behaviour {
public:
    static inline CliffCamera* _instance = nullptr;
    static CliffCamera* Get() { return _instance; }

    void Start() override { _instance = this; }
    void OnDestroy() override {
        if (_instance == this) {
            _instance = nullptr;
        }
    }
};

} // namespace game
