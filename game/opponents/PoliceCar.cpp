#include "game/opponents/PoliceCar.h"

#include <algorithm>

namespace game {

std::vector<PoliceCar*> PoliceCar::car_list;

void PoliceCar::OnCreate() { car_list.push_back(this); }

void PoliceCar::OnDestroy() { std::erase(car_list, this); }

} // namespace game
