/*
 * Referees the throw through callbacks from the bag and the valuable, which set flags and restart
 * `timer`; Update then decides between another try and the end. Start hooks the callbacks up
 * before the first ResetPuzzle.
 */
#include "game/puzzles/ArtPuzzle.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/data/LevelData.h"
#include "game/puzzles/RobBag.h"
#include "game/puzzles/RobObject.h"
#include "game/puzzles/ThePuzzleLevel.h"

namespace game {

void ArtPuzzle::OnCreate() {
    Claim();
}

void ArtPuzzle::OnDestroy() {
    Release();
}

void ArtPuzzle::Start() {
    OpenScene();
    const LevelData* level = ThePuzzleLevel::GetLevel();
    const bool jewel = level && level->puzzle_param == kJewel;
    for (engine::GameObject* o : art_group) {
        if (o) {
            o->SetActive(!jewel);
        }
    }
    for (engine::GameObject* o : jewel_group) {
        if (o) {
            o->SetActive(jewel);
        }
    }
    if (rob_bag) {
        rob_bag->onHitWall = [this] { OnHitWall(); };
    }
    if (rob_object) {
        rob_object->onTouchBag = [this] { OnTouchBag(); };
        rob_object->onTouchFloor = [this] { OnTouchFloor(); };
    }
    ResetPuzzle();
}

void ArtPuzzle::ResetPuzzle() {
    // Must read `hit_wall` before it is cleared below. A throw that missed the wall leaves the
    // valuable where it is.
    if (hit_wall && rob_object) {
        rob_object->ResetObject();
    }
    if (rob_bag) {
        rob_bag->ResetBag();
    }
    timer = 0.0f;
    hit_wall = false;
    touch_floor = false;
}

void ArtPuzzle::OnHitWall() {
    timer = 0.0f;
    hit_wall = true;
}

void ArtPuzzle::OnTouchBag() {
    EndPuzzle();
}

void ArtPuzzle::OnTouchFloor() {
    touch_floor = true;
    timer = 0.0f;
}

void ArtPuzzle::EndPuzzle() {
    // Both the bag callback and the IsStolen poll in Update can arrive here; success must play
    // once.
    if (ended) {
        return;
    }
    ended = true;
    timer = 0.0f;
    PlaySuccess({"AfterEnd", 3.5f, "AfterEnd2", 4.0f, {0.0f, 0.0f, -4.0f}});
}

void ArtPuzzle::Update() {
    timer += world().time().deltaTime();
    if (ended) {
        return;
    }
    if (timer > 1.0f && rob_bag && rob_bag->IsDead()) {
        ResetPuzzle();
    }
    // A wall hit at 4.0 s and a floor contact 0.8 s later restart the timer twice, so the floor
    // rule below resets just after 6.8 s, before this limit is reached.
    if (timer > kMissSeconds) {
        ResetPuzzle();
    }
    if (timer > 2.0f && touch_floor) {
        ResetPuzzle();
    }
    if (rob_object && rob_object->IsStolen()) {
        EndPuzzle();
    }
}

} // namespace game
