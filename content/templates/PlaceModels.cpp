/*
 * Builds each map place as a cluster of primitives standing on a shared square slab, with
 * positions written out as plain numbers in the parent's space. The slab's top is at y = 0.3,
 * which is why that offset keeps turning up in the heights. Downtown and Town work out their
 * returned height while building; the other places return a constant that has to be kept in step
 * with their tallest part by hand. Town alone varies, drawing its heights and colours from a hash
 * of the seed. Trees are separate: they get no slab and report no height.
 */
#include "content/templates/PlaceModels.h"

#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <iterator>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

GameObject* Part(World& world, GameObject* parent, const char* name, Shape shape, Vec4 colour,
                 Vec3 size, Vec3 at) {
    return FigureParts::Add(world, parent, name, shape, colour, size, at);
}

// The slab is 6.4 wide and 0.3 thick, centred at 0.15 so its underside lies on the parent's
// ground. Changing the thickness means shifting every part that stands on it.
void Base(World& world, GameObject* parent, Vec4 colour) {
    const float side = 2.0f * PlaceModels::kBaseHalf;
    Part(world, parent, "Base", Shape::Box, colour, {side, 0.3f, side}, {0.0f, 0.15f, 0.0f});
}

// Scrambles the bits so that neighbouring inputs give unrelated results. Unsigned arithmetic
// wraps, and each step can be undone, so different inputs never collide. Zero stays zero.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace

// Scale changes the tree's size but not its place at x, z. At scale 1 the trunk reaches y = 1 and
// the crown spans 0.75 to 2.25, so they overlap; both offsets scale too, which keeps the foot on y
// = 0.
void PlaceModels::Tree(World& world, GameObject* parent, float x, float z, float scale) {
    GameObject* tree = FigureParts::Group(world, *parent, "Tree", {x, 0.0f, z});
    Part(world, tree, "Trunk", Shape::Cylinder, FigureParts::Colour(110, 70, 40),
         {0.3f * scale, 1.0f * scale, 0.3f * scale}, {0.0f, 0.5f * scale, 0.0f});
    Part(world, tree, "Crown", Shape::Sphere, FigureParts::Colour(50, 140, 60),
         {1.3f * scale, 1.5f * scale, 1.3f * scale}, {0.0f, 1.5f * scale, 0.0f});
}

float PlaceModels::Downtown(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(150, 150, 145));
    struct Tower {
        float x, z, w, h;
        Vec4 colour;
    };
    const Tower towers[] = {
        {-1.6f, -1.4f, 1.6f, 6.0f, FigureParts::Colour(90, 120, 170)},
        {0.6f, -1.6f, 1.4f, 4.6f, FigureParts::Colour(200, 190, 160)},
        {2.0f, 0.2f, 1.3f, 3.4f, FigureParts::Colour(170, 90, 70)},
        {-1.8f, 1.2f, 1.5f, 3.0f, FigureParts::Colour(130, 140, 150)},
        {0.4f, 1.0f, 1.6f, 2.2f, FigureParts::Colour(220, 170, 90)},
    };
    float top = 0.0f;
    for (const Tower& t : towers) {
        // A box is placed by its centre, hence half the height above the slab: the 6.0 tower is
        // centred at 3.3 and ends at 6.3.
        Part(world, parent, "Tower", Shape::Box, t.colour, {t.w, t.h, t.w},
             {t.x, 0.3f + t.h / 2.0f, t.z});
        // A band of windows, lighter, across each face.
        Part(world, parent, "Windows", Shape::Box, FigureParts::Colour(200, 230, 255),
             {t.w + 0.05f, t.h * 0.08f, t.w + 0.05f}, {t.x, 0.3f + t.h * 0.7f, t.z});
        top = std::max(top, 0.3f + t.h);
    }
    // A gold vault sign on the tallest: this is where the banks are.
    Part(world, parent, "Spire", Shape::Cylinder, FigureParts::Colour(240, 200, 60),
         {0.2f, 1.2f, 0.2f}, {-1.6f, top + 0.6f, -1.4f});
    // The spire is 1.2 tall and centred 0.6 above the top, so it spans 6.3 to 7.5. Its x and z
    // repeat the first tower's, so that tower must stay the tallest or the spire will float.
    return top + 1.2f;
}

float PlaceModels::Canyon(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(230, 180, 110));
    const Vec4 rock = FigureParts::Colour(190, 90, 50);
    const Vec4 band = FigureParts::Colour(220, 130, 70);
    Part(world, parent, "Mesa", Shape::Box, rock, {3.0f, 2.6f, 2.2f}, {-1.2f, 1.6f, -1.4f});
    Part(world, parent, "MesaTop", Shape::Box, band, {3.2f, 0.4f, 2.4f}, {-1.2f, 3.1f, -1.4f});
    Part(world, parent, "Butte", Shape::Box, rock, {1.4f, 3.8f, 1.4f}, {1.7f, 2.2f, -1.8f});
    Part(world, parent, "ButteTop", Shape::Box, band, {1.6f, 0.3f, 1.6f}, {1.7f, 4.2f, -1.8f});
    for (const Vec3 at : {Vec3(1.8f, 0.0f, 1.4f), Vec3(-0.6f, 0.0f, 1.8f)}) {
        Part(world, parent, "Cactus", Shape::Capsule, FigureParts::Colour(60, 150, 70),
             {0.4f, 1.6f, 0.4f}, at + Vec3(0.0f, 1.1f, 0.0f));
        Part(world, parent, "Arm", Shape::Capsule, FigureParts::Colour(60, 150, 70),
             {0.25f, 0.8f, 0.25f}, at + Vec3(0.35f, 1.3f, 0.0f));
    }
    // The road out of town, with a gas station's red roof.
    Part(world, parent, "Road", Shape::Box, FigureParts::Colour(70, 65, 60), {6.2f, 0.05f, 0.9f},
         {0.0f, 0.33f, 0.4f});
    Part(world, parent, "Station", Shape::Box, FigureParts::Colour(220, 50, 40), {1.4f, 0.2f, 1.0f},
         {-2.1f, 1.5f, 1.6f});
    Part(world, parent, "Pillar", Shape::Box, FigureParts::Colour(240, 240, 240),
         {0.15f, 1.2f, 0.15f}, {-2.1f, 0.9f, 1.6f});
    // Just over the butte's cap, which is centred at 4.2 and 0.3 thick, so it ends at 4.35.
    return 4.4f;
}

float PlaceModels::Harbour(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(160, 160, 150));
    // The water's top is at 0.37, a little above the slab, so it isn't hidden. Its far edge, at z
    // = -3.2, meets the slab's edge.
    Part(world, parent, "Water", Shape::Box, FigureParts::Colour(50, 120, 200), {6.4f, 0.1f, 2.4f},
         {0.0f, 0.32f, -2.0f});
    Part(world, parent, "Ship", Shape::Box, FigureParts::Colour(40, 60, 90), {4.0f, 1.0f, 1.4f},
         {0.4f, 0.8f, -2.0f});
    Part(world, parent, "Bridge", Shape::Box, FigureParts::Colour(240, 240, 240),
         {0.9f, 0.8f, 1.0f}, {-1.2f, 1.7f, -2.0f});
    const Vec4 boxes[] = {FigureParts::Colour(200, 60, 40), FigureParts::Colour(40, 120, 180),
                          FigureParts::Colour(230, 170, 40), FigureParts::Colour(60, 150, 80)};
    // Two rows of three: i % 3 picks the column and i / 3 the row. For i = 4 that gives x = -0.1,
    // y = 1.65 and colour 0. With four colours over three columns, no container sits on one of its
    // own colour.
    for (int i = 0; i < 6; ++i) {
        const float x = -2.0f + static_cast<float>(i % 3) * 1.9f;
        const float y = 0.75f + static_cast<float>(i / 3) * 0.9f;
        Part(world, parent, "Container", Shape::Box, boxes[i % 4], {1.7f, 0.85f, 0.9f},
             {x, y, 1.2f});
    }
    // A dockside crane leaning over the water.
    const Vec4 crane = FigureParts::Colour(240, 190, 30);
    Part(world, parent, "Mast", Shape::Box, crane, {0.35f, 4.2f, 0.35f}, {2.4f, 2.4f, 0.0f});
    // The jib runs from z = -2.9 to 0.5, so it meets the mast at z = 0 and reaches out over the
    // ship. Its top, 4.55, sets the height returned.
    Part(world, parent, "Jib", Shape::Box, crane, {0.3f, 0.3f, 3.4f}, {2.4f, 4.4f, -1.2f});
    return 4.6f;
}

float PlaceModels::Woods(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(70, 120, 60));
    const Vec4 pine = FigureParts::Colour(30, 100, 50);
    const Vec3 pines[] = {{-2.2f, 0, -2.0f}, {-0.6f, 0, -2.3f}, {1.2f, 0, -1.8f},
                          {2.4f, 0, 0.2f},   {-2.4f, 0, 0.6f},  {0.0f, 0, 2.2f}};
    for (const Vec3& at : pines) {
        Part(world, parent, "Trunk", Shape::Cylinder, FigureParts::Colour(100, 65, 35),
             {0.3f, 0.8f, 0.3f}, at + Vec3(0.0f, 0.7f, 0.0f));
        for (int tier = 0; tier < 3; ++tier) {
            // Tiers narrow from 1.6 to 1.15 to 0.7. They rise by 0.7 but are 0.8 tall, so each
            // sinks 0.1 into the one below and no gap shows.
            const float w = 1.6f - 0.45f * static_cast<float>(tier);
            GameObject* layer = Part(world, parent, "Needles", Shape::Box, pine, {w, 0.8f, w},
                                     at + Vec3(0.0f, 1.4f + 0.7f * static_cast<float>(tier), 0.0f));
            layer->transform().SetEulerAngles({0.0f, 45.0f * static_cast<float>(tier), 0.0f});
        }
    }
    // The ranger's cabin in the clearing.
    Part(world, parent, "Cabin", Shape::Box, FigureParts::Colour(140, 90, 50), {1.8f, 1.2f, 1.4f},
         {0.4f, 0.9f, 0.2f});
    GameObject* roof = Part(world, parent, "CabinRoof", Shape::Box, FigureParts::Colour(90, 50, 30),
                            {1.1f, 1.1f, 1.6f}, {0.4f, 1.5f, 0.2f});
    // The 45 degree roll stands the square section on its edge to make a ridge, and the yaw turns
    // that ridge along the cabin's longer x side. The roof is centred on the cabin's top, so its
    // lower half is hidden inside the walls.
    roof->transform().SetEulerAngles({0.0f, 90.0f, 45.0f});
    return 3.6f;
}

float PlaceModels::Snow(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(235, 240, 250));
    const Vec4 rock = FigureParts::Colour(120, 125, 140);
    const Vec4 snow = FigureParts::Colour(250, 250, 255);
    struct Peak {
        float x, z, size;
    };
    for (const Peak& p : {Peak{-1.4f, -1.2f, 2.6f}, Peak{1.3f, -1.6f, 2.0f}}) {
        GameObject* hill = Part(world, parent, "Peak", Shape::Box, rock, {p.size, p.size, p.size},
                                {p.x, 0.3f + p.size * 0.3f, p.z});
        // Tilting the cube on two axes points a corner up, roughly 0.85 of its size above the
        // centre. The cap gets the same tilt so that its faces line up with the rock.
        hill->transform().SetEulerAngles({45.0f, 0.0f, 45.0f});
        GameObject* cap = Part(world, parent, "Snowcap", Shape::Box, snow,
                               {p.size * 0.45f, p.size * 0.45f, p.size * 0.45f},
                               {p.x, 0.3f + p.size * 0.92f, p.z});
        cap->transform().SetEulerAngles({45.0f, 0.0f, 45.0f});
    }
    Part(world, parent, "Lodge", Shape::Box, FigureParts::Colour(170, 60, 50), {1.8f, 1.0f, 1.2f},
         {0.8f, 0.8f, 1.6f});
    for (const float x : {-2.2f, -1.2f}) {
        Part(world, parent, "Snowman", Shape::Sphere, snow, {0.7f, 0.7f, 0.7f}, {x, 0.65f, 1.8f});
        Part(world, parent, "Head", Shape::Sphere, snow, {0.45f, 0.45f, 0.45f}, {x, 1.2f, 1.8f});
    }
    // The larger peak's snowcap is centred at about 2.69 and its corner rises about 1.0 more, to
    // 3.69. Growing a peak means raising this sum.
    return 2.2f + 0.3f + 1.2f;
}

float PlaceModels::Town(World& world, GameObject* parent, uint32_t seed) {
    Base(world, parent, FigureParts::Colour(120, 170, 100));
    const Vec4 walls[] = {FigureParts::Colour(230, 220, 200), FigureParts::Colour(200, 160, 120),
                          FigureParts::Colour(170, 190, 210), FigureParts::Colour(220, 190, 150)};
    const Vec4 roofs[] = {FigureParts::Colour(180, 60, 50), FigureParts::Colour(90, 90, 110),
                          FigureParts::Colour(60, 110, 80)};
    float top = 0.0f;
    for (int i = 0; i < 5; ++i) {
        // The same seed always gives the same town. The factor 31 exceeds the number of houses, so
        // neighbouring seeds don't share inputs.
        const uint32_t h = Mix(seed * 31u + static_cast<uint32_t>(i));
        // Three houses fill the back row at x = -2, 0 and 2; the last two stand in front at -2 and
        // 0, leaving the right corner open.
        const float x = -2.0f + static_cast<float>(i % 3) * 2.0f;
        const float z = i < 3 ? -1.4f : 1.4f;
        const float height = 1.2f + static_cast<float>(h % 3) * 0.6f;
        Part(world, parent, "House", Shape::Box, walls[h % std::size(walls)], {1.5f, height, 1.5f},
             {x, 0.3f + height / 2.0f, z});
        // The roof colour uses higher bits of the hash. Height already depends on h % 3 and there
        // are three roofs, so without the shift each height would always get the same colour.
        GameObject* roof =
            Part(world, parent, "Roof", Shape::Box, roofs[(h >> 8) % std::size(roofs)],
                 {1.15f, 1.15f, 1.6f}, {x, 0.3f + height, z});
        roof->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
        // A 1.15 square on its edge rises about 0.81 above its centre, hence the 0.8. A house 2.4
        // tall gives 3.5.
        top = std::max(top, 0.3f + height + 0.8f);
    }
    return top;
}

float PlaceModels::Shop(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(170, 170, 165));
    Part(world, parent, "Store", Shape::Box, FigureParts::Colour(240, 120, 160), {4.4f, 2.6f, 2.8f},
         {0.0f, 1.6f, -0.6f});
    Part(world, parent, "Window", Shape::Box, FigureParts::Colour(180, 220, 250),
         {3.4f, 1.1f, 0.1f}, {0.0f, 1.3f, 0.82f});
    // A striped awning over the shop window.
    for (int i = 0; i < 6; ++i) {
        // Stripes 0.75 wide sit 0.76 apart, from x = -1.9 to 1.9, so the awning is centred and its
        // stripes don't overlap.
        const Vec4 c =
            i % 2 == 0 ? FigureParts::Colour(230, 40, 40) : FigureParts::Colour(250, 250, 250);
        GameObject* stripe = Part(world, parent, "Awning", Shape::Box, c, {0.75f, 0.1f, 1.2f},
                                  {-1.9f + 0.76f * static_cast<float>(i), 2.4f, 1.2f});
        stripe->transform().SetEulerAngles({-20.0f, 0.0f, 0.0f});
    }
    // The sign on the roof: a big gold coin.
    GameObject* coin =
        Part(world, parent, "Coin", Shape::Cylinder, FigureParts::Colour(250, 200, 40),
             {1.6f, 0.3f, 1.6f}, {0.0f, 3.9f, -0.6f});
    // A cylinder's axis is upright, so without this turn the coin would lie flat. On edge it
    // reaches 3.9 + 0.8 = 4.7, just under the height returned.
    coin->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    Part(world, parent, "Crate", Shape::Box, FigureParts::Colour(160, 110, 60), {0.8f, 0.8f, 0.8f},
         {2.2f, 0.7f, 2.0f});
    return 4.8f;
}

float PlaceModels::Mansion(World& world, GameObject* parent) {
    Base(world, parent, FigureParts::Colour(90, 160, 80));
    const Vec4 white = FigureParts::Colour(245, 240, 230);
    Part(world, parent, "House", Shape::Box, white, {4.6f, 2.4f, 2.6f}, {0.0f, 1.5f, -1.0f});
    Part(world, parent, "Upper", Shape::Box, white, {2.4f, 1.2f, 2.2f}, {0.0f, 3.3f, -1.0f});
    GameObject* roof = Part(world, parent, "Roof", Shape::Box, FigureParts::Colour(60, 80, 140),
                            {1.9f, 1.9f, 2.4f}, {0.0f, 3.9f, -1.0f});
    roof->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    for (int i = 0; i < 4; ++i) {
        // The columns stand from 0.3 to 2.5, exactly the underside of the porch slab; change the
        // two together.
        Part(world, parent, "Column", Shape::Cylinder, white, {0.3f, 2.2f, 0.3f},
             {-1.5f + static_cast<float>(i), 1.4f, 0.5f});
    }
    Part(world, parent, "Porch", Shape::Box, white, {4.2f, 0.2f, 0.8f}, {0.0f, 2.6f, 0.5f});
    Part(world, parent, "Door", Shape::Box, FigureParts::Colour(120, 70, 40), {0.7f, 1.2f, 0.1f},
         {0.0f, 0.9f, 0.32f});
    // The pool out front, and a gold statue beside it.
    Part(world, parent, "Pool", Shape::Box, FigureParts::Colour(60, 170, 230), {2.4f, 0.1f, 1.3f},
         {-1.2f, 0.33f, 2.1f});
    Part(world, parent, "Statue", Shape::Capsule, FigureParts::Colour(250, 200, 40),
         {0.4f, 1.0f, 0.4f}, {1.6f, 0.9f, 2.1f});
    // The roof's ridge is about 1.34 above its centre at 3.9, so it ends near 5.24.
    return 5.3f;
}

} // namespace content
