#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA pixels, 8 bits a channel, rows from the top.
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
    // A frame (a panel's rim and rounded corners) keeps `border` pixels along
    // each edge at `border_units` interface units however far the picture is
    // stretched, and stretches only its middle: a nine-slice. 0: none.
    int border = 0;
    float border_units = 0.0f;
};

// The sprites that interface images name, made by content so the repository
// carries no binary art. A sprite may be registered as a painter that runs the
// first time the sprite is looked up, so a run that never draws (headless) or
// never shows it never paints it. The renderer looks an image's sprite up here
// and draws the plain colour for a name it does not know; `revision` tells it
// when to upload again. Main thread only.
class SpriteLibrary {
public:
    using Painter = std::function<SpritePixels()>;

    static void Register(const std::string& name, SpritePixels pixels);
    static void Register(const std::string& name, Painter painter);
    // Paints the sprite if it has not been yet; null for a name never
    // registered (or a painter that made nothing usable).
    static const SpritePixels* Find(const std::string& name);
    // Never paints.
    static bool Has(const std::string& name);
    static bool Painted(const std::string& name);
    static uint64_t revision();
    static void Clear();
};

} // namespace engine
