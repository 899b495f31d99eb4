#pragma once

namespace engine {
class World;
}

namespace content {

// The police helicopter of the run scenes and its missile. The helicopter's
// body spins its rotors and, on "Death", tips over smoking and charred; the
// gunner in its open door leans into his launcher on "Shoot". The missile is a
// red-nosed rocket with a flame behind it.
class HelicopterTemplates {
public:
    static constexpr const char* kHelicopter = "police_helicopter";
    static constexpr const char* kMissile = "helicopter_missile";
    // Where a run scene puts it, from the hero's start: out to the side and up,
    // so that it comes down into the view only for its waves.
    static constexpr float kSideOffset = 4.0f;
    static constexpr float kHeight = 4.0f;

    static void Register(engine::World& world);
};

} // namespace content
