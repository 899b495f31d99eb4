/*
 * Builds the hero mounted on a scooter or in a car: it takes the complete figure from
 * HeroTemplate, slips a seat under its body and adds the ride's shapes beside the seat. Register
 * stores one builder per name. Each builder calls Rider first, since the ride hangs from the root
 * it returns, and last writes the ride's own numbers over those of the hero component.
 */
#include "content/templates/VehicleTemplates.h"

#include "content/templates/FigureParts.h"
#include "content/templates/HeroTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;

namespace {

const Vec4 kTyre = FigureParts::Colour(25, 25, 28);
const Vec4 kChrome = FigureParts::Colour(200, 205, 215);
const Vec4 kScooterPaint = FigureParts::Colour(250, 200, 40);
const Vec4 kCarPaint = FigureParts::Colour(200, 20, 40);
const Vec4 kGlass = FigureParts::Colour(150, 200, 230, 0.6f);

// The robber with his own hero, renamed for the ride. The figure faces its
// local +z, which the hero template turns to the run's way. His animation
// poses his body about its parent, so the seat lifts him from below.
GameObject* Rider(World& w, const char* name, float seat_height) {
    GameObject* root = HeroTemplate::Build(w);
    root->SetName(name);
    GameObject* seat = w.CreateObject("Seat", root);
    seat->transform().SetLocalPosition(Vec3(0.0f, seat_height, 0.0f));
    // Only the body moves under the seat; the root, and the ride added to it later, keep their
    // height. The seat's height thus adds to the body's own local position: 0.3 raises him onto
    // the scooter, -0.2 sinks him into the car. A figure without a "Body" is left as it was built.
    if (engine::Transform* body = root->transform().Find("Body")) {
        body->SetParent(&seat->transform(), false);
    }
    return root;
}

void Wheel(World& w, GameObject* parent, const Vec3& at, float size) {
    // The cylinder's length runs along y, so the middle size is the tyre's width: 0.16 for a wheel
    // of 0.4. The quarter turn about z lays that axis along x, like an axle; without it the wheel
    // would lie flat.
    FigureParts::Add(w, parent, "Wheel", Shape::Cylinder, kTyre, {size, size * 0.4f, size}, at)
        ->transform()
        .SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

} // namespace

void VehicleTemplates::Register(World& world) {
    world.RegisterTemplate(kScooter, [](World& w) { return BuildScooter(w); });
    world.RegisterTemplate(kFancyCar, [](World& w) { return BuildFancyCar(w); });
}

GameObject* VehicleTemplates::BuildScooter(World& w) {
    GameObject* root = Rider(w, kScooter, 0.3f);
    GameObject* ride = w.CreateObject("Scooter", root);
    FigureParts::Add(w, ride, "Deck", Shape::Box, kScooterPaint, {0.5f, 0.12f, 1.4f},
                     {0.0f, 0.25f, 0.0f});
    // Centred at 0.8 and 1.1 tall, the column spans 0.25 to 1.35, from the middle of the deck to
    // the middle of the bar.
    FigureParts::Add(w, ride, "Column", Shape::Cylinder, kChrome, {0.08f, 1.1f, 0.08f},
                     {0.0f, 0.8f, 0.62f});
    FigureParts::Add(w, ride, "Bar", Shape::Box, kChrome, {0.7f, 0.06f, 0.06f},
                     {0.0f, 1.35f, 0.62f});
    // A wheel's centre sits at half its size, here 0.2 for 0.4, so that the tyre's lowest point is
    // at zero.
    Wheel(w, ride, {0.0f, 0.2f, 0.6f}, 0.4f);
    Wheel(w, ride, {0.0f, 0.2f, -0.6f}, 0.4f);

    // Relies on the hero template having put this component on the root. The values are written
    // after the build, so they win; fields not set here keep what the build gave them.
    auto* hero = root->GetComponent<game::PlayerCharacter>();
    hero->move_speed = 8.0f;
    hero->move_radius = 4.5f;
    hero->side_speed = 4.0f;
    hero->life = 3;
    hero->cam_offset_bonus_z = 1.0f;
    hero->cam_offset_bonus_y = 0.5f;
    return root;
}

GameObject* VehicleTemplates::BuildFancyCar(World& w) {
    // He sits low in an open car; only his chest and head show.
    GameObject* root = Rider(w, kFancyCar, -0.2f);
    GameObject* ride = w.CreateObject("Car", root);
    FigureParts::Add(w, ride, "Body", Shape::Box, kCarPaint, {2.0f, 0.6f, 4.2f},
                     {0.0f, 0.6f, 0.3f});
    FigureParts::Add(w, ride, "Bonnet", Shape::Box, kCarPaint, {1.9f, 0.2f, 1.6f},
                     {0.0f, 0.95f, 1.5f});
    FigureParts::Add(w, ride, "Windscreen", Shape::Box, kGlass, {1.8f, 0.5f, 0.06f},
                     {0.0f, 1.2f, 0.7f});
    for (float x : {-0.95f, 0.95f}) {
        for (float z : {-1.1f, 1.6f}) {
            // The body's sides are at 1.0 and a tyre is 0.28 wide, so a wheel centred at 0.95
            // shows 0.09 outside the paint.
            Wheel(w, ride, {x, 0.35f, z}, 0.7f);
        }
    }

    auto* hero = root->GetComponent<game::PlayerCharacter>();
    hero->move_speed = 10.0f;
    hero->move_radius = 3.5f;
    hero->side_speed = 4.0f;
    hero->life = 5;
    hero->cam_offset_bonus_z = 3.0f;
    hero->cam_offset_bonus_y = 1.5f;
    return root;
}

} // namespace content
