#include "engine/services/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime t = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                     local.tm_hour, local.tm_min, local.tm_sec, DateTime::Local);
    // Keep the sub-second part so two stamps taken a moment apart still differ.
    const auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
    t.ticks += sub.count() / 100;
    return t;
}

} // namespace engine
