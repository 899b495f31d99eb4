#pragma once

#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class World;
} // namespace engine

namespace game {
class DragControl;
class HeistPuzzle;
} // namespace game

namespace content {

// What every heist scene is made of before its puzzle goes in: the
// catalogues, the puzzle's level context (with the level played when the
// scene is opened directly), sound and haptics, the camera with its shake,
// a canvas for the puzzle's words, and, last of all, the curtain.
class PuzzleSceneBuilder {
public:
    struct Frame {
        engine::GameObject* camera = nullptr; // tagged as the main camera
        engine::GameObject* canvas = nullptr; // under the curtain
    };

    // `pitch` turns the camera down (positive) from looking along `facing_z`
    // (+1 or -1).
    static Frame Begin(engine::World& world, const char* test_level, const engine::Vec3& camera_at,
                       float pitch, float facing_z, const engine::Vec4& sky, float field_of_view);
    static void Finish(engine::World& world);

    // The finger's drag as the dial, bar and cart puzzles read it.
    static game::DragControl* AddDrag(engine::World& world, float drag_max, float drag_decel);

    // A heading across the top of the screen, and a hint box near the bottom.
    static engine::GameObject* Title(engine::World& world, engine::GameObject* canvas,
                                     const std::string& text);
    static engine::GameObject* Hint(engine::World& world, engine::GameObject* parent,
                                    const std::string& text, float y, float height = 300.0f);

    // Two labels under `parent`, over the left and the right half of the
    // screen, for puzzles that take a finger on each side.
    static void SideHints(engine::World& world, engine::GameObject* parent, const char* left,
                          const char* right, int font_size, float y, const engine::Vec4& colour);

    // The robber at `at`, turned `yaw` degrees about the vertical; the puzzle
    // plays his moves on the animator this returns.
    static engine::Animator* Hero(engine::World& world, const engine::Vec3& at, float yaw);

    // The heists' tunes, sounds and effects, as the controllers name them.
    static void Dress(engine::World& world, game::HeistPuzzle& puzzle);
};

} // namespace content
