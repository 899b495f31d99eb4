#include "game/ui/BlackPanel.h"

namespace game {

BlackPanel* BlackPanel::_instance = nullptr;

void BlackPanel::OnCreate() {
    UIPanel::OnCreate();
    _instance = this;
}

void BlackPanel::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

} // namespace game
