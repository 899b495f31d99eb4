#pragma once

// Whether the front end may start threads of its own. A browser page gets
// threads only when it is cross-origin isolated, which a plain static host
// cannot promise, so the web build has none: what would run beside the
// frames (writing saves, preparing sounds) runs between them instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kFrontEndThreads = false;
#else
inline constexpr bool kFrontEndThreads = true;
#endif

// Whether the platform shows the reminders the game schedules. Neither the
// desktop nor a browser page does (a page's notifications need a push server
// to arrive while it is closed); the reminders are kept in the profile all
// the same, and a page says so when one is scheduled.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kNoteUnsentReminders = true;
#else
inline constexpr bool kNoteUnsentReminders = false;
#endif
