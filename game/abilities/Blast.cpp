/*
 * Passes one blast point to the range operations of officers, cars and boxes, in one of two
 * orders, with the extra reach added for cars alone.
 */
#include "game/abilities/Blast.h"

#include "game/abilities/LootBox.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"

namespace game {

void Blast::Apply(const engine::Vec3& at, float range, float car_extra) {
    Police::ExplodeInRange(at, range);
    PoliceCar::ExplodeInRange(at, range + car_extra);
    LootBox::ExplodeInRange(at, range);
}

void Blast::ApplyBoxesBeforeCars(const engine::Vec3& at, float range, float car_extra) {
    Police::ExplodeInRange(at, range);
    LootBox::ExplodeInRange(at, range);
    PoliceCar::ExplodeInRange(at, range + car_extra);
}

} // namespace game
