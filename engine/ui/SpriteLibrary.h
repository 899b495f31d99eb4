#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA pixels, 8 bits a channel, rows from the top.
struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
};

// The sprites that interface images name, made by content at start-up so the
// repository carries no binary art. The renderer looks an image's sprite up
// here and draws the plain colour for a name it does not know; `revision`
// tells it when to upload again.
class SpriteLibrary {
public:
    static void Register(const std::string& name, SpritePixels pixels);
    static const SpritePixels* Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
    static const std::map<std::string, SpritePixels>& All();
    static uint64_t revision();
    static void Clear();
};

} // namespace engine
