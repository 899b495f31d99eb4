/*
 * Casts a single ray per mouse press and calls OnTap on the live behaviours of the object it hits.
 */
#include "engine/input/TapSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UISystem.h"

namespace engine {

void TapSystem::BeginFrame(const Time&) {
    const Input& input = world_.input();
    if (!input.mouseWentDown() || world_.ui().PressStartedOverElement()) {
        return;
    }
    // With no current camera the press is dropped; nothing is stored for a later frame.
    const Camera* camera = Camera::Current();
    if (!camera) {
        return;
    }
    const auto hit = world_.physics().Raycast(camera->ScreenPointToRay(input.mousePosition()));
    if (!hit) {
        return;
    }
    World::ForEachLiveBehaviour(hit->collider->gameObject(), [](Behaviour& b) { b.OnTap(); });
}

} // namespace engine
