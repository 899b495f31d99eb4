#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/abilities/BubbleEffect.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// A bubble floating over the course, popped by a tap. It pays cash or lets go
// of whatever its template carries (a bomb, bodyguards, the bull, the jet, a
// helicopter). A helicopter bubble over a run that already has a police
// helicopter in the air brings that one down instead: a run has room for one,
// and a bubble always gives what it shows. An arrow points it out for its
// first seconds; after twenty seconds of running it is gone, popped or not.
// Its clock stops while the run is paused or over.
class AbilityBubble : public engine::Behaviour {
public:
    BubbleEffect effect = BubbleEffect::None;
    int32_t value = 0;                       // cash paid by a Money bubble
    std::string ability_prefab;              // optional: released when popped
    engine::Weak<engine::GameObject> bubble; // the shell
    engine::Weak<engine::GameObject> arrow;
    std::string pop_fx; // optional

    float timer = 0.0f;
    bool poped = false; // set once

    static constexpr float kArrowSeconds = 7.0f;
    static constexpr float kLifeSeconds = 20.0f;
    // Flying bonuses come in high on the centre line, behind the hero.
    static constexpr float kFlyInHeight = 8.0f;
    static constexpr float kFlyInBehind = 40.0f;

    void PopBubble();
    // Whether popping it now would give anything; a bubble that would not
    // is never offered.
    bool HasWorth() const;

    void OnCreate() override;
    void Update() override;
    void OnTap() override;
};

} // namespace game
