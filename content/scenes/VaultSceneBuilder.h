#pragma once

namespace engine {
class World;
}

namespace content {

// "Puzzle_Vault": a bank's strongroom, the safe's round door facing the
// player with three dials and a wheel, the robber waiting by it. Circles
// drawn round the middle of the screen turn the dials; the hint says which.
class VaultSceneBuilder {
public:
    static constexpr const char* kName = "Puzzle_Vault";
    static constexpr const char* kTestLevel = "intro_2";
    // A dial turns three degrees per hundredth of the screen dragged, so a
    // circle round the middle turns it about two thirds of a turn.
    static constexpr float kRotateSpeed = 60.0f;
    static constexpr float kDragMax = 0.1f;
    static constexpr float kDragDecel = 4.0f;
    // Dial 2 is never turned: it stands this near its mark from the start.
    static constexpr float kDial2Degrees = 4.0f;

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
