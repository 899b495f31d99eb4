#pragma once

#include "engine/math/MathUtil.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class World;
} // namespace engine

namespace autoplay {

// What the bot sees on the screen: the buttons a tap would press now, and
// where things of the world appear. It only looks; nothing here changes the
// world.
class Sight {
public:
    struct Target {
        const engine::GameObject* object = nullptr;
        const engine::Button* button = nullptr;
        engine::Vec2 point{0.0f}; // where to tap, in pixels from the bottom-left
        std::string name;         // the button's object name
        std::string path;         // its parents' names and its own, "Canvas/Panel/Next"
    };

    // Every button that a tap at its centre would press now: usable, and the
    // topmost element there. In creation order.
    static std::vector<Target> Buttons(const engine::World& world);
    // Where a point of the world shows on the screen, or nothing when it is
    // behind the camera or off the screen.
    static std::optional<engine::Vec2> OnScreen(const engine::World& world,
                                                const engine::Vec3& point);
    // The same, and nothing when the HUD or a panel covers it: what a player
    // can see of the world.
    static std::optional<engine::Vec2> InView(const engine::World& world,
                                              const engine::Vec3& point);
    // The object of the world a tap at `point` lands on (the nearest under
    // the finger, as the game finds it), or nothing.
    static const engine::GameObject* Under(const engine::World& world, const engine::Vec2& point);
    // "Canvas/Panel/Next".
    static std::string PathOf(const engine::GameObject& object);
    // Where a person told to tap `name` would put the finger: on the button
    // of that name (or whose path ends "/name") a tap would press; else on
    // the middle of the shown element of the interface of that name; else
    // where the thing of the world of that name shows. Nothing when nothing
    // of that name shows.
    static std::optional<engine::Vec2> Named(const engine::World& world, const std::string& name);
};

} // namespace autoplay
