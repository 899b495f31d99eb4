#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

// Throws up water beside a boat. Nothing in the game calls it: the boat's
// animation events do.
class BoatSplash : public engine::Behaviour {
public:
    std::string _waterSplash; // template of the splash

    void InstantiateSplash();
};

} // namespace game
