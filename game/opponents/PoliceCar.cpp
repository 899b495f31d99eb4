#include "game/opponents/PoliceCar.h"

#include <algorithm>

namespace game {

void PoliceCar::OnCreate() {
    car_list.push_back(this);
}

void PoliceCar::OnDestroy() {
    std::erase(car_list, this);
}

} // namespace game
