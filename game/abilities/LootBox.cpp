#include "game/abilities/LootBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "game/abilities/CollectLootFX.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"

#include <algorithm>

namespace game {

using engine::Vec3;

void LootBox::OnCreate() {
    loot_boxes.push_back(this);
}

void LootBox::OnDestroy() {
    std::erase(loot_boxes, this);
}

void LootBox::Explode() {
    if (dead) {
        return;
    }
    dead = true;
    int32_t v = engine::Services::Random().Range(value_min, value_max + 1);
    if (type == LootType::Cash) {
        if (const LevelData* level = TheLevel::GetLevel()) {
            v = level->LootCash(v);
        }
    }
    const Vec3 p = transform().position();
    for (const std::string* fx : {&explode_fx, &explode_fx2}) {
        if (!fx->empty()) {
            world().Instantiate(*fx, p);
        }
    }
    CollectLootFX* flying = nullptr;
    if (!collect_fx.empty()) {
        if (engine::GameObject* o = world().Instantiate(collect_fx, p)) {
            flying = o->GetComponentInChildren<CollectLootFX>(true);
        }
    }
    if (flying) {
        flying->type = type;
        flying->value = v;
    } else {
        // No loot to fly (none authored, or a template without its flying
        // part): count it now rather than lose it.
        CollectLootFX::Credit(type, v);
    }
    world().Destroy(&gameObject());
}

void LootBox::ExplodeInRange(const Vec3& pos, float range) {
    // Explode only marks and schedules, so the list holds still during the walk.
    for (LootBox* box : loot_boxes) {
        if (box->dead) {
            continue;
        }
        const Vec3 o = box->transform().position() - pos;
        const Vec3 measured(o.x, 0.0f, std::max(o.z - 1.0f, 0.0f));
        if (glm::length(measured) < range) {
            box->Explode();
        }
    }
}

} // namespace game
