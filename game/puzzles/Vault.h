#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace game {

// The safe of the vault heist: three combination dials, each on its mark when
// its local rotation is none, a handle that turns with them, and a door that
// swings open a second after the last dial comes within angle_goal degrees.
class Vault : public engine::Behaviour {
public:
    float rotate_speed = 20.0f; // degrees of dial turn per unit of drag
    float open_speed = 20.0f;   // degrees per second of the opening door
    float angle_goal = 10.0f;   // how near its mark a dial must be, degrees
    engine::Transform* pivot1 = nullptr;
    engine::Transform* pivot2 = nullptr;
    engine::Transform* pivot3 = nullptr;
    engine::Transform* handle = nullptr;
    engine::Transform* door_pivot = nullptr;
    bool unlocked = false;
    bool opened = false;
    float timer = 0.0f; // since creation, then since the unlock

    void RandomizePart1() { Randomize(pivot1); }
    void RandomizePart2() { Randomize(pivot2); }
    void RandomizePart3() { Randomize(pivot3); }
    void RotatePart1(float side) { Turn(pivot1, side); }
    void RotatePart2(float side) { Turn(pivot2, side); }
    void RotatePart3(float side) { Turn(pivot3, side); }
    void RotateHandle(float side) { Turn(handle, side); }
    void Unlock();
    void Open();
    bool IsUnlocked() const { return unlocked; }
    bool IsOpened() const { return opened; }

    // How far a dial stands from its mark, 0 to 180 degrees either way.
    static float DistanceFromMark(const engine::Transform& dial);

    void Update() override;

private:
    static void Randomize(engine::Transform* dial);
    void Turn(engine::Transform* dial, float side) const;
};

} // namespace game
