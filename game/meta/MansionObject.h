#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <vector>

namespace game {

class ShopData;

// A furnishing of the mansion, shown once its shop item has been bought at
// least level_required times (and at least once). Several furnishings can share
// one item with different thresholds, so repeated purchases add more of them.
class MansionObject : public engine::Behaviour {
public:
    const ShopData* shop_item = nullptr; // none: left as authored
    int32_t level_required = 1;

    static inline std::vector<MansionObject*> obj_list; // live, in creation order

    void RefreshOne();
    // Hidden furnishings stay in the list and can show again.
    static void RefreshAll();
    static const std::vector<MansionObject*>& GetAll() { return obj_list; }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
