#include "engine/ui/SpriteLibrary.h"

#include <cassert>
#include <utility>

namespace engine {

namespace {
std::map<std::string, SpritePixels>& Sprites() {
    static std::map<std::string, SpritePixels> sprites;
    return sprites;
}
uint64_t g_revision = 0;
} // namespace

void SpriteLibrary::Register(const std::string& name, SpritePixels pixels) {
    assert(pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() == static_cast<size_t>(pixels.width * pixels.height * 4) &&
           "a sprite needs width * height * 4 bytes of RGBA");
    Sprites()[name] = std::move(pixels);
    ++g_revision;
}

const SpritePixels* SpriteLibrary::Find(const std::string& name) {
    const auto& sprites = Sprites();
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

const std::map<std::string, SpritePixels>& SpriteLibrary::All() {
    return Sprites();
}

uint64_t SpriteLibrary::revision() {
    return g_revision;
}

void SpriteLibrary::Clear() {
    Sprites().clear();
    ++g_revision;
}

} // namespace engine
