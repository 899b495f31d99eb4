/*
 * Keeps a process-wide map from name to pixels or to a painter not yet run. Register replaces what
 * a name held and raises the revision; Find runs a waiting painter once and stores its pixels in
 * the entry, without changing the revision.
 */
#include "engine/ui/SpriteLibrary.h"

#include <cassert>
#include <utility>

namespace engine {

namespace {

struct Entry {
    SpritePixels pixels;
    SpriteLibrary::Painter painter; // empty once painted
};

// Built on first use, so registrations during static initialisation find the map ready.
std::map<std::string, Entry>& Sprites() {
    static std::map<std::string, Entry> sprites;
    return sprites;
}
uint64_t g_revision = 0;

bool Usable(const SpritePixels& pixels) {
    // A 2 x 3 sprite needs exactly 24 bytes; the casts keep the product out of int range limits.
    return pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() ==
               static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height) * 4;
}

} // namespace

void SpriteLibrary::Register(const std::string& name, SpritePixels pixels) {
    assert(Usable(pixels) && "a sprite needs width * height * 4 bytes of RGBA");
    Sprites()[name] = Entry{std::move(pixels), nullptr};
    ++g_revision;
}

void SpriteLibrary::Register(const std::string& name, Painter painter) {
    assert(painter && "SpriteLibrary: a painted sprite needs its painter");
    Sprites()[name] = Entry{SpritePixels{}, std::move(painter)};
    ++g_revision;
}

const SpritePixels* SpriteLibrary::Find(const std::string& name) {
    auto& sprites = Sprites();
    const auto it = sprites.find(name);
    if (it == sprites.end()) {
        return nullptr;
    }
    Entry& e = it->second;
    if (e.painter) {
        // Moved out first: a painter that looks sprites up may not find itself.
        Painter painter = std::move(e.painter);
        e.painter = nullptr;
        // The entry reference survives a painter that registers other sprites, as map insertions
        // do not move existing entries.
        e.pixels = painter();
        assert(Usable(e.pixels) && "a sprite's painter made no width * height * 4 bytes of RGBA");
    }
    // With asserts off, a failed painter yields null here and on later lookups, since it is
    // already gone.
    return Usable(e.pixels) ? &e.pixels : nullptr;
}

bool SpriteLibrary::Has(const std::string& name) {
    return Sprites().contains(name);
}

bool SpriteLibrary::Painted(const std::string& name) {
    const auto it = Sprites().find(name);
    return it != Sprites().end() && !it->second.painter;
}

uint64_t SpriteLibrary::revision() {
    return g_revision;
}

void SpriteLibrary::Clear() {
    Sprites().clear();
    // Counts on instead of restarting, so clearing also shows as a change.
    ++g_revision;
}

} // namespace engine
