#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/puzzles/HeistPuzzle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class RobBag;
class RobObject;

// The art heist's controller: throw the bag past the sliding lasers at the
// wall, so the valuable sliding along it is knocked off and lands in the bag.
// A laser-burnt bag, a miss, or a valuable on the floor put everything back
// for another throw. The level's puzzle_param "jewel" stages a jewel instead
// of a painting.
class ArtPuzzle : public HeistPuzzle, public engine::SceneSingleton<ArtPuzzle> {
public:
    RobObject* rob_object = nullptr;
    RobBag* rob_bag = nullptr;
    std::vector<engine::GameObject*> art_group;
    std::vector<engine::GameObject*> jewel_group;
    bool ended = false;
    float timer = 0.0f; // since the last reset, hit or floor contact
    bool hit_wall = false;
    bool touch_floor = false;

    // What a level's puzzle_param picks: the painting, unless it asks for the jewel.
    static constexpr const char* kPainting = "painting";
    static constexpr const char* kJewel = "jewel";
    static constexpr float kMissSeconds = 5.0f;

    void ResetPuzzle();
    void OnHitWall();
    void OnTouchBag();
    void OnTouchFloor();
    void EndPuzzle();
    void AfterEnd() { ShowCurtain(); }
    void AfterEnd2() { GoToRun(); }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
