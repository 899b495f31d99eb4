#include "content/templates/VehicleTemplates.h"

#include "content/templates/HeroTemplate.h"
#include "content/templates/ModelBuilder.h"
#include "content/tuning/TemplateTuning.h"
#include "content/tuning/VehicleTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

// The robber with his own hero, renamed for the ride. The figure faces its
// local +z, which the hero template turns to the run's way. His animation
// poses his body about its parent, so the seat lifts him from below.
GameObject* Rider(World& w, const std::string& name, float seat_height) {
    GameObject* root = HeroTemplate::Build(w);
    root->SetName(name);
    GameObject* seat = w.CreateObject("Seat", root);
    seat->transform().SetLocalPosition(Vec3(0.0f, seat_height, 0.0f));
    if (engine::Transform* body = root->transform().Find("Body")) {
        body->SetParent(&seat->transform(), false);
    }
    return root;
}

GameObject* Build(World& w, const std::string& name, const VehicleTuning& tuning) {
    GameObject* root = Rider(w, name, tuning.seat_height);
    GameObject* ride = w.CreateObject("Ride", root);
    if (tuning.model) {
        ModelBuilder::Build(w, *ride, *tuning.model);
    }
    auto* hero = root->GetComponent<game::PlayerCharacter>();
    hero->move_speed = tuning.move_speed;
    hero->move_radius = tuning.move_radius;
    hero->side_speed = tuning.side_speed;
    hero->life = tuning.life;
    hero->cam_offset_bonus_z = tuning.cam_offset_bonus_z;
    hero->cam_offset_bonus_y = tuning.cam_offset_bonus_y;
    return root;
}

} // namespace

void VehicleTemplates::Register(World& world) {
    TemplateTuning::RegisterEach<VehicleTuning>(world, {kScooter, kFancyCar}, Build);
}

} // namespace content
