#include "web/WebHaptics.h"

#include <emscripten.h>

namespace {

// A pattern of buzz and pause lengths in milliseconds, as navigator.vibrate
// takes them; a missing API (desktop browsers, iOS) does nothing.
// (Plain JavaScript inside; it avoids operators clang-format would split.)
EM_JS(void, getaway_vibrate, (int on1, int off1, int on2), {
    if (!globalThis.navigator || !navigator.vibrate)
        return;
    try {
        navigator.vibrate(off1 > 0 ? [ on1, off1, on2 ] : on1);
    } catch (e) {
    }
});

} // namespace

void WebHaptics::Pulse(engine::HapticKind kind) {
    using engine::HapticKind;
    switch (kind) {
    case HapticKind::Selection:
        getaway_vibrate(8, 0, 0);
        break;
    case HapticKind::LightImpact:
        getaway_vibrate(12, 0, 0);
        break;
    case HapticKind::MediumImpact:
        getaway_vibrate(25, 0, 0);
        break;
    case HapticKind::HeavyImpact:
        getaway_vibrate(45, 0, 0);
        break;
    case HapticKind::Success:
        getaway_vibrate(15, 60, 15);
        break;
    case HapticKind::Warning:
        getaway_vibrate(30, 70, 30);
        break;
    case HapticKind::Failure:
        getaway_vibrate(60, 80, 60);
        break;
    }
}

void WebHaptics::Shutdown() {
    getaway_vibrate(0, 0, 0);
}
