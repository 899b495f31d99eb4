/*
 * Puts together the parts a heist scene shares, so that a scene's own builder adds only its
 * puzzle. A scene calls Begin first, hangs its objects and words on the camera and canvas it gets
 * back, uses the helpers it needs in between, and calls Finish last. Nothing is kept here between
 * calls: the objects are created in the world passed in, and the pointers handed back refer to
 * them there.
 */
#include "content/scenes/PuzzleSceneBuilder.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/HeistTemplates.h"
#include "content/templates/HeroTemplate.h"
#include "content/ui/PanelTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/PostProcessProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DragControl.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "game/data/TheData.h"
#include "game/puzzles/HeistPuzzle.h"
#include "game/puzzles/ThePuzzleCamera.h"
#include "game/puzzles/ThePuzzleLevel.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <memory>

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

PuzzleSceneBuilder::Frame PuzzleSceneBuilder::Begin(engine::World& world, const char* test_level,
                                                    const engine::Vec3& camera_at, float pitch,
                                                    float facing_z, const Vec4& sky,
                                                    float field_of_view) {
    // The design data goes in ahead of the other objects, as in the start scene, where behaviours
    // read it on their first frame.
    world.CreateObject("TheData")->AddComponent<game::TheData>()->data = game::GlobalData::Asset();
    world.CreateObject("PuzzleLevel")->AddComponent<game::ThePuzzleLevel>()->test_level =
        game::AssetStore::Find<game::LevelData>(test_level);
    world.CreateObject("Vibration")->AddComponent<game::Vibration>();
    world.CreateObject("TheAudio")->AddComponent<game::TheAudio>();

    Frame frame;
    frame.camera = world.CreateObject("PuzzleCamera");
    frame.camera->SetTag(engine::Camera::kMainCameraTag);
    frame.camera->transform().SetPosition(camera_at);
    // Only the sign of facing_z counts: below zero turns the camera half round, while zero or more
    // leaves it looking along +z. The vault passes a pitch of 4 and a facing of 1, so its camera
    // looks along +z, tipped 4 degrees down.
    frame.camera->transform().SetRotation(
        engine::math::Euler(pitch, facing_z < 0.0f ? 180.0f : 0.0f, 0.0f));
    auto* cam = frame.camera->AddComponent<engine::Camera>();
    cam->field_of_view = field_of_view;
    cam->far_clip = 200.0f;
    cam->background = sky;
    // A cool, low-lit look: the heists happen where nobody should be.
    auto look = std::make_shared<engine::PostProcessProfile>();
    // The profile is made afresh on each call, so tuning one scene's look while it runs leaves the
    // others as they are. The filter holds red under 1 and lifts blue over it, which gives the
    // cool cast.
    look->saturation = 1.05f;
    look->contrast = 1.1f;
    look->colour_filter = {0.96f, 0.99f, 1.04f};
    look->vignette_intensity = 0.35f;
    look->bloom_intensity = 0.25f;
    look->bloom_threshold = 0.85f;
    cam->post_process = look;
    frame.camera->AddComponent<game::ThePuzzleCamera>();

    frame.canvas = UiKit::Canvas(world, "PuzzleCanvas", 0);
    return frame;
}

void PuzzleSceneBuilder::Finish(engine::World& world) {
    PanelTemplates::BuildCurtain(world);
}

// Begin adds no drag control, so a puzzle that reads drags has to ask for one here.
game::DragControl* PuzzleSceneBuilder::AddDrag(engine::World& world, float drag_max,
                                               float drag_decel) {
    auto* drag = world.CreateObject("DragControl")->AddComponent<game::DragControl>();
    drag->drag_max = drag_max;
    drag->drag_decel = drag_decel;
    return drag;
}

GameObject* PuzzleSceneBuilder::Title(engine::World& world, GameObject* canvas,
                                      const std::string& text) {
    // The anchor is the middle of the top edge, so the negative offset brings the heading down
    // into view.
    engine::Text* label = UiKit::Label(world, canvas, "Title", text, 96, {0.5f, 1.0f}, {1000, 150},
                                       {0, -150}, UiKit::kGold);
    return &label->gameObject();
}

GameObject* PuzzleSceneBuilder::Hint(engine::World& world, GameObject* parent,
                                     const std::string& text, float y, float height) {
    // Anchored to the bottom edge, so here a positive y lifts the box.
    engine::Image* box =
        UiKit::Picture(world, parent, "Hint", "panel", {0.5f, 0.0f}, {1000, height}, {0, y});
    // The text area is smaller than the box by 60 across and 30 down, which keeps words off the
    // border: the default height of 300 leaves 270 for text.
    UiKit::Label(world, &box->gameObject(), "Text", text, 44, {0.5f, 0.5f}, {940, height - 30.0f});
    return &box->gameObject();
}

void PuzzleSceneBuilder::SideHints(engine::World& world, GameObject* parent, const char* left,
                                   const char* right, int font_size, float y, const Vec4& colour) {
    // A quarter and three quarters of the width are the middles of the two halves, and the shared
    // y keeps both labels level.
    UiKit::Label(world, parent, "LeftHint", left, font_size, {0.25f, 0.0f}, {500, 160}, {0, y},
                 colour);
    UiKit::Label(world, parent, "RightHint", right, font_size, {0.75f, 0.0f}, {500, 160}, {0, y},
                 colour);
}

engine::Animator* PuzzleSceneBuilder::Hero(engine::World& world, const engine::Vec3& at,
                                           float yaw) {
    GameObject* hero = world.Instantiate(HeroTemplate::kHeistName, at);
    hero->transform().SetRotation(engine::math::Euler(0.0f, yaw, 0.0f));
    // The animator is looked for in the children too, so it may sit on a part of the figure and
    // not on its root.
    return hero->GetComponentInChildren<engine::Animator>();
}

void PuzzleSceneBuilder::Dress(engine::World&, game::HeistPuzzle& puzzle) {
    // Assigning replaces whatever tunes the puzzle already held, so a scene that wants its own
    // must set them after this call.
    puzzle.music.assign(std::begin(GameSounds::kHeistMusic), std::end(GameSounds::kHeistMusic));
    puzzle.success = GameSounds::kHeistSuccess;
    puzzle.end_fx = HeistTemplates::kLootShower;
}

} // namespace content
