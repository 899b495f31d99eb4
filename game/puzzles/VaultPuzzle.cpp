#include "game/puzzles/VaultPuzzle.h"

#include "game/core/DragControl.h"
#include "game/puzzles/Vault.h"

namespace game {

using engine::Vec3;

void VaultPuzzle::OnCreate() {
    Claim();
}

void VaultPuzzle::OnDestroy() {
    Release();
}

float VaultPuzzle::DragTurn(const Vec3& move_dir, const Vec3& move_pos) {
    // The drag turned a quarter turn: along the pointer's radius for a drag
    // going clockwise round the centre.
    const Vec3 across = glm::cross(move_dir, Vec3(0.0f, 0.0f, -1.0f));
    const float side =
        glm::dot(engine::math::SafeNormalize(across), engine::math::SafeNormalize(move_pos));
    return side * glm::length(move_dir);
}

void VaultPuzzle::Start() {
    // Dial 2 keeps its authored turn; the other two start anywhere.
    if (vault) {
        vault->RandomizePart1();
        vault->RandomizePart3();
    }
    OpenScene();
}

void VaultPuzzle::Update() {
    if (!vault) {
        return;
    }
    const DragControl* drag = DragControl::Get();
    if (drag && drag->hold && !vault->unlocked) {
        const float amount = DragTurn(drag->move_dir, drag->move_pos);
        vault->RotateHandle(amount);
        if (amount > 0.0f) {
            vault->RotatePart1(amount);
        }
        vault->RotatePart3(amount);
    }
    if (!ended && vault->opened) {
        ended = true;
        timer = 0.0f;
        PlaySuccess({"AfterOpen", 3.5f, "AfterOpen2", 4.0f, {0.0f, 0.0f, -4.0f}});
    }
}

} // namespace game
