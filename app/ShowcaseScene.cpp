/*
 * Builds a street chase out of coloured primitive shapes, with a full interface drawn over it.
 * Register gives the world a function that calls Build; Build creates fog, light and scenery at
 * fixed places, then a Chase group holding the figures, vehicles and camera, and ends with Hud.
 * Three behaviours supply the movement: one carries the Chase group down the street, one turns the
 * rotor and one drives the interface values. Positions and colours come from constants and loop
 * indices, without random numbers, so each build gives the same layout.
 */
#include "ShowcaseScene.h"

#include "content/sprites/SpriteFactory.h"

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Vec3;
using engine::Vec4;
using Shape = ShapeRenderer::Shape;

// Units per second towards negative z. HudMotion uses the same constant for its distance label, so
// a change here alters both the chase and the counter.
constexpr float kRunSpeed = 6.0f;

// Everything chasing and chased runs down the street together.
class ChaseMotion : public engine::Behaviour {
public:
    void Update() override {
        // Scaling by the frame's duration keeps the speed independent of the frame rate: a frame
        // of 0.05 s moves the group 0.3 units.
        transform().Translate(Vec3(0.0f, 0.0f, -kRunSpeed * world().time().deltaTime()));
    }
};

// Turns its object about the y axis at a steady rate; the x and z angles are reset to zero on
// every update.
class Spin : public engine::Behaviour {
public:
    explicit Spin(float degrees_per_second) : speed_(degrees_per_second) {}
    void Update() override {
        const float t = static_cast<float>(world().time().time());
        // The angle is worked out from the clock instead of added up, so rounding does not build
        // up from frame to frame. At 720 degrees a second, 1.25 s gives 900, which wraps to 180.
        transform().SetLocalEulerAngles(Vec3(0.0f, std::fmod(t * speed_, 360.0f), 0.0f));
    }

private:
    float speed_;
};

// The run's heads-up display, kept busy: counters that change every frame,
// cooldown rings sweeping, a progress bar filling and a hint fading in and out.
class HudMotion : public engine::Behaviour {
public:
    // Hud fills in these pointers while it builds the canvas. Update uses the first four without a
    // null test, so they must be set before the first update; an empty cooldown list is fine.
    engine::Text* distance = nullptr;
    engine::Text* cash = nullptr;
    engine::Image* progress = nullptr;
    engine::AlphaGroup* hint = nullptr;
    std::vector<engine::Image*> cooldowns;

    void Update() override {
        const float t = static_cast<float>(world().time().time());
        char text[32];
        std::snprintf(text, sizeof text, "%d m", static_cast<int>(t * kRunSpeed));
        distance->text = text;
        // Starts at 1250 and grows by 37 a second, so 10 s shows "$ 1620".
        std::snprintf(text, sizeof text, "$ %d", 1250 + static_cast<int>(t * 37.0f));
        cash->text = text;
        // Fills once in 20 s and starts again from empty: 25 s gives 0.25.
        progress->SetFillAmount(std::fmod(t / 20.0f, 1.0f));
        // Shifts the sine from -1..1 to 0..1, the range of an opacity; one pulse takes about 3.1
        // s.
        hint->SetAlpha(0.5f + 0.5f * std::sin(t * 2.0f));
        for (size_t i = 0; i < cooldowns.size(); ++i) {
            // Each ring runs a fifth of a sweep ahead of the one before it. At 1 s the five stand
            // at 0.3, 0.5, 0.7, 0.9 and, wrapped from 1.1, 0.1.
            cooldowns[i]->SetFillAmount(std::fmod(t * 0.3f + static_cast<float>(i) * 0.2f, 1.0f));
        }
    }
};

// The common base of Picture and Label. The anchor is a fraction of the parent's area with y
// upwards, so elements anchored at the top use negative y offsets to move down into view.
GameObject* Element(engine::World& world, GameObject* parent, const char* name,
                    const engine::Vec2& anchor, const engine::Vec2& size,
                    const engine::Vec2& position) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->SetFixed(anchor, size, position);
    return o;
}

// Returns the component, not its object, so that callers can set the fill method or hand the image
// to HudMotion.
engine::Image* Picture(engine::World& world, GameObject* parent, const char* name,
                       const engine::Vec2& anchor, const engine::Vec2& size,
                       const engine::Vec2& position, const char* sprite, const Vec4& colour) {
    return Element(world, parent, name, anchor, size, position)
        ->AddComponent<engine::Image>(sprite, colour);
}

engine::Text* Label(engine::World& world, GameObject* parent, const char* name,
                    const engine::Vec2& anchor, const engine::Vec2& size,
                    const engine::Vec2& position, const char* content, int font_size,
                    engine::Text::Alignment alignment = engine::Text::Alignment::MiddleCenter) {
    auto* t = Element(world, parent, name, anchor, size, position)
                  ->AddComponent<engine::Text>(content, font_size);
    // Text is centred unless the caller says otherwise. The distance and cash counters ask for
    // MiddleLeft, so their first character stays put as digits are added.
    t->alignment = alignment;
    return t;
}

void Hud(engine::World& world) {
    using engine::Vec2;
    using A = engine::Text::Alignment;
    const Vec4 white(1.0f);
    const Vec4 panel(0.02f, 0.02f, 0.05f, 0.55f);

    GameObject* root = world.CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* motion = root->AddComponent<HudMotion>();

    // Top bar: distance, cash, stars, tokens and the pause button.
    GameObject* bar =
        Element(world, root, "TopBar", {0.5f, 1.0f}, {1040.0f, 150.0f}, {0.0f, -95.0f});
    bar->AddComponent<engine::Image>("panel", white);
    motion->distance = Label(world, bar, "Distance", {0.5f, 0.5f}, {300.0f, 100.0f},
                             {-330.0f, 0.0f}, "0 m", 56, A::MiddleLeft);
    Picture(world, bar, "CashIcon", {0.5f, 0.5f}, {70.0f, 70.0f}, {-20.0f, 0.0f}, "cash", white);
    motion->cash = Label(world, bar, "Cash", {0.5f, 0.5f}, {240.0f, 100.0f}, {140.0f, 0.0f}, "$ 0",
                         48, A::MiddleLeft);
    for (int i = 0; i < 3; ++i) {
        // Stars stand at x 300, 360 and 420; the first two keep their own colours and the third is
        // tinted dark grey.
        Picture(world, bar, "Star", {0.5f, 0.5f}, {56.0f, 56.0f},
                {300.0f + static_cast<float>(i) * 60.0f, 20.0f}, "star",
                i < 2 ? white : Vec4(0.3f, 0.3f, 0.3f, 1.0f));
    }
    Label(world, bar, "Tokens", {0.5f, 0.5f}, {200.0f, 50.0f}, {360.0f, -40.0f}, "Tokens 12", 30);
    GameObject* pause =
        Element(world, root, "Pause", {1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -260.0f});
    pause->AddComponent<engine::Image>("pause", white);
    pause->AddComponent<engine::Button>();

    // Level progress.
    Picture(world, root, "ProgressBack", {0.5f, 1.0f}, {800.0f, 36.0f}, {0.0f, -215.0f}, "panel",
            white);
    // Same anchor and position as the panel behind it, but 20 units narrower and 12 lower, so a
    // rim of the panel stays visible.
    auto* fill = Picture(world, root, "ProgressFill", {0.5f, 1.0f}, {780.0f, 24.0f},
                         {0.0f, -215.0f}, "", Vec4(0.2f, 0.85f, 0.3f, 1.0f));
    fill->fill_method = engine::Image::FillMethod::Horizontal;
    motion->progress = fill;

    // Ability buttons with cooldown rings and their keys.
    const char* names[] = {"Dynamite", "Bomb", "Donut", "Barrel", "Jump"};
    // Entry i goes with names[i]; the two lists must keep the same order and at least the five
    // entries the loop reads.
    const char* icons[] = {"icon_tnt", "icon_bomb", "icon_donut", "icon_barrel", "icon_high_jump"};
    for (int i = 0; i < 5; ++i) {
        // Centres run from -400 to 400 in steps of 200, which leaves 30 units between buttons 170
        // wide.
        GameObject* b = Element(world, root, names[i], {0.5f, 0.0f}, {170.0f, 170.0f},
                                {-400.0f + static_cast<float>(i) * 200.0f, 420.0f});
        b->AddComponent<engine::Image>("slot", white);
        b->AddComponent<engine::Button>();
        Picture(world, b, "Icon", {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 10.0f}, icons[i], white);
        auto* ring =
            Picture(world, b, "Cooldown", {0.5f, 0.5f}, {170.0f, 170.0f}, {}, "cooldown", white);
        ring->fill_method = engine::Image::FillMethod::Radial360;
        ring->fill_origin = engine::Image::FillOrigin::Top;
        // The position in this list sets the ring's phase in HudMotion, so the order of pushing
        // matters.
        motion->cooldowns.push_back(ring);
        Label(world, b, "Name", {0.5f, 0.0f}, {200.0f, 40.0f}, {0.0f, -20.0f}, names[i], 26);
        char key[8];
        // Labels count from one: the button at index 0 shows "1".
        std::snprintf(key, sizeof key, "%d", i + 1);
        Label(world, b, "Key", {1.0f, 1.0f}, {50.0f, 50.0f}, {-20.0f, -20.0f}, key, 34);
    }

    // Tokens down the left side and the speed meter down the right.
    for (int i = 0; i < 5; ++i) {
        // The first three of the five slots use the "zorbel" sprite, the rest "zorbel_empty".
        Picture(world, root, "Token", {0.0f, 1.0f}, {60.0f, 60.0f},
                {60.0f, -300.0f - static_cast<float>(i) * 70.0f}, i < 3 ? "zorbel" : "zorbel_empty",
                white);
    }
    Picture(world, root, "SpeedBack", {1.0f, 0.5f}, {40.0f, 400.0f}, {-60.0f, 100.0f}, "panel",
            white);
    auto* speed = Picture(world, root, "Speed", {1.0f, 0.5f}, {28.0f, 388.0f}, {-60.0f, 100.0f}, "",
                          Vec4(1.0f, 0.4f, 0.1f, 1.0f));
    speed->fill_method = engine::Image::FillMethod::Vertical;
    // HudMotion has no pointer to this bar, so it stays at 70 percent.
    speed->SetFillAmount(0.7f);

    // A hint over the steering strip, pulsing.
    GameObject* hint = Element(world, root, "Hint", {0.5f, 0.0f}, {900.0f, 160.0f}, {0.0f, 180.0f});
    motion->hint = hint->AddComponent<engine::AlphaGroup>();
    hint->AddComponent<engine::Image>("panel", panel * 2.0f);
    Label(world, hint, "HintText", {0.5f, 0.5f}, {860.0f, 150.0f}, {},
          "Slide along the bottom to steer. Touch above to aim, lift to throw!", 38);
    auto* hidden = Element(world, root, "Faded", {0.5f, 0.5f}, {600.0f, 200.0f}, {})
                       ->AddComponent<engine::AlphaGroup>();
    // Nothing here raises this alpha again, so the label below stays invisible although its
    // objects are part of the scene.
    hidden->SetAlpha(0.0f);
    Label(world, &hidden->gameObject(), "Busted", {0.5f, 0.5f}, {600.0f, 200.0f}, {}, "Busted!", 90)
        ->colour = white;
}

// Adds one coloured shape. The position is relative to the parent, or to the scene when the parent
// is null. The size goes to the renderer, and the transform's scale is left alone.
GameObject* Part(engine::World& world, GameObject* parent, const char* name, Shape shape,
                 const Vec4& colour, const Vec3& position, const Vec3& size) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->AddComponent<ShapeRenderer>(shape, colour, size);
    return o;
}

// An object with no shape of its own: parts attached to it are placed relative to it and follow
// when it moves or turns.
GameObject* Group(engine::World& world, GameObject* parent, const char* name,
                  const Vec3& position) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    return o;
}

// The given point is at ground level, between the feet; the heights of body, head and cap are
// measured up from it.
void Figure(engine::World& world, GameObject* parent, const Vec3& at, const Vec4& body,
            const Vec4& head, bool cap) {
    GameObject* f = Group(world, parent, "Figure", at);
    Part(world, f, "Body", Shape::Capsule, body, {0.0f, 0.9f, 0.0f}, {0.7f, 1.4f, 0.5f});
    Part(world, f, "Head", Shape::Sphere, head, {0.0f, 1.85f, 0.0f}, Vec3(0.45f));
    if (cap) {
        // Darkens the body colour for the cap. The multiplication also cuts an alpha of 1 to 0.7,
        // and the added 0.3 brings it back to opaque.
        Part(world, f, "Cap", Shape::Cylinder, body * 0.7f + Vec4(0, 0, 0, 0.3f),
             {0.0f, 2.1f, 0.0f}, {0.5f, 0.15f, 0.5f});
    }
}

// The origin lies on the ground under the middle of the car, so callers pass a height of zero.
void PoliceCar(engine::World& world, GameObject* parent, const Vec3& at) {
    const Vec4 white(0.9f, 0.9f, 0.92f, 1.0f);
    const Vec4 black(0.03f, 0.03f, 0.04f, 1.0f);
    GameObject* car = Group(world, parent, "PoliceCar", at);
    Part(world, car, "Body", Shape::Box, white, {0.0f, 0.6f, 0.0f}, {1.9f, 0.7f, 4.2f});
    Part(world, car, "Cabin", Shape::Box, black, {0.0f, 1.2f, 0.3f}, {1.7f, 0.6f, 2.0f});
    Part(world, car, "LightRed", Shape::Box, {0.9f, 0.05f, 0.05f, 1.0f}, {-0.35f, 1.6f, 0.3f},
         {0.5f, 0.2f, 0.3f});
    Part(world, car, "LightBlue", Shape::Box, {0.05f, 0.15f, 0.9f, 1.0f}, {0.35f, 1.6f, 0.3f},
         {0.5f, 0.2f, 0.3f});
    // Bit 0 of the index picks the side and bit 1 the axle: wheel 2 gets x -0.95 and z 1.4, the
    // left wheel at the back, since the chase heads towards negative z.
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel =
            Part(world, car, "Wheel", Shape::Cylinder, black,
                 {(i & 1) ? 0.95f : -0.95f, 0.35f, (i & 2) ? 1.4f : -1.4f}, {0.7f, 0.3f, 0.7f});
        // A cylinder stands upright by default, as the lamp poles show; a quarter turn about z
        // lays it along the axle.
        wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    }
}

// The origin is the middle of the body, not the ground, so the caller's y is the flying height.
// The tail points to positive z, away from the direction of travel.
void Helicopter(engine::World& world, GameObject* parent, const Vec3& at) {
    const Vec4 blue(0.05f, 0.12f, 0.4f, 1.0f);
    GameObject* h = Group(world, parent, "Helicopter", at);
    Part(world, h, "Body", Shape::Sphere, blue, {0.0f, 0.0f, 0.0f}, {2.0f, 1.8f, 3.2f});
    Part(world, h, "Tail", Shape::Box, blue, {0.0f, 0.3f, 2.8f}, {0.3f, 0.3f, 3.0f});
    Part(world, h, "Skid", Shape::Box, {0.1f, 0.1f, 0.1f, 1.0f}, {0.0f, -1.1f, 0.0f},
         {1.6f, 0.1f, 2.6f});
    // The blades get a group of their own so that Spin turns them without turning the body; 720
    // degrees a second is two turns.
    GameObject* rotor = Group(world, h, "Rotor", {0.0f, 1.1f, 0.0f});
    rotor->AddComponent<Spin>(720.0f);
    // Two long boxes crossed at their centres look like four blades.
    Part(world, rotor, "BladeA", Shape::Box, {0.2f, 0.2f, 0.2f, 1.0f}, {}, {6.0f, 0.05f, 0.3f});
    Part(world, rotor, "BladeB", Shape::Box, {0.2f, 0.2f, 0.2f, 1.0f}, {}, {0.3f, 0.05f, 6.0f});
}

} // namespace

void ShowcaseScene::Register(engine::World& world) {
    // The game's own icons and panels, so the showcase looks like the game.
    content::SpriteFactory::RegisterAll();
    // The world receives a function, not a finished scene. The lambda captures nothing, so it
    // depends on no object that could be gone when it is called.
    world.RegisterScene(kName, [](engine::World& w) { Build(w); });
}

void ShowcaseScene::Build(engine::World& world) {
    const Vec3 sky(0.45f, 0.62f, 0.85f);

    GameObject* settings = world.CreateObject("RenderSettings");
    auto* rs = settings->AddComponent<engine::RenderSettings>();
    rs->fog = true;
    // The same colour as the camera's background, so distant objects fade into the sky. Keep the
    // two equal, or they show up as silhouettes.
    rs->fog_colour = sky;
    rs->fog_start = 40.0f;
    rs->fog_end = 140.0f;

    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::DirectionalLight>();

    // The street and what lines it stay put; the chase runs down it.
    Part(world, nullptr, "Ground", Shape::Plane, {0.25f, 0.5f, 0.15f, 1.0f}, {0.0f, 0.0f, -100.0f},
         {80.0f, 1.0f, 260.0f});
    // The box is centred on y 0, so its top lies at 0.02, just above the ground plane; at equal
    // heights the two surfaces would flicker. The stripes reach 0.045 for the same reason.
    Part(world, nullptr, "Road", Shape::Box, {0.12f, 0.12f, 0.13f, 1.0f}, {0.0f, 0.0f, -100.0f},
         {9.0f, 0.04f, 260.0f});
    for (int i = 0; i < 24; ++i) {
        Part(world, nullptr, "Stripe", Shape::Box, {0.9f, 0.85f, 0.3f, 1.0f},
             {0.0f, 0.03f, 20.0f - static_cast<float>(i) * 10.0f}, {0.25f, 0.03f, 3.0f});
    }
    // Buildings come in facing pairs: odd indices go right, even ones left, and the integer
    // division gives both the same z. Indices 6 and 7 both land at z -18.
    for (int i = 0; i < 40; ++i) {
        const float side = (i & 1) ? 1.0f : -1.0f;
        const float z = 15.0f - static_cast<float>(i / 2) * 11.0f;
        // The remainder gives uneven heights from 6 to just under 20 that repeat on each build:
        // index 3 gives 21.9, remainder 7.9, height 13.9. The tint below varies in the same way.
        const float height = 6.0f + std::fmod(static_cast<float>(i) * 7.3f, 14.0f);
        const float tint = 0.35f + std::fmod(static_cast<float>(i) * 0.37f, 0.5f);
        // Half the height as the centre puts the base on the ground whatever the height is.
        Part(world, nullptr, "Building", Shape::Box, {tint, tint * 0.8f, tint * 0.65f, 1.0f},
             {side * 13.0f, height * 0.5f, z}, {7.0f, height, 9.0f});
    }
    for (int i = 0; i < 16; ++i) {
        const float side = (i & 1) ? 1.0f : -1.0f;
        // At 7.5 from the middle, trees stand between the road's edge at 4.5 and the building
        // fronts at 9.5.
        GameObject* tree = Group(world, nullptr, "Tree",
                                 {side * 7.5f, 0.0f, 10.0f - static_cast<float>(i / 2) * 22.0f});
        Part(world, tree, "Trunk", Shape::Cylinder, {0.3f, 0.17f, 0.07f, 1.0f}, {0.0f, 1.0f, 0.0f},
             {0.4f, 2.0f, 0.4f});
        Part(world, tree, "Crown", Shape::Sphere, {0.1f, 0.4f, 0.08f, 1.0f}, {0.0f, 2.8f, 0.0f},
             Vec3(2.2f));
    }

    for (int i = 0; i < 12; ++i) {
        const float side = (i & 1) ? 1.0f : -1.0f;
        // Lamps stand just off the road's edge, in pairs 26 units apart.
        GameObject* lamp = Group(world, nullptr, "Lamp",
                                 {side * 5.2f, 0.0f, -5.0f - static_cast<float>(i / 2) * 26.0f});
        Part(world, lamp, "Pole", Shape::Cylinder, {0.2f, 0.2f, 0.22f, 1.0f}, {0.0f, 2.0f, 0.0f},
             {0.15f, 4.0f, 0.15f});
        Part(world, lamp, "Light", Shape::Sphere, {1.0f, 0.95f, 0.7f, 1.0f}, {0.0f, 4.1f, 0.0f},
             Vec3(0.45f));
    }
    // Loot boxes waiting on the road ahead.
    for (int i = 0; i < 10; ++i) {
        // Boxes cycle through four lanes at x -3, -1, 1 and 3 while z moves on by 9: box 5 stands
        // at x -1, z -65.
        Part(
            world, nullptr, "LootBox", Shape::Box, {0.55f, 0.32f, 0.12f, 1.0f},
            {-3.0f + static_cast<float>(i % 4) * 2.0f, 0.5f, -20.0f - static_cast<float>(i) * 9.0f},
            Vec3(1.0f));
    }

    // Starts at the origin, so its children's positions are also their starting places on the
    // street. Whatever should travel with the chase must hang under this group.
    GameObject* chase = Group(world, nullptr, "Chase", {0.0f, 0.0f, 0.0f});
    chase->AddComponent<ChaseMotion>();
    // Smaller z is further ahead, so this capless figure at -4 leads the officers, who start at z
    // 2.
    Figure(world, chase, {0.0f, 0.0f, -4.0f}, {0.15f, 0.15f, 0.17f, 1.0f},
           {0.9f, 0.65f, 0.5f, 1.0f}, false);
    Part(world, chase, "LootBag", Shape::Sphere, {0.6f, 0.5f, 0.25f, 1.0f}, {0.0f, 1.3f, -3.6f},
         Vec3(0.7f));
    // Twelve officers in three rows of four; the remainder picks the column and the division the
    // row, so officer 6 stands at x 1, z 4.5.
    for (int i = 0; i < 12; ++i) {
        Figure(world, chase,
               {-3.0f + static_cast<float>(i % 4) * 2.0f, 0.0f,
                2.0f + static_cast<float>(i / 4) * 2.5f},
               {0.05f, 0.1f, 0.45f, 1.0f}, {0.9f, 0.65f, 0.5f, 1.0f}, true);
    }
    PoliceCar(world, chase, {-2.2f, 0.0f, 9.0f});
    PoliceCar(world, chase, {2.2f, 0.0f, 11.0f});
    PoliceCar(world, chase, {0.0f, 0.0f, 15.0f});
    Helicopter(world, chase, {3.0f, 9.0f, 4.0f});
    // A glass bubble floats ahead, drawn see-through over the street.
    Part(world, chase, "Bubble", Shape::Sphere, {0.5f, 0.8f, 1.0f, 0.35f}, {-2.0f, 2.0f, -9.0f},
         Vec3(1.6f));

    // As a child of the chase, the camera keeps its distance without any follow code. It sits
    // behind and above the group.
    GameObject* camera = Group(world, chase, "Main Camera", {0.0f, 11.0f, 26.0f});
    camera->SetTag(engine::Camera::kMainCameraTag);
    // The half turn faces it towards negative z, the way the chase runs. Tilted down 24 degrees
    // from a height of 11, its line of sight meets the ground about 25 units ahead, close to the
    // group's origin.
    camera->transform().SetLocalEulerAngles({24.0f, 180.0f, 0.0f});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->field_of_view = 55.0f;
    // Lies beyond the fog's end at 140, so objects have already faded into the sky colour where
    // they are cut off.
    cam->far_clip = 200.0f;
    cam->background = Vec4(sky, 1.0f);

    Hud(world);
}
