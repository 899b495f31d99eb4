/*
 * Each wait stores the current frame, and any deadline, in the suspended routine's promise;
 * World::RunRoutines reads them back to decide when to resume, and the recorded frame makes even a
 * zero wait last until a later frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = p.world->time();
    p.wait_until = t.time() + static_cast<double>(seconds);
    p.wait_frame = t.frameCount();
}

void WaitUnscaledSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = p.world->time();
    p.wait_until_unscaled = t.unscaledTime() + static_cast<double>(seconds);
    p.wait_frame = t.frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait_frame = h.promise().world->time().frameCount();
}

} // namespace engine
