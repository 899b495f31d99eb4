#pragma once

#include <array>
#include <cstdint>

// A 5 x 7 pixel font of capitals, digits and a little punctuation, enough to
// label a picture without a font file or a text library. Lower case is drawn
// as capitals; anything else as a blank.
class LabelFont {
public:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 7;

    // Row by row from the top; bit 4 of each row is the leftmost pixel.
    static const std::array<uint8_t, kHeight>& Glyph(char c);
};
