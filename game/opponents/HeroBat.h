#pragma once

namespace game {

class PlayerCharacter;
class Police;

// How an officer who reaches the hero meets the hero's baseball bat. The bat
// belongs to the hero's abilities, which register their swing here (the
// hero's UseBat); until one is registered there is no bat to swing, and an
// officer who reaches the hero tackles him.
class HeroBat {
public:
    using SwingFn = void (*)(PlayerCharacter& hero, Police& officer);

    static void SetSwing(SwingFn swing) { swing_ = swing; }
    static bool HasSwing() { return swing_ != nullptr; }
    // Swings at the officer; false when no bat is registered.
    static bool Swing(PlayerCharacter& hero, Police& officer) {
        if (!swing_) {
            return false;
        }
        swing_(hero, officer);
        return true;
    }

private:
    static inline SwingFn swing_ = nullptr;
};

} // namespace game
