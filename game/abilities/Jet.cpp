#include "game/abilities/Jet.h"

namespace game {

Jet* Jet::_instance = nullptr;

void Jet::OnCreate() {
    _instance = this;
}

void Jet::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace game
