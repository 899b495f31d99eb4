/*
 * Start gathers the lamp parts by name along with their starting colours. Each Update advances a
 * clock, asks LitHalf which half blazes and rewrites every lamp's colour. It scales the stored
 * colour, not the current one, so dimming never builds up.
 */
#include "game/fx/FlashingLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

#include <cmath>
#include <string>

namespace game {

void FlashingLights::Start() {
    std::vector<engine::ShapeRenderer*> parts;
    gameObject().GetComponentsInChildren(parts, true);
    lamps_.clear();
    for (engine::ShapeRenderer* r : parts) {
        const std::string& name = r->gameObject().name();
        const int half = name.rfind("FlashRed", 0) == 0    ? 0
                         : name.rfind("FlashBlue", 0) == 0 ? 1
                                                           : -1;
        if (half >= 0) {
            lamps_.push_back({r, r->colour, half});
        }
    }
}

int FlashingLights::LitHalf(double seconds) const {
    const double cycle = seconds * static_cast<double>(flashes_per_second);
    // At 3 cycles per second, 0.1 s is 0.3 of a cycle, red; 0.2 s is 0.6, blue.
    return cycle - std::floor(cycle) < 0.5 ? 0 : 1;
}

void FlashingLights::Update() {
    clock_ += world().time().deltaTime();
    const int lit = LitHalf(clock_);
    for (const Lamp& lamp : lamps_) {
        const float k = lamp.half == lit ? 1.0f : dim;
        lamp.renderer->colour = engine::Vec4(engine::Vec3(lamp.colour) * k, lamp.colour.a);
    }
}

} // namespace game
