/*
 * Checks the fill amount an image keeps and the part of its rectangle that a linear fill shows.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Image;
using engine::Rect;
using engine::Vec2;

TEST(Image, FillAmountStaysWithinZeroAndOne) {
    Image image;
    // NAN compares false with everything, so a plain clamp could let it through; it has to end up
    // as 0, while infinity becomes 1.
    const float in[] = {0.25f, -0.5f, 1.5f, NAN, INFINITY, 1.0f};
    const float kept[] = {0.25f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < std::size(in); ++i) {
        image.SetFillAmount(in[i]);
        EXPECT_FLOAT_EQ(image.fillAmount(), kept[i]) << i;
    }
}

TEST(Image, LinearFillsGrowFromTheirOrigin) {
    const Rect full{{-50, -10}, {50, 10}};
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        Rect shown;
    };
    // The rectangle is 100 x 20, so a quarter is 25 across or 5 up. From the right that leaves x
    // 25 to 50, from the top y 5 to 10. Without a fill method the amount is ignored.
    const Case cases[] = {
        {Image::FillMethod::None, Image::FillOrigin::Left, full},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Left, {{-50, -10}, {-25, 10}}},
        {Image::FillMethod::Horizontal, Image::FillOrigin::Right, {{25, -10}, {50, 10}}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Bottom, {{-50, -10}, {50, -5}}},
        {Image::FillMethod::Vertical, Image::FillOrigin::Top, {{-50, 5}, {50, 10}}},
        {Image::FillMethod::Radial360, Image::FillOrigin::Top, full}, // the renderer sweeps it
    };
    Image image;
    image.SetFillAmount(0.25f);
    for (const auto& c : cases) {
        image.fill_method = c.method;
        image.fill_origin = c.origin;
        EXPECT_EQ(image.FilledRect(full), c.shown)
            << static_cast<int>(c.method) << " " << static_cast<int>(c.origin);
    }
}

} // namespace
