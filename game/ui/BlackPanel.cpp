/*
 * Sets up the base panel, then claims the scene's single curtain slot until destroyed.
 */
#include "game/ui/BlackPanel.h"

namespace game {

void BlackPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void BlackPanel::OnDestroy() {
    Release();
}

} // namespace game
