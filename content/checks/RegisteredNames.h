#pragma once

#include "game/data/NameKind.h"

#include <string>

namespace engine {
class World;
}

namespace content {

// What the game registers by name, as the design assets name it: the
// world's templates and scenes, the clip library's sounds and the sprites
// the sprite factory makes. Answers the content check's question "does the
// game have this?" once RegisterAll has run on the world.
class RegisteredNames {
public:
    explicit RegisteredNames(const engine::World& world) : world_(world) {}

    bool Has(game::NameKind kind, const std::string& name) const;

private:
    const engine::World& world_;
};

} // namespace content
