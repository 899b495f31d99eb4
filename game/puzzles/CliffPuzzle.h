#pragma once

#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "game/puzzles/CliffPuzzleState.h"
#include "game/puzzles/HeistPuzzle.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BagFall;
class CliffCamera;

// The cliff heist: an accomplice on the cliff top walks to a random spot and
// drops the bag; the player holds a finger on the left or right half of the
// screen to roll the cart under it. A bag on the floor, or one not caught in
// ten seconds, is lost: the camera shakes, the cliff face changes and she
// tries again. A bag in the cart solves the puzzle.
class CliffPuzzle : public HeistPuzzle, public engine::SceneSingleton<CliffPuzzle> {
public:
    engine::GameObject* volley_girl = nullptr;
    engine::Transform* volley_girl_hand = nullptr;
    CliffCamera* cam = nullptr;
    std::string bag_prefab; // template carrying a BagFall
    engine::Transform* cam_pos_top = nullptr;
    float cam_speed = 10.0f; // towards the top view; the way back is twice as fast
    engine::GameObject* cart = nullptr;
    float cart_speed = 2.0f;
    float cart_max = 5.0f; // the cart's and the drop point's x range, either way
    std::string fail_fx;
    engine::GameObject* ui_tuto = nullptr;
    std::vector<engine::GameObject*> slide_groups; // layouts of the cliff face
    std::string fail;                              // clip by name
    CliffPuzzleState state = CliffPuzzleState::Intro;
    float timer = 0.0f;
    engine::Weak<BagFall> last_bag; // in her hand until dropped
    engine::Vec3 targ_pos{0.0f};
    engine::Vec3 cam_start{0.0f}; // the bottom view

    static constexpr float kCatchSeconds = 10.0f;
    CliffPuzzleState GetState() const { return state; }

    // Exactly one layout of the cliff face shows; none when there are none.
    void SetupSlides();
    // Only while the player is catching; `bag` may be none (a time-out).
    void BagTouchFloor(engine::GameObject* bag);
    void CatchBag(engine::GameObject* bag);

    void AfterOpen() { ShowCurtain(); }
    void AfterOpen2() { GoToRun(); }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveCamera(const engine::Vec3& to, float speed);
};

} // namespace game
