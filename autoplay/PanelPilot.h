#pragma once

#include "autoplay/Sight.h"

#include <map>
#include <string>
#include <vector>

namespace autoplay {

// Taps through the panels: the ways on first (continue, claim, close,
// confirm), another try after an arrest (the map after a few), the choices of the ability panels,
// and never the buttons that would leave the game or pause it. A button it
// does not know is tried only when nothing better shows, the least tried
// first, so a new panel does not stop it.
class PanelPilot {
public:
    // After this many arrests in a row the level is left for the map, to
    // play elsewhere and come back stronger.
    static constexpr int kArrestsBeforeMap = 3;

    // The button to tap, or null when none is worth it. `arrests` counts the
    // runs in a row that ended in an arrest.
    const Sight::Target* Choose(const std::vector<Sight::Target>& buttons, int arrests);
    // A new scene: what was tried in the last one is forgotten.
    void Forget() { tried_.clear(); }

    // Lower goes first; a negative rank is never tapped.
    static int Rank(const Sight::Target& button, int arrests);

private:
    const Sight::Target* ChooseAbility(const std::vector<Sight::Target>& buttons) const;

    std::map<std::string, int> tried_; // by path
};

} // namespace autoplay
