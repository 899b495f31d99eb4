/*
 * Swaps the process-wide ability and location catalogues for small ones during a test and puts the
 * old ones back afterwards. SetUp empties the ability list, Ability() then appends to it, and
 * StartRun() comes last because it already runs a frame. The level, the location and the abilities
 * are owned by the fixture, and the global lists only point at them.
 */
#pragma once

#include "../ui/PanelScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/meta/AbilityButton.h"
#include "game/services/Vibration.h"

#include <deque>
#include <string>
#include <vector>

// A run scene reduced to what the run's panels talk to: the level context, the
// run controller (nothing spawns) and a small ability catalogue of its own.
// Tests build their panels, then call StartRun() for the run's first frame.
class RunPanelScene : public PanelScene {
protected:
    game::LevelData level;
    // The global list and the callers of Ability() keep pointers to these entries. Growing a deque
    // at its end leaves its elements where they are; a vector could move them and leave those
    // pointers dangling.
    std::deque<game::AbilityData> catalogue; // stable addresses
    // Null until StartRun() has been called.
    game::TheGame* run = nullptr;
    game::LocationData location; // the level's place in the campaign, so a won run pays

    void SetUp() override {
        PanelScene::SetUp();
        saved_catalogue_ = game::AbilityData::abilities;
        game::AbilityData::abilities.clear();
        saved_locations_ = game::LocationData::locations;
        location.location_id = "town";
        location.levels = {&level};
        game::LocationData::locations = {&location};
        // These requests are static and could still hold what an earlier test asked for.
        // StartRun() hands the level to TheLevel directly.
        game::TheLevel::level_to_load = nullptr;
        game::TheLevel::location_to_load = nullptr;
        level.level_id = "L1";
        level.title = "First job";
        // The increments are zeroed along with the base values, so that a rate of zero cannot grow
        // during the run.
        level.run_spawn_speed = level.car_spawn_speed = 0.0f;
        level.run_spawn_speed_inc = level.car_spawn_speed_inc = 0.0f;
        level.loot_cash_spawn_speed = level.loot_zorbel_spawn_speed = 0.0f;
        level.bubble_spawn_speed = 0.0f;
        level.car_on = level.helicopter_on = false;
        // Empty scenes under these names give a panel that leaves the run something to load.
        for (const char* scene : {"Map", "Run"}) {
            world.RegisterScene(scene, [](engine::World&) {});
        }
    }
    void TearDown() override {
        // The lists must be restored before the fixture dies, because they point at its members.
        game::AbilityData::abilities = saved_catalogue_;
        game::LocationData::locations = saved_locations_;
        // Volume and vibration are global as well; a test that switches them off would otherwise
        // affect the next one.
        engine::AudioListener::SetVolume(1.0f);
        game::Vibration::active = true;
        PanelScene::TearDown();
    }

    // A catalogue entry; `button` abilities get a HUD slot, `selector` ones
    // count toward the pre-run choice.
    game::AbilityData* Ability(game::AbilityType type, bool button, bool selector,
                               float cooldown = 5.0f, int32_t level_max = 1) {
        game::AbilityData& a = catalogue.emplace_back();
        a.type = type;
        a.icon = "icon_" + game::AbilityTypeName(type);
        a.title = game::AbilityTypeName(type);
        a.desc = "What " + a.title + " does";
        a.activate_ability = button;
        a.selector_ability = selector;
        a.cooldown = cooldown;
        a.level_max = level_max;
        game::AbilityData::abilities.push_back(&a);
        return &a;
    }

    void StartRun() {
        engine::GameObject* o = world.CreateObject("Run");
        // The level is set before the frame below, so the run's first frame already finds it.
        o->AddComponent<game::TheLevel>()->level = &level;
        run = o->AddComponent<game::TheGame>();
        Frames(1);
    }

    // Builds one choice tile, with its icon, glow, arrow and title as child objects wired by hand.
    // It is given a group but no ability, so a test that needs a certain one has to set it.
    game::AbilityButton* ChoiceButton(const std::string& group) {
        engine::GameObject* o = world.CreateObject("Choice", root);
        o->AddComponent<engine::RectTransform>()->SetFixed({0.5f, 0.5f}, {200, 200}, {-200, 0});
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>();
        auto* b = o->AddComponent<game::AbilityButton>();
        b->group = group;
        b->icon = world.CreateObject("Icon", o)->AddComponent<engine::Image>();
        b->glow = world.CreateObject("Glow", o)->AddComponent<engine::Image>();
        b->arrow = world.CreateObject("Arrow", o);
        b->title = world.CreateObject("Title", o)->AddComponent<engine::Text>();
        return b;
    }

    engine::Button* MakeButton(const char* name) {
        return world.CreateObject(name, root)->AddComponent<engine::Button>();
    }
    engine::Text* MakeText(const char* name) {
        return world.CreateObject(name, root)->AddComponent<engine::Text>();
    }

private:
    // Copies of the pointer lists only; the entries themselves belong to others.
    std::vector<const game::AbilityData*> saved_catalogue_;
    std::vector<const game::LocationData*> saved_locations_;
};
