#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace content {

// Every kind of heist the game can play before a run, registered once here:
// its scene, what a level's `puzzle_param` may ask of it, and how its scene
// is registered. The registry, the content check and the tests all read this
// list, so a new kind is one entry (and its scene's code).
class HeistKinds {
public:
    struct Kind {
        const char* scene;
        // What `puzzle_param` may say for this kind; an empty one always may
        // (the kind's own default).
        std::vector<std::string> params;
        void (*register_scene)(engine::World& world);
    };

    static const std::vector<Kind>& All();
    static const Kind* Find(std::string_view scene);
    static void Register(engine::World& world);
};

} // namespace content
