/*
 * Points the service slots at this object's own members and resets them in the destructor body,
 * which runs before those members are destroyed.
 */
#include "engine/services/ScopedTestServices.h"

#include "engine/services/Services.h"

namespace engine {

ScopedTestServices::ScopedTestServices(uint32_t seed) : random(seed) {
    Services::SetLog(&log);
    Services::SetClock(&clock);
    Services::SetRandom(&random);
    Services::SetDataFolder(&data_folder);
    Services::SetAnalytics(&analytics);
    Services::SetNotifications(&notifications);
    Services::SetHaptics(&haptics);
}

ScopedTestServices::~ScopedTestServices() {
    Services::Reset();
}

} // namespace engine
