#pragma once

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {
class ProgressBar;
} // namespace game

namespace content {

// Small builders for the interface trees of the game's scenes. Layouts are in
// canvas units of a 1080 x 1920 portrait screen; anchors are fractions of the
// parent (0,0 bottom-left) and positions offsets of the element's centre from
// its anchor.
class UiKit {
public:
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;

    // The anchors the templates lay out from.
    static inline const engine::Vec2 kCentre{0.5f, 0.5f};
    static inline const engine::Vec2 kTop{0.5f, 1.0f};
    static inline const engine::Vec2 kTopLeft{0.0f, 1.0f};
    static inline const engine::Vec2 kTopRight{1.0f, 1.0f};
    static inline const engine::Vec2 kBottom{0.5f, 0.0f};
    static inline const engine::Vec2 kBottomRight{1.0f, 0.0f};
    // Headings and counts are gold; panels dim what lies behind them.
    static inline const engine::Vec4 kGold{1.0f, 0.85f, 0.3f, 1.0f};
    static inline const engine::Vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};

    static engine::GameObject* Canvas(engine::World& world, const std::string& name,
                                      int sort_order);
    static engine::GameObject* Node(engine::World& world, engine::GameObject* parent,
                                    const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                                    engine::Vec2 position = engine::Vec2(0.0f));
    // Fills the parent, less the insets.
    static engine::GameObject* Fill(engine::World& world, engine::GameObject* parent,
                                    const std::string& name);
    static engine::Image* Picture(engine::World& world, engine::GameObject* parent,
                                  const std::string& name, const std::string& sprite,
                                  engine::Vec2 anchor, engine::Vec2 size,
                                  engine::Vec2 position = engine::Vec2(0.0f),
                                  engine::Vec4 colour = engine::Vec4(1.0f));
    // A picture that lets presses through to whatever lies behind it.
    static engine::Image* Sticker(engine::World& world, engine::GameObject* parent,
                                  const std::string& name, const std::string& sprite,
                                  engine::Vec2 anchor, engine::Vec2 size,
                                  engine::Vec2 position = engine::Vec2(0.0f),
                                  engine::Vec4 colour = engine::Vec4(1.0f));
    static engine::Text* Label(engine::World& world, engine::GameObject* parent,
                               const std::string& name, const std::string& text, int font_size,
                               engine::Vec2 anchor, engine::Vec2 size,
                               engine::Vec2 position = engine::Vec2(0.0f),
                               engine::Vec4 colour = engine::Vec4(1.0f));
    // A bar on a `back` plate that fills from the left in `fill`, with its
    // amount written across it; presses go through it.
    static game::ProgressBar* Bar(engine::World& world, engine::GameObject* parent,
                                  const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                                  engine::Vec2 position, engine::Vec4 back, engine::Vec4 fill,
                                  int font_size);
    // A sprite button with a centred caption; `on_click` may be empty when the
    // behaviour that owns the button binds it itself.
    static engine::Button* ButtonWith(engine::World& world, engine::GameObject* parent,
                                      const std::string& name, const std::string& sprite,
                                      const std::string& caption, engine::Vec2 anchor,
                                      engine::Vec2 size, engine::Vec2 position,
                                      std::function<void()> on_click);

    // Where `part` stands instead once the canvas is wide enough for a
    // landscape layout (see game::LandscapeLayout); anchored as Node is.
    static void Landscape(engine::GameObject* part, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position = engine::Vec2(0.0f));
    static void Landscape(engine::Component* part, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position = engine::Vec2(0.0f)) {
        Landscape(&part->gameObject(), anchor, size, position);
    }

    // A full-screen fading panel: its rectangle, its alpha group, then T.
    template <typename T>
    static T* Panel(engine::World& world, engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = Fill(world, parent, name);
        o->AddComponent<engine::AlphaGroup>();
        return o->AddComponent<T>();
    }
};

} // namespace content
