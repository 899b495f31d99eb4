/*
 * Pins when a registered sprite painter runs and how lookups, replacement and clearing behave. The
 * test registers a callback that bumps a counter, checks that merely asking about the sprite
 * leaves the counter at zero, then looks it up twice and compares counter, pointer and revision.
 * The library is reached through static calls that share one set of entries, so the test clears it
 * first and last.
 */
#include "engine/ui/SpriteLibrary.h"

#include <gtest/gtest.h>

namespace {

using engine::SpriteLibrary;
using engine::SpritePixels;

SpritePixels Solid(int size, uint8_t alpha) {
    // Four bytes a pixel, all of one value: size 4 gives 64 bytes, and rgba[3] is the first
    // pixel's alpha.
    return SpritePixels{size, size,
                        std::vector<uint8_t>(static_cast<size_t>(size * size * 4), alpha)};
}

TEST(SpriteLibrary, APaintedSpriteIsPaintedOnceWhenFirstLookedUp) {
    SpriteLibrary::Clear();
    int painted = 0;
    const uint64_t before = SpriteLibrary::revision();
    SpriteLibrary::Register("knob", [&painted] {
        ++painted;
        return Solid(4, 200);
    });
    EXPECT_GT(SpriteLibrary::revision(), before);
    // Listing and asking after it paints nothing.
    EXPECT_TRUE(SpriteLibrary::Has("knob"));
    EXPECT_FALSE(SpriteLibrary::Painted("knob"));
    EXPECT_EQ(painted, 0);

    const SpritePixels* first = SpriteLibrary::Find("knob");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 4);
    EXPECT_EQ(first->rgba[3], 200);
    const uint64_t painted_at = SpriteLibrary::revision();
    EXPECT_EQ(SpriteLibrary::Find("knob"), first);
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(SpriteLibrary::Painted("knob"));
    // Painting is not a change an uploaded atlas must see.
    EXPECT_EQ(SpriteLibrary::revision(), painted_at);

    // Registering over it replaces it, painted or not.
    SpriteLibrary::Register("knob", Solid(2, 9));
    EXPECT_EQ(SpriteLibrary::Find("knob")->width, 2);
    EXPECT_EQ(SpriteLibrary::Find("missing"), nullptr);
    EXPECT_FALSE(SpriteLibrary::Has("missing"));
    SpriteLibrary::Clear();
    EXPECT_FALSE(SpriteLibrary::Has("knob"));
}

} // namespace
