#pragma once

#include "engine/render/SpriteImage.h"

#include <cstdint>
#include <string>

namespace engine {

// The sprites interface images name, made in code at start-up (see
// SpritePainter) since the game ships no picture files. A name registered
// again replaces its picture; the renderer notices by the revision.
//
// Always present: "circle", "ring", "rounded" (a rounded rectangle), "star",
// "triangle" (pointing up) and "white", all white on transparent so an image's
// colour tints them.
class SpriteLibrary {
public:
    struct Entry {
        SpriteImage image;
        uint32_t revision = 0;
    };

    // An invalid picture is refused (returns false) rather than drawn as garbage.
    static bool Register(const std::string& name, SpriteImage image);
    // Null for an unknown name.
    static const Entry* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
};

} // namespace engine
