/*
 * Draws the game's icons, buttons, panels and shop pictures from simple shapes, so that each is a
 * small paint function and not an image. Catalogue pairs names with these functions, and
 * RegisterAll hands them to the sprite library as closures that paint on demand. RegisterPictures
 * does the same for shop items whose drawing is given as strokes in their data, on the same card
 * as the built-in goods. Positions and sizes are fractions of the sprite's side, with x growing to
 * the right and y growing upward. Shapes are laid down in order and later ones cover earlier ones,
 * so the order of calls inside a paint function matters.
 */
#include "content/sprites/SpriteFactory.h"

#include "game/data/AssetStore.h"
#include "game/data/ShopData.h"

#include "content/sprites/SpritePainter.h"
#include "engine/ui/SpriteLibrary.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace content {

namespace {

constexpr int kSpriteSize = 96; // pixels a side: sharp on a phone, quick to paint

using engine::Vec2;
using engine::Vec4;
using Paint = std::function<void(SpritePainter&)>;

// The same constant looks different by use. Handed straight to the painter it counts as linear
// light, so kGreen's red of 0.25 shows as about 0.53; passed through AsShown, as on a button, it
// shows as 0.25.
const Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Vec4 kInk{0.12f, 0.12f, 0.14f, 1.0f};
const Vec4 kRed{0.86f, 0.18f, 0.16f, 1.0f};
const Vec4 kYellow{1.0f, 0.82f, 0.18f, 1.0f};
const Vec4 kOrange{1.0f, 0.52f, 0.1f, 1.0f};
const Vec4 kGreen{0.25f, 0.72f, 0.3f, 1.0f};
const Vec4 kBlue{0.2f, 0.5f, 0.9f, 1.0f};
const Vec4 kBrown{0.55f, 0.33f, 0.16f, 1.0f};
const Vec4 kGrey{0.55f, 0.57f, 0.6f, 1.0f};
const Vec4 kGold{0.98f, 0.74f, 0.12f, 1.0f};
const Vec2 kMid{0.5f, 0.5f};

// An ability icon: a coloured badge with a white rim and its glyph on top.
Paint Badge(Vec4 colour, Paint glyph) {
    // Colour and glyph are captured by value, since the catalogue keeps the returned function long
    // after Badge has returned. The discs differ by 0.05 in radius, which leaves a rim of about 5
    // pixels at 96 a side. A glyph should stay within 0.43 of the middle to keep off that rim.
    return [colour, glyph](SpritePainter& p) {
        p.Disc(kMid, 0.48f, kWhite);
        p.Disc(kMid, 0.43f, colour);
        glyph(p);
    };
}

// Here x is the centre of the stick and tilt is how far the fuse's tip leans sideways, negative to
// the left. With x 0.34 and tilt -0.05 the body spans 0.28 to 0.40 and the spark sits at 0.29.
void Stick(SpritePainter& p, float x, float tilt) {
    p.Box({x - 0.06f, 0.24f}, {x + 0.06f, 0.66f}, kRed, 0.03f);
    p.Line({x, 0.66f}, {x + tilt, 0.76f}, 0.025f, kInk);
    p.Disc({x + tilt, 0.77f}, 0.04f, kYellow);
}

// The hub scales with the wheel: a radius of 0.08 gives a hub of 0.036.
void Wheel(SpritePainter& p, Vec2 at, float r) {
    p.Disc(at, r, kInk);
    p.Disc(at, r * 0.45f, kGrey);
}

// Two lobes and a point, with a thin white rim so it reads on any street.
void Heart(SpritePainter& p, Vec4 colour) {
    // The rim is the same three shapes drawn larger and first. Lobes share their centres with the
    // coloured ones, so 0.24 against 0.19 leaves 0.05 of white showing around them.
    const Vec4 rim(1, 1, 1, 0.9f);
    p.Disc({0.31f, 0.62f}, 0.24f, rim);
    p.Disc({0.69f, 0.62f}, 0.24f, rim);
    p.Triangle({0.08f, 0.56f}, {0.92f, 0.56f}, {0.5f, 0.06f}, rim);
    p.Disc({0.31f, 0.62f}, 0.19f, colour);
    p.Disc({0.69f, 0.62f}, 0.19f, colour);
    p.Triangle({0.14f, 0.56f}, {0.86f, 0.56f}, {0.5f, 0.13f}, colour);
}

// The interface takes a sprite's colours as linear light and encodes them for
// the display, which lifts dark shades a long way (0.14 shows as 0.41). Panel
// faces are picked by how they should look, so they are decoded here, and
// painted opaque: even a few percent of the white rim showing through a dark
// face greys it. A dark face keeps its contrast with the white text on it.
Vec4 AsShown(Vec4 c) {
    // Decoding is the inverse of the display's encoding, so 0.14 is stored as about 0.013 and
    // shows as 0.14 again. Black and full white are unchanged. Alpha is coverage, not light, so it
    // passes through untouched. Channels must not be negative, as a fractional power of a negative
    // number is not a number.
    return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f), c.a};
}

// A button's face shows its colour as picked, with a darker lip below it, so
// its white caption stands out instead of sitting on a pastel.
void Button(SpritePainter& p, Vec4 colour) {
    // The lip is drawn first at nearly full height, in the face's colour at 60 percent. The face
    // then covers all but the strip from 0.06 to 0.12. Darkening happens before decoding, so the
    // 60 percent applies to the shade as seen.
    p.Box({0.02f, 0.06f}, {0.98f, 0.94f},
          AsShown(Vec4(colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1)), 0.2f);
    p.Box({0.02f, 0.12f}, {0.98f, 0.94f}, AsShown(colour), 0.2f);
    // A faint white gloss over the upper part. It must follow the face, or the face would hide it.
    p.Box({0.1f, 0.6f}, {0.9f, 0.86f}, Vec4(1, 1, 1, 0.22f), 0.12f);
}

// A frame: its rim and rounded corners keep one size on a panel of any shape
// (a wide hint strip, the tall shop), so they stay crisp and even.
void Panel(SpritePainter& p, Vec4 face) {
    // The white square is the rim: the face is inset by 0.025 on each side, about 2.4 pixels, and
    // its tighter corner rounding follows the outer one.
    p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, kWhite, 0.12f);
    p.Box({0.025f, 0.025f}, {0.975f, 0.975f}, AsShown(face), 0.1f);
    // The border is 96 / 6 = 16 pixels. The outer corner's rounding takes 0.12 of 96, about 11.5
    // pixels, and the face's corner ends 12 pixels in, so both fit inside the border. Check this
    // again if the rounding or the sprite size changes.
    p.SetBorder(kSpriteSize / 6, 48.0f);
}

void Speaker(SpritePainter& p) {
    // The box runs to 0.34 and the cone starts at 0.3, so the two overlap and no seam shows
    // between them.
    p.Box({0.18f, 0.4f}, {0.34f, 0.6f}, kWhite);
    p.Triangle({0.3f, 0.5f}, {0.52f, 0.76f}, {0.52f, 0.24f}, kWhite);
}

// An arc to the right of the speaker's mouth, in short strokes.
void SoundWave(SpritePainter& p, float radius) {
    constexpr int kStrokes = 4;
    const Vec2 mouth{0.42f, 0.5f};
    // The arc covers 45 degrees either side of straight right, so each of the four strokes turns
    // 22.5 degrees.
    const float reach = std::numbers::pi_v<float> / 4.0f;
    for (int i = 0; i < kStrokes; ++i) {
        // Each stroke ends at the angle where the next begins, which keeps the arc unbroken. The
        // first starts at -45 degrees and the last ends at +45.
        const float a0 = -reach + 2.0f * reach * static_cast<float>(i) / kStrokes;
        const float a1 = -reach + 2.0f * reach * static_cast<float>(i + 1) / kStrokes;
        p.Line(mouth + radius * Vec2(std::cos(a0), std::sin(a0)),
               mouth + radius * Vec2(std::cos(a1), std::sin(a1)), 0.035f, kWhite);
    }
}

void Phone(SpritePainter& p) {
    p.Box({0.36f, 0.2f}, {0.64f, 0.8f}, kWhite, 0.05f);
    p.Box({0.4f, 0.3f}, {0.6f, 0.72f}, kInk);
}

// A shop good: a pale rounded card with the picture on it.
Paint Tile(Paint picture) {
    // Works like Badge, with the picture copied into the returned function. RegisterPictures uses
    // it too, so a change to the card here alters the goods drawn from data as well.
    return [picture](SpritePainter& p) {
        p.Box({0.02f, 0.02f}, {0.98f, 0.98f}, Vec4(0.93f, 0.9f, 0.82f, 1.0f), 0.16f);
        picture(p);
    };
}

void Cross(SpritePainter& p) {
    // Meant to go on last, over a finished button and glyph, to turn an "on" picture into its
    // "off" one.
    p.Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.09f, kRed);
    p.Line({0.2f, 0.8f}, {0.8f, 0.2f}, 0.09f, kRed);
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Building it stores only functions and paints nothing. Names must be unique: RegisterAll
// passes over a name the library already has, while Names would list a repeated one twice.
const std::vector<std::pair<std::string, Paint>>& Catalogue() {
    static const std::vector<std::pair<std::string, Paint>> sprites = {
        // Ability icons, by the names the ability assets give.
        {"icon_tnt", Badge(kYellow, [](SpritePainter& p) { Stick(p, 0.5f, 0.06f); })},
        {"icon_tnt_triple", Badge(kYellow,
                                  [](SpritePainter& p) {
                                      // The outer fuses lean away from each other, to 0.29 and
                                      // 0.71, so the three sparks stay apart.
                                      Stick(p, 0.34f, -0.05f);
                                      Stick(p, 0.66f, 0.05f);
                                      Stick(p, 0.5f, 0.04f);
                                  })},
        {"icon_bomb", Badge(kOrange,
                            [](SpritePainter& p) {
                                p.Disc({0.47f, 0.43f}, 0.22f, kInk);
                                // The fuse starts 0.214 from the ball's centre, just inside its
                                // radius of 0.22, so it joins the ball without a gap.
                                p.Line({0.6f, 0.6f}, {0.7f, 0.72f}, 0.03f, kBrown);
                                p.Disc({0.71f, 0.74f}, 0.05f, kYellow);
                            })},
        {"icon_donut", Badge(kBlue,
                             [](SpritePainter& p) {
                                 // Ring takes the inner radius first, then the outer. The icing,
                                 // 0.14 to 0.2, lies within the dough, 0.1 to 0.27, and the
                                 // badge's blue shows through the hole.
                                 p.Ring(kMid, 0.1f, 0.27f, Vec4(0.95f, 0.55f, 0.75f, 1));
                                 p.Ring(kMid, 0.14f, 0.2f, Vec4(1.0f, 0.8f, 0.9f, 1));
                             })},
        {"icon_barrel", Badge(kGreen,
                              [](SpritePainter& p) {
                                  p.Box({0.3f, 0.22f}, {0.7f, 0.78f}, kBrown, 0.08f);
                                  // The two hoops sit evenly about the middle, each starting 0.11
                                  // from 0.5.
                                  p.Box({0.3f, 0.34f}, {0.7f, 0.39f}, kInk);
                                  p.Box({0.3f, 0.61f}, {0.7f, 0.66f}, kInk);
                              })},
        {"icon_toilet_barrel", Badge(kGreen,
                                     [](SpritePainter& p) {
                                         p.Box({0.32f, 0.2f}, {0.68f, 0.72f}, kBlue, 0.03f);
                                         p.Box({0.3f, 0.7f}, {0.7f, 0.8f}, kWhite, 0.04f);
                                         p.Box({0.45f, 0.3f}, {0.55f, 0.6f}, kWhite);
                                     })},
        {"icon_molotov",
         Badge(kRed,
               [](SpritePainter& p) {
                   p.Box({0.38f, 0.2f}, {0.62f, 0.52f}, kGreen, 0.06f);
                   // The neck starts at 0.5, below the bottle's top at 0.52, so the rounded
                   // shoulders leave no gap under it.
                   p.Box({0.46f, 0.5f}, {0.54f, 0.66f}, kGreen);
                   p.Triangle({0.42f, 0.66f}, {0.58f, 0.66f}, {0.52f, 0.86f}, kYellow);
               })},
        {"icon_sanitizer", Badge(kBlue,
                                 [](SpritePainter& p) {
                                     p.Box({0.36f, 0.2f}, {0.6f, 0.58f}, kWhite, 0.05f);
                                     p.Box({0.44f, 0.58f}, {0.52f, 0.7f}, kWhite);
                                     p.Disc({0.72f, 0.62f}, 0.05f, Vec4(0.6f, 0.9f, 1, 1));
                                     p.Disc({0.74f, 0.45f}, 0.04f, Vec4(0.6f, 0.9f, 1, 1));
                                 })},
        {"icon_car_ramp",
         Badge(kBlue,
               [](SpritePainter& p) {
                   p.Triangle({0.2f, 0.28f}, {0.8f, 0.28f}, {0.8f, 0.66f}, kYellow);
                   // Follows the sloping edge of the triangle, to mark the side that is driven on.
                   p.Line({0.2f, 0.28f}, {0.8f, 0.66f}, 0.04f, kInk);
               })},
        {"icon_high_jump",
         Badge(kGreen,
               [](SpritePainter& p) {
                   p.Triangle({0.28f, 0.52f}, {0.72f, 0.52f}, {0.5f, 0.82f}, kWhite);
                   // The shaft ends at 0.54, a little inside the arrowhead whose base is at 0.52,
                   // so the two read as one shape.
                   p.Box({0.42f, 0.2f}, {0.58f, 0.54f}, kWhite);
               })},
        {"icon_basebat", Badge(kOrange,
                               [](SpritePainter& p) {
                                   p.Line({0.28f, 0.24f}, {0.7f, 0.74f}, 0.16f, kBrown);
                                   p.Line({0.22f, 0.18f}, {0.34f, 0.32f}, 0.06f, kInk);
                               })},
        {"icon_run_fast", Badge(kRed,
                                [](SpritePainter& p) {
                                    // Two boxes sharing their lower left corner make the shoe: a
                                    // long low one for the foot and a tall one for the ankle.
                                    p.Box({0.36f, 0.3f}, {0.76f, 0.46f}, kWhite, 0.06f);
                                    p.Box({0.36f, 0.3f}, {0.5f, 0.66f}, kWhite, 0.05f);
                                    for (float y : {0.36f, 0.5f, 0.64f}) {
                                        p.Line({0.14f, y}, {0.3f, y}, 0.04f, kWhite);
                                    }
                                })},
        {"icon_dodge", Badge(kGreen,
                             [](SpritePainter& p) {
                                 p.Line({0.26f, 0.3f}, {0.46f, 0.54f}, 0.07f, kWhite);
                                 // Each stroke starts at the point where the last one ended. Move
                                 // a corner in both calls or the zigzag breaks.
                                 p.Line({0.46f, 0.54f}, {0.56f, 0.42f}, 0.07f, kWhite);
                                 p.Line({0.56f, 0.42f}, {0.76f, 0.7f}, 0.07f, kWhite);
                             })},
        {"icon_scooter", Badge(kOrange,
                               [](SpritePainter& p) {
                                   p.Line({0.28f, 0.34f}, {0.72f, 0.34f}, 0.06f, kInk);
                                   p.Line({0.66f, 0.34f}, {0.6f, 0.72f}, 0.05f, kInk);
                                   // Wheels come after the deck so that they cover its ends.
                                   Wheel(p, {0.3f, 0.3f}, 0.08f);
                                   Wheel(p, {0.7f, 0.3f}, 0.08f);
                               })},
        {"icon_getaway_car", Badge(kYellow,
                                   [](SpritePainter& p) {
                                       p.Box({0.2f, 0.34f}, {0.8f, 0.5f}, kRed, 0.05f);
                                       // The cabin starts at 0.48, under the body's top at 0.5, to
                                       // hide the join between them.
                                       p.Box({0.32f, 0.48f}, {0.66f, 0.62f}, kRed, 0.05f);
                                       Wheel(p, {0.33f, 0.33f}, 0.08f);
                                       Wheel(p, {0.67f, 0.33f}, 0.08f);
                                   })},
        {"icon_cash_bag", Badge(kGreen,
                                [](SpritePainter& p) {
                                    p.Disc({0.5f, 0.42f}, 0.22f, Vec4(0.85f, 0.75f, 0.5f, 1));
                                    // The bag's neck is an upside-down triangle. Its point at 0.6
                                    // sinks into the disc, whose top is at 0.42 + 0.22 = 0.64.
                                    p.Triangle({0.38f, 0.72f}, {0.62f, 0.72f}, {0.5f, 0.6f},
                                               Vec4(0.85f, 0.75f, 0.5f, 1));
                                    p.Line({0.5f, 0.3f}, {0.5f, 0.54f}, 0.04f, kGreen);
                                })},
        {"icon_star_bonus",
         Badge(kBlue, [](SpritePainter& p) { p.Star(kMid, 0.32f, 0.14f, kYellow); })},

        // The run's tokens and counters.
        {"zorbel",
         [](SpritePainter& p) {
             p.Disc(kMid, 0.48f, Vec4(0.75f, 0.5f, 0.05f, 1));
             p.Disc(kMid, 0.41f, kGold);
             // Three strokes joined end to end draw a Z: across the top, down to the lower left,
             // then across the bottom.
             p.Line({0.34f, 0.66f}, {0.66f, 0.66f}, 0.08f, Vec4(0.6f, 0.35f, 0.02f, 1));
             p.Line({0.66f, 0.66f}, {0.34f, 0.34f}, 0.08f, Vec4(0.6f, 0.35f, 0.02f, 1));
             p.Line({0.34f, 0.34f}, {0.66f, 0.34f}, 0.08f, Vec4(0.6f, 0.35f, 0.02f, 1));
         }},
        {"zorbel_empty",
         [](SpritePainter& p) {
             // Has the same 0.48 radius as zorbel, so swapping one for the other does not change
             // the size. The dark disc is see-through and lets the scene behind show.
             p.Disc(kMid, 0.48f, Vec4(0.1f, 0.1f, 0.1f, 0.45f));
             p.Ring(kMid, 0.38f, 0.46f, Vec4(1, 1, 1, 0.6f));
         }},
        {"star", [](SpritePainter& p) { p.Star(kMid, 0.48f, 0.2f, kYellow); }},
        {"life", [](SpritePainter& p) { Heart(p, Vec4(0.9f, 0.15f, 0.2f, 1)); }},
        {"life_empty", [](SpritePainter& p) { Heart(p, Vec4(0.1f, 0.1f, 0.1f, 0.5f)); }},
        {"cash",
         [](SpritePainter& p) {
             p.Box({0.04f, 0.24f}, {0.96f, 0.76f}, Vec4(0.2f, 0.55f, 0.25f, 1), 0.05f);
             p.Box({0.1f, 0.3f}, {0.9f, 0.7f}, Vec4(0.45f, 0.8f, 0.45f, 1), 0.03f);
             p.Disc(kMid, 0.14f, Vec4(0.2f, 0.55f, 0.25f, 1));
         }},

        // Backgrounds and controls.
        {"button_green", [](SpritePainter& p) { Button(p, kGreen); }},
        {"button_red", [](SpritePainter& p) { Button(p, kRed); }},
        {"button_blue", [](SpritePainter& p) { Button(p, kBlue); }},
        {"button_yellow", [](SpritePainter& p) { Button(p, Vec4(0.94f, 0.6f, 0.08f, 1.0f)); }},
        {"panel", [](SpritePainter& p) { Panel(p, Vec4(0.14f, 0.16f, 0.24f, 1.0f)); }},
        {"panel_win", [](SpritePainter& p) { Panel(p, Vec4(0.12f, 0.42f, 0.22f, 1.0f)); }},
        {"panel_fail", [](SpritePainter& p) { Panel(p, Vec4(0.5f, 0.12f, 0.12f, 1.0f)); }},
        {"slot",
         [](SpritePainter& p) {
             // Fills the sprite to its edge, with the ring's outer radius equal to the disc's. The
             // cooldown sprite has the same 0.5 radius, so it covers a slot exactly when drawn at
             // the same size.
             p.Disc(kMid, 0.5f, Vec4(0, 0, 0, 0.5f));
             p.Ring(kMid, 0.44f, 0.5f, Vec4(1, 1, 1, 0.8f));
         }},
        {"cooldown", [](SpritePainter& p) { p.Disc(kMid, 0.5f, Vec4(0, 0, 0, 0.6f)); }},
        {"glow", [](SpritePainter& p) { p.Glow(kMid, 0.5f, kYellow); }},
        {"arrow",
         [](SpritePainter& p) {
             // The tip is at y 0.2, below the base at 0.8, so this arrow points down.
             p.Triangle({0.15f, 0.8f}, {0.85f, 0.8f}, {0.5f, 0.2f}, kYellow);
         }},
        // Points right, at what a hint is about.
        {"hint_arrow",
         [](SpritePainter& p) {
             p.Triangle({0.15f, 0.15f}, {0.15f, 0.85f}, {0.9f, 0.5f}, kYellow);
         }},
        {"knob",
         [](SpritePainter& p) {
             p.Disc(kMid, 0.48f, Vec4(1, 1, 1, 0.9f));
             p.Disc(kMid, 0.3f, Vec4(0.8f, 0.82f, 0.86f, 1));
         }},
        {"knob_track",
         [](SpritePainter& p) {
             // The rounding of 0.2 is half the track's height of 0.4, which makes its ends half
             // circles.
             p.Box({0.0f, 0.3f}, {1.0f, 0.7f}, Vec4(0, 0, 0, 0.35f), 0.2f);
         }},
        {"pause",
         [](SpritePainter& p) {
             p.Disc(kMid, 0.48f, Vec4(0, 0, 0, 0.45f));
             // The bars mirror each other about the middle, with a gap of 0.12 between them.
             p.Box({0.34f, 0.28f}, {0.44f, 0.72f}, kWhite);
             p.Box({0.56f, 0.28f}, {0.66f, 0.72f}, kWhite);
         }},
        {"audio_on",
         [](SpritePainter& p) {
             Button(p, kGreen);
             Speaker(p);
             // The two arcs reach x 0.59 and 0.70, clear of the cone's edge at 0.52 and well
             // inside the button.
             SoundWave(p, 0.17f);
             SoundWave(p, 0.28f);
         }},
        {"audio_off",
         [](SpritePainter& p) {
             // The off state changes the face to grey and adds the cross, but keeps the same
             // speaker, so the two states read as one control.
             Button(p, kGrey);
             Speaker(p);
             Cross(p);
         }},
        {"vibrate_on",
         [](SpritePainter& p) {
             Button(p, kGreen);
             Phone(p);
             // The strokes stand 0.12 outside the phone on either side.
             p.Line({0.24f, 0.36f}, {0.24f, 0.64f}, 0.04f, kWhite);
             p.Line({0.76f, 0.36f}, {0.76f, 0.64f}, 0.04f, kWhite);
         }},
        {"vibrate_off",
         [](SpritePainter& p) {
             Button(p, kGrey);
             Phone(p);
             Cross(p);
         }},
        // The shop's goods, by the names the shop item assets give.
        {"shop_sofa", Tile([](SpritePainter& p) {
             p.Box({0.14f, 0.3f}, {0.86f, 0.46f}, kBrown, 0.04f);
             p.Box({0.2f, 0.44f}, {0.8f, 0.7f}, Vec4(0.66f, 0.4f, 0.2f, 1), 0.06f);
             // Arms are drawn after the seat and back so that they overlap the ends of both.
             p.Box({0.1f, 0.3f}, {0.22f, 0.56f}, kBrown, 0.04f);
             p.Box({0.78f, 0.3f}, {0.9f, 0.56f}, kBrown, 0.04f);
             p.Box({0.16f, 0.22f}, {0.22f, 0.3f}, kInk);
             p.Box({0.78f, 0.22f}, {0.84f, 0.3f}, kInk);
         })},
        {"shop_big_tv", Tile([](SpritePainter& p) {
             p.Box({0.1f, 0.32f}, {0.9f, 0.8f}, kInk, 0.03f);
             // The screen is inset by 0.05 on each side, which leaves the dark frame around it.
             p.Box({0.15f, 0.37f}, {0.85f, 0.75f}, Vec4(0.3f, 0.6f, 1.0f, 1), 0.02f);
             p.Box({0.44f, 0.2f}, {0.56f, 0.32f}, kGrey);
             p.Box({0.3f, 0.16f}, {0.7f, 0.21f}, kGrey, 0.02f);
         })},
        {"shop_golden_statue", Tile([](SpritePainter& p) {
             p.Box({0.28f, 0.12f}, {0.72f, 0.24f}, kGrey, 0.02f);
             p.Box({0.4f, 0.24f}, {0.6f, 0.6f}, kGold, 0.05f);
             p.Disc({0.5f, 0.7f}, 0.1f, kGold);
             p.Line({0.4f, 0.55f}, {0.26f, 0.78f}, 0.06f, kGold);
         })},
        {"shop_gold_bars", Tile([](SpritePainter& p) {
             // Each point is the centre of a bar 0.4 wide. The lower two meet at x 0.5 and the
             // third lies above, centred over the join.
             for (const Vec2 at : {Vec2(0.3f, 0.28f), Vec2(0.7f, 0.28f), Vec2(0.5f, 0.5f)}) {
                 p.Box(at - Vec2(0.2f, 0.09f), at + Vec2(0.2f, 0.09f), Vec4(0.8f, 0.55f, 0.05f, 1),
                       0.03f);
                 // The bright face is set off-centre: it leaves 0.04 of the darker gold below and
                 // 0.01 above, which gives the bar its thickness.
                 p.Box(at - Vec2(0.16f, 0.05f), at + Vec2(0.16f, 0.08f), kGold, 0.02f);
             }
         })},
        {"shop_donut_box", Tile([](SpritePainter& p) {
             p.Box({0.12f, 0.2f}, {0.88f, 0.62f}, Vec4(0.95f, 0.6f, 0.75f, 1), 0.04f);
             for (float x : {0.3f, 0.5f, 0.7f}) {
                 // The rings reach down to 0.6, just under the box's top edge at 0.62, so the
                 // donuts seem to rest on it.
                 p.Ring({x, 0.7f}, 0.04f, 0.1f, Vec4(0.85f, 0.55f, 0.3f, 1));
             }
         })},
        {"shop_sprint_upgrade", Tile([](SpritePainter& p) {
             p.Box({0.2f, 0.26f}, {0.82f, 0.42f}, kRed, 0.06f);
             p.Box({0.2f, 0.26f}, {0.46f, 0.7f}, kRed, 0.06f);
             // The sole overlaps the shoe by 0.01, so no line of card shows between them.
             p.Box({0.18f, 0.2f}, {0.84f, 0.27f}, kWhite, 0.03f);
             for (float y : {0.48f, 0.58f}) {
                 p.Line({0.26f, y}, {0.42f, y}, 0.03f, kWhite);
             }
         })},
        {"shop_tnt_upgrade", Tile([](SpritePainter& p) {
             p.Box({0.14f, 0.16f}, {0.86f, 0.54f}, kBrown, 0.03f);
             p.Line({0.14f, 0.16f}, {0.86f, 0.54f}, 0.03f, Vec4(0.4f, 0.22f, 0.1f, 1));
             // The sticks go on after the crate and its brace, since their lower parts lie within
             // the crate and would otherwise be hidden.
             Stick(p, 0.32f, -0.04f);
             Stick(p, 0.5f, 0.03f);
             Stick(p, 0.68f, 0.06f);
         })},
        {"shop_aquarium", Tile([](SpritePainter& p) {
             p.Box({0.1f, 0.2f}, {0.9f, 0.78f}, kInk, 0.03f);
             p.Box({0.14f, 0.24f}, {0.86f, 0.74f}, Vec4(0.25f, 0.65f, 0.95f, 1), 0.02f);
             // Three triangles make a fish that faces left: the body narrows to x 0.3, the tail
             // spreads from 0.62 to 0.74, and a fin stands on top.
             p.Triangle({0.3f, 0.48f}, {0.62f, 0.56f}, {0.62f, 0.4f}, kGrey);
             p.Triangle({0.62f, 0.48f}, {0.74f, 0.58f}, {0.74f, 0.38f}, kGrey);
             p.Triangle({0.42f, 0.54f}, {0.5f, 0.54f}, {0.47f, 0.64f}, kGrey);
         })},
        {"shop_pool_table", Tile([](SpritePainter& p) {
             p.Box({0.1f, 0.3f}, {0.9f, 0.7f}, kBrown, 0.05f);
             p.Box({0.15f, 0.35f}, {0.85f, 0.65f}, Vec4(0.1f, 0.55f, 0.25f, 1), 0.02f);
             p.Disc({0.4f, 0.5f}, 0.04f, kRed);
             p.Disc({0.5f, 0.46f}, 0.04f, kYellow);
             p.Disc({0.66f, 0.54f}, 0.04f, kWhite);
             // The cue starts at y 0.2, below the table, and crosses its rail, so it has to come
             // after the table.
             p.Line({0.2f, 0.2f}, {0.62f, 0.52f}, 0.025f, Vec4(0.85f, 0.7f, 0.45f, 1));
         })},
        {"shop_grand_piano", Tile([](SpritePainter& p) {
             p.Box({0.14f, 0.36f}, {0.86f, 0.62f}, kInk, 0.12f);
             p.Box({0.16f, 0.3f}, {0.6f, 0.38f}, kWhite);
             // Six black keys, starting at 0.2, 0.27 and so on to 0.55. The last ends at 0.58,
             // inside the white strip's 0.6. The next step would be 0.62, far enough past the
             // limit that rounding in the sum cannot add a seventh.
             for (float x = 0.2f; x < 0.58f; x += 0.07f) {
                 p.Box({x, 0.33f}, {x + 0.03f, 0.38f}, kInk);
             }
             p.Line({0.24f, 0.3f}, {0.24f, 0.16f}, 0.04f, kInk);
             p.Line({0.78f, 0.36f}, {0.78f, 0.16f}, 0.04f, kInk);
             p.Line({0.5f, 0.62f}, {0.84f, 0.8f}, 0.03f, kInk);
         })},
        {"shop_chandelier", Tile([](SpritePainter& p) {
             p.Line({0.5f, 0.92f}, {0.5f, 0.66f}, 0.03f, kGold);
             p.Box({0.22f, 0.56f}, {0.78f, 0.66f}, kGold, 0.04f);
             for (float x : {0.26f, 0.4f, 0.5f, 0.6f, 0.74f}) {
                 // Each drop hangs from the bar's underside at 0.56 and narrows to a point at 0.3.
                 p.Triangle({x - 0.05f, 0.56f}, {x + 0.05f, 0.56f}, {x, 0.3f},
                            Vec4(0.75f, 0.9f, 1.0f, 1));
             }
             // The glow is translucent and goes on last, so it lights the drops and the bar
             // instead of lying behind them.
             p.Glow({0.5f, 0.5f}, 0.3f, Vec4(1.0f, 0.95f, 0.7f, 0.6f));
         })},
        {"shop_marble_floor", Tile([](SpritePainter& p) {
             for (int i = 0; i < 4; ++i) {
                 for (int j = 0; j < 3; ++j) {
                     // Tiles are 0.18 wide but placed 0.19 apart, so a 0.01 line of the card shows
                     // between them as the joint. Four columns reach x 0.87 and three rows reach y
                     // 0.76.
                     const Vec2 at(0.12f + 0.19f * static_cast<float>(i),
                                   0.2f + 0.19f * static_cast<float>(j));
                     // Neighbours differ by one in i + j, so light and dark alternate both ways.
                     const bool light = (i + j) % 2 == 0;
                     p.Box(at, at + Vec2(0.18f), light ? kWhite : kGrey, 0.01f);
                 }
             }
             p.Line({0.16f, 0.3f}, {0.5f, 0.62f}, 0.012f, kGrey);
         })},
        {"shop_gold_throne", Tile([](SpritePainter& p) {
             p.Box({0.3f, 0.4f}, {0.7f, 0.86f}, kGold, 0.06f);
             p.Box({0.36f, 0.46f}, {0.64f, 0.8f}, kRed, 0.04f);
             // The seat is drawn over the foot of the back and its cushion, which start at 0.4 and
             // 0.46.
             p.Box({0.24f, 0.3f}, {0.76f, 0.44f}, kGold, 0.04f);
             p.Box({0.26f, 0.12f}, {0.32f, 0.3f}, kGold);
             p.Box({0.68f, 0.12f}, {0.74f, 0.3f}, kGold);
             p.Star({0.5f, 0.9f}, 0.07f, 0.03f, kWhite);
         })},
        {"shop_velvet_walls", Tile([](SpritePainter& p) {
             p.Box({0.12f, 0.14f}, {0.88f, 0.86f}, Vec4(0.55f, 0.06f, 0.12f, 1), 0.03f);
             for (float x : {0.3f, 0.5f, 0.7f}) {
                 p.Line({x, 0.16f}, {x, 0.84f}, 0.02f, Vec4(0.75f, 0.15f, 0.22f, 1));
             }
             // The gold bands cover the ends of the stripes, which run from 0.16 to 0.84, so they
             // must be drawn after them.
             p.Box({0.12f, 0.14f}, {0.88f, 0.2f}, kGold);
             p.Box({0.12f, 0.8f}, {0.88f, 0.86f}, kGold);
         })},
        {"shop_diamond_case", Tile([](SpritePainter& p) {
             p.Box({0.2f, 0.14f}, {0.8f, 0.34f}, kInk, 0.03f);
             p.Box({0.22f, 0.34f}, {0.78f, 0.82f}, Vec4(0.8f, 0.92f, 1.0f, 1), 0.02f);
             const Vec4 stone(0.45f, 0.85f, 1.0f, 1);
             // Two triangles share the edge at y 0.6: the stone's point goes down to 0.4 and the
             // white top rises to 0.7.
             p.Triangle({0.36f, 0.6f}, {0.64f, 0.6f}, {0.5f, 0.4f}, stone);
             p.Triangle({0.36f, 0.6f}, {0.64f, 0.6f}, {0.5f, 0.7f}, kWhite);
             p.Glow({0.5f, 0.58f}, 0.22f, Vec4(1, 1, 1, 0.5f));
         })},
        {"shop_wanted_wall", Tile([](SpritePainter& p) {
             for (float x : {0.3f, 0.7f}) {
                 // Frames are 0.34 wide about centres 0.3 and 0.7, which leaves 0.06 of card
                 // between them. The paper is inset by 0.03.
                 p.Box({x - 0.17f, 0.3f}, {x + 0.17f, 0.78f}, kGold, 0.02f);
                 p.Box({x - 0.14f, 0.33f}, {x + 0.14f, 0.75f}, Vec4(0.93f, 0.86f, 0.7f, 1));
                 p.Disc({x, 0.6f}, 0.08f, kInk);
                 p.Box({x - 0.1f, 0.38f}, {x + 0.1f, 0.44f}, kRed);
             }
         })},
        {"shop_gold_robber", Tile([](SpritePainter& p) {
             p.Box({0.3f, 0.1f}, {0.7f, 0.22f}, kInk, 0.02f);
             p.Box({0.4f, 0.22f}, {0.6f, 0.42f}, kGold);
             p.Box({0.36f, 0.42f}, {0.64f, 0.66f}, kGold, 0.04f);
             p.Disc({0.5f, 0.76f}, 0.11f, kGold);
             // Lies across the top of the head, which reaches 0.87, so it must follow the disc.
             p.Box({0.38f, 0.8f}, {0.62f, 0.88f}, Vec4(0.85f, 0.6f, 0.08f, 1), 0.04f);
             p.Glow({0.5f, 0.55f}, 0.4f, Vec4(1.0f, 0.95f, 0.6f, 0.4f));
         })},
        // Every look shares one white shirt, tinted by the look's own colours.
        {"shop_outfit",
         [](SpritePainter& p) {
             // Uses only white and greys so that the hue comes from the tint. It has no card,
             // because a card painted into this sprite would be tinted along with the shirt.
             p.Box({0.3f, 0.14f}, {0.7f, 0.7f}, kWhite, 0.05f);
             // The sleeves share the body's side edges at x 0.3 and 0.7, so widening the shirt
             // means moving their corners too.
             p.Triangle({0.3f, 0.7f}, {0.1f, 0.56f}, {0.3f, 0.46f}, kWhite);
             p.Triangle({0.7f, 0.7f}, {0.9f, 0.56f}, {0.7f, 0.46f}, kWhite);
             p.Box({0.3f, 0.66f}, {0.7f, 0.78f}, kWhite, 0.05f);
             for (float y : {0.24f, 0.38f, 0.52f}) {
                 p.Box({0.3f, y}, {0.7f, y + 0.05f}, Vec4(0.55f, 0.55f, 0.55f, 1));
             }
             p.Disc({0.5f, 0.8f}, 0.07f, Vec4(0.8f, 0.8f, 0.8f, 1));
         }},
        {"shop_tile", [](SpritePainter& p) { Panel(p, Vec4(0.22f, 0.25f, 0.36f, 1.0f)); }},
        {"lock",
         [](SpritePainter& p) {
             // The shackle is a full ring. The body, drawn next, hides its lower part and leaves
             // an arch.
             p.Ring({0.5f, 0.62f}, 0.14f, 0.22f, kGrey);
             p.Box({0.22f, 0.12f}, {0.78f, 0.6f}, kGold, 0.08f);
             p.Disc({0.5f, 0.4f}, 0.07f, kInk);
             // Overlaps the disc above it, whose lowest point is 0.33, to form one keyhole.
             p.Box({0.47f, 0.2f}, {0.53f, 0.38f}, kInk);
         }},
        {"check",
         [](SpritePainter& p) {
             p.Disc(kMid, 0.48f, kWhite);
             p.Disc(kMid, 0.42f, kGreen);
             // Both strokes meet at (0.44, 0.34), the lowest point of the tick.
             p.Line({0.28f, 0.52f}, {0.44f, 0.34f}, 0.08f, kWhite);
             p.Line({0.44f, 0.34f}, {0.74f, 0.68f}, 0.08f, kWhite);
         }},
        {"close",
         [](SpritePainter& p) {
             // Uses the same two radii as the check, so the pair match in size and rim.
             p.Disc(kMid, 0.48f, kWhite);
             p.Disc(kMid, 0.42f, kRed);
             p.Line({0.33f, 0.33f}, {0.67f, 0.67f}, 0.08f, kWhite);
             p.Line({0.33f, 0.67f}, {0.67f, 0.33f}, 0.08f, kWhite);
         }},
        {"menu",
         [](SpritePainter& p) {
             p.Disc(kMid, 0.48f, Vec4(0, 0, 0, 0.5f));
             for (float y : {0.34f, 0.5f, 0.66f}) {
                 // Bars are 0.09 high and 0.16 apart, so the gaps between them are 0.07.
                 p.Box({0.28f, y - 0.045f}, {0.72f, y + 0.045f}, kWhite, 0.03f);
             }
         }},
        {"news_banner",
         [](SpritePainter& p) {
             // Square corners right to the edges, unlike the panels, and no border is set.
             p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, Vec4(0.7f, 0.05f, 0.08f, 0.95f));
             p.Box({0.0f, 0.0f}, {1.0f, 0.12f}, kWhite);
         }},
    };
    return sprites;
}

} // namespace

// Safe to repeat, as names are checked one at a time. A name that something else registered
// earlier keeps that drawing, and the rest of the catalogue is still added.
void SpriteFactory::RegisterAll() {
    for (const auto& [name, paint] : Catalogue()) {
        // A second world in the same process keeps what the first one painted.
        if (engine::SpriteLibrary::Has(name)) {
            continue;
        }
        // Painted when first drawn: a headless run never pays for it.
        engine::SpriteLibrary::Register(name, [paint = paint] {
            // Each sprite gets a painter of its own, so nothing carries over from one drawing to
            // the next.
            SpritePainter painter(kSpriteSize);
            paint(painter);
            return painter.Take();
        });
    }
}

// Unlike RegisterAll, this does not ask whether a name is already held: each call passes every
// drawable item to Register again. The shop items must be available from the asset store
// beforehand.
void SpriteFactory::RegisterPictures() {
    for (const game::ShopData* item :
         game::AssetStore::Folder<game::ShopData>(game::ShopData::kFolder)) {
        // Both parts are needed: the icon is the name to register under and the picture is what to
        // draw. An item with an icon alone is left to whatever is registered under that name, such
        // as one of the catalogue's shop sprites.
        if (item->picture.empty() || item->icon.empty()) {
            continue;
        }
        // The strokes are copied into the closure, because it runs later and should not reach back
        // into the item.
        engine::SpriteLibrary::Register(item->icon, [strokes = item->picture] {
            SpritePainter painter(kSpriteSize);
            // Tile's result is called at once, within this statement, so holding the strokes by
            // reference is enough here.
            Tile([&strokes](SpritePainter& p) {
                for (const game::IconStroke& s : strokes) {
                    // Colour channels are 0 to 255 in the data and 0 to 1 for the painter, so 128
                    // becomes about 0.5. Alpha is already a fraction. The colours are not decoded
                    // with AsShown, which matches how the catalogue's goods are painted.
                    const Vec4 c(static_cast<float>(s.colour[0]) / 255.0f,
                                 static_cast<float>(s.colour[1]) / 255.0f,
                                 static_cast<float>(s.colour[2]) / 255.0f, s.alpha);
                    const auto at = [&s](std::size_t i) {
                        // Points are a flat list of x and y in turn, so at(1) reads entries 2 and
                        // 3. The data must hold enough for the shape: two numbers for a disc or
                        // ring, four for a box or line, six for a triangle.
                        return Vec2(s.points[2 * i], s.points[2 * i + 1]);
                    };
                    // The meaning of size depends on the shape: corner rounding for a box, radius
                    // for a disc, outer radius for a ring, thickness for a line. A triangle
                    // ignores it, and only a ring reads inner.
                    switch (s.shape) {
                    case game::IconStroke::Shape::Box:
                        p.Box(at(0), at(1), c, s.size);
                        break;
                    case game::IconStroke::Shape::Disc:
                        p.Disc(at(0), s.size, c);
                        break;
                    case game::IconStroke::Shape::Ring:
                        p.Ring(at(0), s.inner, s.size, c);
                        break;
                    case game::IconStroke::Shape::Line:
                        p.Line(at(0), at(1), s.size, c);
                        break;
                    case game::IconStroke::Shape::Triangle:
                        p.Triangle(at(0), at(1), at(2), c);
                        break;
                    }
                }
            })(painter);
            return painter.Take();
        });
    }
}

// Applies the same test as RegisterPictures, and the two must stay in step or this would list
// names that were never registered. Items that share an icon give the same name more than once.
std::vector<std::string> SpriteFactory::PictureNames() {
    std::vector<std::string> names;
    for (const game::ShopData* item :
         game::AssetStore::Folder<game::ShopData>(game::ShopData::kFolder)) {
        if (!item->picture.empty() && !item->icon.empty()) {
            names.push_back(item->icon);
        }
    }
    return names;
}

// Lists the built-in catalogue in its own order, whether or not it has been registered, and paints
// nothing. Icons drawn from shop data come from PictureNames instead.
std::vector<std::string> SpriteFactory::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Catalogue()) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace content
