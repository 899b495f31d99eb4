#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"

#include <cstdint>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// The shop's place on the map: once open, a tap opens the shop panel.
class ShopLocation : public engine::Behaviour, public engine::SceneSingleton<ShopLocation> {
public:
    int32_t level_required = 3;
    bool just_unlocked = false;
    bool unlocked = false;
    engine::Text* title = nullptr;
    engine::GameObject* locked_img = nullptr;
    engine::GameObject* locked_look = nullptr; // may be none: the place's own locked look

    void RefreshShop();
    static void RefreshShopAll();

    void OnCreate() override;
    void Start() override;
    void OnTap() override;
    void OnDestroy() override;
};

} // namespace game
