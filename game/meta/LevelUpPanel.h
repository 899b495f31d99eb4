#pragma once

#include "game/ui/UIPanel.h"

#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
} // namespace engine

namespace game {

class MapLocation;

// The map's moment for a new player level: a banner names the level and what
// it opens (places, shop goods), and when a place opened the view glides over
// to it and back while the banner names it. It waits for the panels in front
// (the gift, the greeting, the shop) to close, ends by itself, or at a tap.
//
// The level last celebrated lives for the process, so the level-up a run's pay
// brings is shown on the map that follows it; the first map of a session only
// notes the level it finds.
class LevelUpPanel : public UIPanel, public engine::SceneSingleton<LevelUpPanel> {
public:
    engine::Text* title = nullptr;     // "LEVEL 7!"
    engine::Text* place = nullptr;     // "New place: Pine Ridge"; empty when none opened
    engine::Text* opens = nullptr;     // what else the level opens
    engine::Transform* view = nullptr; // the map camera, glided to the new place and back
    engine::Vec3 look_at{0.0f};        // the point the camera looks at from its place
    float zoom = 0.55f;                // of the camera's distance, kept over the new place

    static constexpr float kShowSeconds = 3.6f; // unscaled
    static constexpr float kGlideSeconds = 0.8f;

    // The player level last celebrated this session; -1 before any.
    static inline int32_t celebrated_level = -1;
    // Called before a change that may raise the level (a run's pay): the first
    // of a session sets where the celebration starts from.
    static void NoteLevelBefore(int32_t level);

    // The titles of what the levels from `from` to `to` (both included) open:
    // locations first, then shop goods, in the catalogues' order.
    static std::vector<std::string> Openings(int32_t from, int32_t to);
    // The location the levels open first, or none.
    static MapLocation* NewPlace(int32_t from, int32_t to);

    // Each frame, from something that stays active (a hidden panel is
    // switched off): starts the moment when the level has risen.
    void Watch();
    void Celebrate(int32_t from, int32_t to);
    void OnClick();
    bool Celebrating() const { return IsVisible(); }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish();

    float elapsed_ = 0.0f;
    bool have_home_ = false;
    engine::Vec3 home_{0.0f};
    engine::Vec3 target_{0.0f};
    bool gliding_ = false;
};

} // namespace game
