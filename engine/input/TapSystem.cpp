/*
 * Casts one ray through the point of a new press and calls OnTap on the live behaviours of the
 * object it hits. If that ray hits nothing, NearMiss probes around the point for a collider with
 * generousTap. The press edge lasts only until Input::EndFrame, so BeginFrame must run before it.
 */
#include "engine/input/TapSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TapSystem::BeginFrame(const Time&) {
    const Input& input = world_.input();
    if (!input.mouseWentDown() || world_.ui().PressStartedOverElement()) {
        return;
    }
    const Camera* camera = Camera::Current();
    if (!camera) {
        return;
    }
    const Vec2 press = input.mousePosition();
    auto hit = world_.physics().Raycast(camera->ScreenPointToRay(press));
    // Tried only when the direct ray finds nothing: a direct hit takes the tap even if its
    // collider is not generous.
    if (!hit) {
        hit = NearMiss(*camera, press, input.screenSize());
    }
    if (!hit) {
        return;
    }
    World::ForEachLiveBehaviour(hit->collider->gameObject(), [](Behaviour& b) { b.OnTap(); });
}

std::optional<RaycastHit> TapSystem::NearMiss(const Camera& camera, const Vec2& press,
                                              const Vec2& screen) const {
    // Rings of rays around the press, nearest ring first: a fingertip covers a
    // disc, not a point, and a small target far down the road is narrower.
    const float reach = kFingertip * std::min(screen.x, screen.y);
    constexpr int kDirections = 12;
    // On a 1080 by 1920 screen reach is 64.8 pixels, putting the rings about 23, 45 and 65 pixels
    // out.
    for (const float ring : {0.35f, 0.7f, 1.0f}) {
        std::optional<RaycastHit> best;
        for (int i = 0; i < kDirections; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kDirections;
            const Vec2 at = press + reach * ring * Vec2(std::cos(a), std::sin(a));
            auto h = world_.physics().Raycast(camera.ScreenPointToRay(at));
            if (h && h->collider->generousTap() && (!best || h->distance < best->distance)) {
                best = h;
            }
        }
        // Returning per ring lets a target nearer the press beat one nearer the camera on a wider
        // ring.
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

} // namespace engine
