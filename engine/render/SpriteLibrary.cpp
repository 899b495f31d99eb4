/*
 * Keeps one shared map from name to picture and revision, painting six built-in shapes into it on
 * first use. Registering and looking up reach the map through the same function, so the built-ins
 * are in place whichever comes first and can be replaced.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/SpritePainter.h"

#include <cmath>
#include <map>
#include <numbers>

namespace engine {

namespace {

const Vec4 kWhite(1.0f);

std::map<std::string, SpriteLibrary::Entry> BuiltIns() {
    std::map<std::string, SpriteLibrary::Entry> sprites;
    const auto add = [&](const char* name, SpriteImage image) {
        sprites[name] = {std::move(image), 1};
    };
    {
        SpritePainter p(64, 64);
        p.FillCircle({32.0f, 32.0f}, 31.0f, kWhite);
        add("circle", p.Take());
    }
    {
        SpritePainter p(64, 64);
        p.FillRing({32.0f, 32.0f}, 31.0f, 24.0f, kWhite);
        add("ring", p.Take());
    }
    {
        SpritePainter p(64, 64);
        p.FillRoundedRect({1.0f, 1.0f}, {63.0f, 63.0f}, 14.0f, kWhite);
        add("rounded", p.Take());
    }
    {
        SpritePainter p(64, 64);
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, from -90 degrees, which points up because y runs down:
            // corner 0 lands on (32, 3). Even corners are tips, odd ones notches.
            const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0f - 0.5f);
            const float r = (i % 2 == 0) ? 31.0f : 13.0f;
            star.push_back({32.0f + r * std::cos(a), 34.0f + r * std::sin(a)});
        }
        p.FillPolygon(star, kWhite);
        add("star", p.Take());
    }
    {
        SpritePainter p(64, 64);
        p.FillPolygon({{32.0f, 2.0f}, {62.0f, 60.0f}, {2.0f, 60.0f}}, kWhite);
        add("triangle", p.Take());
    }
    {
        SpritePainter p(4, 4);
        p.FillRect({0.0f, 0.0f}, {4.0f, 4.0f}, kWhite);
        add("white", p.Take());
    }
    return sprites;
}

std::map<std::string, SpriteLibrary::Entry>& Sprites() {
    static std::map<std::string, SpriteLibrary::Entry> sprites = BuiltIns();
    return sprites;
}

} // namespace

bool SpriteLibrary::Register(const std::string& name, SpriteImage image) {
    if (!image.valid()) {
        return false;
    }
    // A new name starts at revision 0 here, so its first picture gets 1; replacing a built-in
    // gives 2.
    Entry& e = Sprites()[name];
    e.image = std::move(image);
    ++e.revision;
    return true;
}

const SpriteLibrary::Entry* SpriteLibrary::Find(const std::string& name) {
    const auto& sprites = Sprites();
    const auto it = sprites.find(name);
    // Map entries stay put when others are added, so the pointer holds, but registering the name
    // again changes the picture behind it.
    return it == sprites.end() ? nullptr : &it->second;
}

} // namespace engine
