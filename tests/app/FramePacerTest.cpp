/*
 * Draws seven frames into an offscreen context and checks the pacer's counts around each submit.
 */
#include "FramePacer.h"
#include "OffscreenContext.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, KeepsAtMostTwoFramesInFlightAndCountsOnlyFinishedOnes) {
    OffscreenContext context;
    context.Open(64, 64);
    if (!context.ok()) {
        GTEST_SKIP() << "no offscreen GLES 3 context here: " << context.error;
    }
    {
        // This scope destroys the pacer while its context is still open.
        FramePacer pacer;
        for (uint64_t submitted = 1; submitted <= 7; ++submitted) {
            pacer.BeforeDraw();
            // One slot must be free for the frame about to be submitted.
            EXPECT_LE(pacer.inFlight(), FramePacer::kInFlight - 1);
            glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            context.window->Swap();
            pacer.AfterSubmit();
            EXPECT_LE(pacer.inFlight(), FramePacer::kInFlight);
            // A submitted frame is either finished or still in flight.
            EXPECT_EQ(pacer.framesDrawn() + static_cast<uint64_t>(pacer.inFlight()), submitted);
        }
        pacer.Drain();
        EXPECT_EQ(pacer.inFlight(), 0);
        EXPECT_EQ(pacer.framesDrawn(), 7u);
    }
    context.Close();
}

} // namespace
