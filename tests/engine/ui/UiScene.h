/*
 * Provides the world, root canvas and scripted input that the UI tests share, with helpers that
 * put fixed-size elements at known places. SetUp sizes the screen before it makes the canvas, and
 * the box helpers fall back to that canvas's object when given no parent. The image and button
 * helpers both build on the plain box.
 */
#pragma once

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

// A portrait screen at the canvas's reference resolution, so canvas units are
// pixels and the canvas's pivot sits at (540, 960).
class UiScene : public ::testing::Test {
protected:
    engine::World world;
    // Bound to the world's own system while the fixture is constructed, so the world has to stay
    // declared above this and the input.
    engine::UISystem& ui = world.ui();
    engine::ScriptedInput input{world};
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        world.input().SetScreenSize(1080, 1920);
        root = world.CreateObject("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
    }

    // A fixed-size element whose centre sits at `centre`, measured from its
    // parent's bottom-left corner.
    engine::GameObject* Box(const char* name, engine::GameObject* parent,
                            const engine::Vec2& centre, const engine::Vec2& size) {
        engine::GameObject* o = world.CreateObject(name, parent ? parent : root);
        // A box of 200 x 200 centred at (540, 960) therefore covers 440 to 640 across and 860 to
        // 1060 up.
        o->AddComponent<engine::RectTransform>()->SetFixed(engine::Vec2(0.0f), size, centre);
        return o;
    }
    engine::Image* ImageBox(const char* name, engine::GameObject* parent,
                            const engine::Vec2& centre, const engine::Vec2& size) {
        return Box(name, parent, centre, size)->AddComponent<engine::Image>();
    }
    engine::Button* ButtonBox(const char* name, engine::GameObject* parent,
                              const engine::Vec2& centre, const engine::Vec2& size, int* clicks) {
        engine::GameObject* o = Box(name, parent, centre, size);
        o->AddComponent<engine::Image>();
        engine::Button* b = o->AddComponent<engine::Button>();
        // The handler keeps the raw pointer, so the counter must outlive any click on the button.
        if (clicks) {
            b->AddClickHandler([clicks] { ++*clicks; });
        }
        return b;
    }
};
