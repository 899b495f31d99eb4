#pragma once

#include <cstdint>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

// The 3D looks of the map's places and of what lies between them, made of
// flat-shaded primitives on a small base. Each builds under `parent`, its
// ground at the parent's origin, and returns the height of its top, where the
// place's arrow and tap target sit.
class PlaceModels {
public:
    static float Downtown(engine::World& world, engine::GameObject* parent);
    static float Canyon(engine::World& world, engine::GameObject* parent);
    static float Harbour(engine::World& world, engine::GameObject* parent);
    static float Woods(engine::World& world, engine::GameObject* parent);
    static float Snow(engine::World& world, engine::GameObject* parent);
    // Any other location: a small town whose colours follow `seed`.
    static float Town(engine::World& world, engine::GameObject* parent, uint32_t seed);
    static float Shop(engine::World& world, engine::GameObject* parent);
    static float Mansion(engine::World& world, engine::GameObject* parent);

    static void Tree(engine::World& world, engine::GameObject* parent, float x, float z,
                     float scale);

    // Half the side of every place's square base, in world units.
    static constexpr float kBaseHalf = 3.2f;
};

} // namespace content
