/*
 * Registers a scene builder that creates one object holding just a camera.
 */
#include "BlankScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"

void BlankScene::Register(engine::World& world) {
    world.RegisterScene(
        kName, [](engine::World& w) { w.CreateObject("Camera")->AddComponent<engine::Camera>(); });
}
