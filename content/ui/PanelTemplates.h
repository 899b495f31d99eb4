#pragma once

#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {
class BlackPanel;
class RewardPanel;
class SettingsPanel;
class WelcomePanel;
} // namespace game

namespace content {

// The fading panels the scenes share, each built under a given canvas. Scenes
// build them active, as panels expect; each one switches itself off on its
// first frame unless it was shown.
class PanelTemplates {
public:
    // The curtain, on a canvas of its own above every other interface.
    static game::BlackPanel* BuildCurtain(engine::World& world);
    // The greeting of a first visit; each scene that greets says its own words.
    static game::WelcomePanel* BuildWelcome(engine::World& world, engine::GameObject* canvas,
                                            const std::string& title, const std::string& body);
    static game::RewardPanel* BuildReward(engine::World& world, engine::GameObject* canvas);
    static game::SettingsPanel* BuildSettings(engine::World& world, engine::GameObject* canvas);

    static constexpr int kCurtainSortOrder = 100;
};

} // namespace content
