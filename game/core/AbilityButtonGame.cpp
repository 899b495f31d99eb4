#include "game/core/AbilityButtonGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/data/AbilityData.h"

namespace game {

namespace {
constexpr float kCoolingAlpha = 0.2f;
// Thrown abilities fired from a button go backwards and up, aimed for the player.
const engine::Vec3 kButtonThrow{0.0f, 0.5f, 1.0f};
} // namespace

void AbilityButtonGame::OnCreate() {
    if (!button) {
        button = gameObject().GetComponent<engine::Button>();
    }
    if (button) {
        button->AddClickHandler([this] { OnClick(); });
    }
    gameObject().SetActive(false);
}

void AbilityButtonGame::SetAbility(const AbilityData* adata, int32_t level) {
    if (!adata) {
        return;
    }
    ability = adata;
    if (icon) {
        icon->sprite = adata->icon;
    }
    cooldown = adata->CooldownAt(level);
    gameObject().SetActive(true);
}

float AbilityButtonGame::GetThrowTimerPercent() const {
    // A zero cooldown is always ready; saying so avoids a ratio that is not a number.
    return cooldown > 0.0f ? timer / cooldown : 1.0f + timer;
}

void AbilityButtonGame::Update() {
    timer += world().time().deltaTime();
    const bool ready = CanUse();
    if (icon) {
        icon->colour = engine::Vec4(1.0f, 1.0f, 1.0f, ready ? 1.0f : kCoolingAlpha);
    }
    if (fill) {
        fill->SetFillAmount(1.0f - GetThrowTimerPercent());
    }
    if (anim) {
        anim->SetEnabled(ready);
    }
    if (button) {
        button->interactable = ready;
    }
}

void AbilityButtonGame::OnClick() {
    // A frozen run fires nothing and keeps the cooldown where it stood.
    if (const TheGame* game = TheGame::Get(); game && game->IsPaused()) {
        return;
    }
    timer = 0.0f;
    PlayerCharacter* hero = PlayerCharacter::Get();
    if (ability && hero) {
        hero->DoAbility(ability->type, kButtonThrow, true);
    }
}

} // namespace game
