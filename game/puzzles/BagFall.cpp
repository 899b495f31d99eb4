#include "game/puzzles/BagFall.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/puzzles/CliffPuzzle.h"

#include <algorithm>

namespace game {

void BagFall::Start() {
    start_pos = transform().position();
}

void BagFall::Throw(const engine::Vec3& posZ) {
    transform().SetParent(nullptr);
    const engine::Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y, posZ.z});
    thrown = true;
}

void BagFall::Update() {
    if (thrown) {
        transform().Translate({0.0f, -fall_speed * world().time().deltaTime(), 0.0f});
    }
}

void BagFall::OnTriggerEnter(engine::GameObject& other) {
    CliffPuzzle* puzzle = CliffPuzzle::Get();
    if (other.CompareTag("Floor")) {
        if (puzzle) {
            puzzle->BagTouchFloor(&gameObject());
        }
        world().Destroy(&gameObject());
    } else if (other.CompareTag("WinZone")) {
        if (puzzle) {
            puzzle->CatchBag(&gameObject());
        }
        // It settles into the cart and rides along, caught or not.
        engine::GameObject* cart = puzzle && puzzle->cart ? puzzle->cart : &other;
        transform().SetParent(&cart->transform());
        // Caught on the rim, it drops inside rather than hanging over the side.
        engine::Vec3 p = transform().localPosition();
        p.x = std::clamp(p.x, -kInsideCart, kInsideCart);
        transform().SetLocalPosition(p);
        thrown = false;
    }
}

} // namespace game
