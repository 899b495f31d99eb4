/*
 * Switches off contact for two layer pairs, leaving fallen officers to hit each other.
 */
#include "game/core/PhysicsLayers.h"

#include "engine/physics/PhysicsWorld.h"

namespace game {

void PhysicsLayers::Configure(engine::PhysicsWorld& physics) {
    physics.SetLayersMeet(kOfficer, kOfficer, false);
    physics.SetLayersMeet(kOfficer, kFallenOfficer, false);
}

} // namespace game
