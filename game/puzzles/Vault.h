#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class ShapeRenderer;
class Transform;
} // namespace engine

namespace game {

// The safe of the vault heist: three combination dials, each on its mark when
// its local rotation is none, a handle that turns with them, and a door that
// swings open a second after the last dial comes within angle_goal degrees.
// A dial turned to within snap_angle of its mark clicks home onto it exactly,
// its mark lights, and it holds there until turned a detent's worth away, so
// the player hears and sees which dial is done instead of lining it up by eye.
class Vault : public engine::Behaviour {
public:
    float rotate_speed = 20.0f; // degrees of dial turn per unit of drag
    float open_speed = 20.0f;   // degrees per second of the opening door
    float angle_goal = 10.0f;   // how near its mark a dial must be, degrees
    float snap_angle = 12.0f;   // a turning dial this near its mark clicks onto it
    float detent = 18.0f;       // degrees of turn it takes to pull a dial off its mark
    std::string click_sound;    // clip by name, played as a dial clicks home
    engine::ShapeRenderer* marks[3] = {nullptr, nullptr, nullptr}; // lit while their dial is on it
    engine::Vec4 mark_colour{0.8f, 0.05f, 0.05f, 1.0f};
    engine::Vec4 mark_lit_colour{0.2f, 1.0f, 0.3f, 1.0f};
    engine::Transform* pivot1 = nullptr;
    engine::Transform* pivot2 = nullptr;
    engine::Transform* pivot3 = nullptr;
    engine::Transform* handle = nullptr;
    engine::Transform* door_pivot = nullptr;
    bool unlocked = false;
    bool opened = false;
    float timer = 0.0f; // since creation, then since the unlock

    void RandomizePart1() { Randomize(0); }
    void RandomizePart2() { Randomize(1); }
    void RandomizePart3() { Randomize(2); }
    void RotatePart1(float side) { TurnDial(0, side); }
    void RotatePart2(float side) { TurnDial(1, side); }
    void RotatePart3(float side) { TurnDial(2, side); }
    void RotateHandle(float side) { Turn(handle, side); }
    // Whether dial 0 .. 2 has clicked onto its mark and holds there.
    bool IsHome(int dial) const { return home_[dial]; }
    void Unlock();
    void Open();
    bool IsUnlocked() const { return unlocked; }
    bool IsOpened() const { return opened; }

    // How far a dial stands from its mark, 0 to 180 degrees either way.
    static float DistanceFromMark(const engine::Transform& dial);

    void Update() override;

private:
    engine::Transform* Dial(int i) const { return i == 0 ? pivot1 : i == 1 ? pivot2 : pivot3; }
    void Randomize(int dial);
    void Turn(engine::Transform* dial, float side) const;
    void TurnDial(int dial, float side);
    void LightMarks();

    bool home_[3] = {false, false, false};
    float pull_[3] = {0.0f, 0.0f, 0.0f}; // turn taken up by the detent while home
};

} // namespace game
