#include "game/fx/BoatSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game {

namespace {
// The water surface sits a unit below the ground the boat's position is on.
constexpr float kWaterLevel = -1.0f;
constexpr float kSplashScale = 6.0f;
} // namespace

void BoatSplash::InstantiateSplash() {
    const engine::Vec3 p = transform().position();
    engine::GameObject* splash = world().Instantiate(_waterSplash, {p.x, kWaterLevel, p.z},
                                                     engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (splash) {
        splash->transform().SetLocalScale(engine::Vec3(kSplashScale));
    }
}

} // namespace game
