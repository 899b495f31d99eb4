#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class LocationData;
class ProgressBar;

// A location on the map: open or locked by the player level, its levels played
// through on a bar, and a tap on it opens the panel of its current level.
class MapLocation : public engine::Behaviour {
public:
    const LocationData* location = nullptr; // authored
    engine::Text* title = nullptr;
    ProgressBar* bar = nullptr;
    engine::GameObject* locked_img = nullptr;  // the lock marker
    engine::GameObject* locked_look = nullptr; // may be none: the place's own locked look
    bool just_unlocked = false; // opened at exactly the current player level, never played
    bool unlocked = false;

    static inline std::vector<MapLocation*> location_list; // live, in creation order

    void RefreshLock();
    static void RefreshAll();

    void OnCreate() override;
    void Start() override;
    void OnTap() override;
    void OnDestroy() override;
};

} // namespace game
