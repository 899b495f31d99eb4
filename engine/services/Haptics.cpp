/*
 * Gives haptic kinds readable names and counts the recorded pulses of one kind.
 */
#include "engine/services/Haptics.h"

#include <algorithm>

namespace engine {

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
    case HapticKind::Selection:
        return "selection";
    case HapticKind::Success:
        return "success";
    case HapticKind::Warning:
        return "warning";
    case HapticKind::Failure:
        return "failure";
    case HapticKind::LightImpact:
        return "light impact";
    case HapticKind::MediumImpact:
        return "medium impact";
    case HapticKind::HeavyImpact:
        return "heavy impact";
    }
    // Reached only by a value outside the enum; having no default label lets compilers warn when a
    // new kind lacks a case.
    return "unknown";
}

size_t RecordingHaptics::Count(HapticKind kind) const {
    return static_cast<size_t>(std::count(pulses.begin(), pulses.end(), kind));
}

} // namespace engine
