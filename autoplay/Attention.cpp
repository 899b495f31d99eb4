#include "autoplay/Attention.h"

namespace autoplay {

namespace {

// Out of sight this long and it is new when it shows again. Longer than the
// pilots' slowest look, so that looking less often does not forget.
constexpr double kMemory = 0.4;

} // namespace

bool Attention::Noticed(const void* thing, double now) {
    if (reaction_ <= 0.0) {
        return true;
    }
    auto [it, added] = seen_.try_emplace(thing, Seen{now, now});
    if (!added && now - it->second.last > kMemory) {
        it->second.first = now;
    }
    it->second.last = now;
    return now - it->second.first >= reaction_;
}

void Attention::Forget(double now) {
    if (now - forgotten_at_ < kMemory) {
        return;
    }
    forgotten_at_ = now;
    std::erase_if(seen_, [now](const auto& entry) { return now - entry.second.last > kMemory; });
}

} // namespace autoplay
