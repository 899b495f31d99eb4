#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

// The map's daily gift. The gift waits in the panel until claimed; leaving the
// map without claiming drops it, and the unchanged reward clock offers it again
// on the next visit.
class RewardPanel : public UIPanel, public engine::SceneSingleton<RewardPanel> {
public:
    engine::Text* cash_txt = nullptr;
    engine::Text* star_txt = nullptr;
    engine::Image* cash_img = nullptr;
    engine::Image* star_img = nullptr;
    int32_t nb_cash = 0; // waiting to be claimed
    int32_t nb_stars = 0;

    void GiveReward(int32_t cash, int32_t stars);
    void OnClickClaim();

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
