/*
 * Feeds hand-made SDL events to the mapper and checks what arrives in the engine's input: mouse
 * state, numbered touches with phases, and keys. The helpers build one event each and return
 * whether the mapper used it. EndFrame() separates frames: it clears what went down or up and
 * drops ended touches, so its place between events decides which phases the next checks see.
 */
#include "SdlInputMapper.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// A 540 x 960 window whose picture has twice as many pixels each way, as on a
// high-density display.
class SdlInputMapperTest : public ::testing::Test {
protected:
    // Window units are scaled by 2 each way to reach pixels, which lets the tests tell the two
    // units apart.
    void SetUp() override { mapper.SetWindowSize(540, 960, 1080, 1920); }

    bool Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        // The event is zeroed first, so fields a helper leaves alone have a known value. Motion
        // and button events are different members of SDL's union, hence the two branches.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return mapper.Handle(e, input);
    }
    // Finger positions run from 0 to 1 across the window, with y from the top. The default device
    // is just an ordinary one, different from SDL_MOUSE_TOUCHID.
    bool Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return mapper.Handle(e, input);
    }
    bool KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return mapper.Handle(e, input);
    }

    SdlInputMapper mapper;
    Input input;
};

TEST_F(SdlInputMapperTest, TheMouseIsTheOneFingerAndTheMouse) {
    // Worked out for (100, 0): x is (100 + 0.5) * 2 = 201, and y is 1920 - (0 + 0.5) * 2 = 1919.
    EXPECT_TRUE(Mouse(SDL_MOUSEBUTTONDOWN, 100, 0));
    // Window units to pixels, rows counted from the bottom, at the unit's centre.
    const Vec2 p(201.0f, 1919.0f);
    EXPECT_TRUE(input.mouseWentDown());
    EXPECT_EQ(input.mousePosition(), p);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    input.EndFrame();

    Mouse(SDL_MOUSEMOTION, 110, 10);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_TRUE(input.mouseHeld());
    input.EndFrame();

    Mouse(SDL_MOUSEBUTTONUP, 110, 10);
    EXPECT_TRUE(input.mouseWentUp());
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    input.EndFrame();

    // Hovering moves the mouse but touches nothing; other buttons are not the finger.
    Mouse(SDL_MOUSEMOTION, 0, 959);
    // The bottom left unit (0, 959) gives x = 0.5 * 2 = 1 and y = 1920 - 959.5 * 2 = 1.
    EXPECT_EQ(input.mousePosition(), Vec2(1.0f, 1.0f));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, 0, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(input.mouseHeld());
}

TEST_F(SdlInputMapperTest, RealTouchesAreFingersAndSdlsCopiesAreDropped) {
    EXPECT_TRUE(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f));
    // SDL's mouse copy of that touch, and a touch copied from a mouse.
    EXPECT_FALSE(Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Mouse(SDL_MOUSEMOTION, 135, 720, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f, SDL_MOUSE_TOUCHID));
    ASSERT_EQ(input.touchCount(), 1);
    const engine::Touch& t = input.touches()[0];
    // SDL's finger id 501 becomes the small number 1, because 0 is the mouse's touch.
    EXPECT_EQ(t.id, 1);
    // 0.25 * 1080 = 270 across, and (1 - 0.75) * 1920 = 480 up from the bottom.
    EXPECT_EQ(t.position, Vec2(270.0f, 480.0f));
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // The first finger drives the mouse once, not twice.
    EXPECT_TRUE(input.mouseWentDown());
    input.EndFrame();

    Finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 501, 0.3f, 0.75f);
    // Each finger keeps its own phase: within one frame the first has moved while the second has
    // just begun.
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Began);
    input.EndFrame();

    Finger(SDL_FINGERUP, 501, 0.3f, 0.75f);
    // The lifted finger can still be found under its number for the rest of this frame, so the
    // game sees the end of the touch. EndFrame() then frees the number.
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    input.EndFrame();
    // A lifted finger's number is free for the next one.
    Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f);
    EXPECT_NE(input.FindTouch(1), nullptr);
    // A stray move or lift of a finger never seen going down is ignored.
    Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f);
    Finger(SDL_FINGERUP, 998, 0.1f, 0.1f);
    // The two are fingers 502 and 503. The events for 999 and 998 added nothing.
    EXPECT_EQ(input.touchCount(), 2);
}

TEST_F(SdlInputMapperTest, GameKeysReachTheInputOnceAndOthersDoNot) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_a, Key::A},          {SDLK_d, Key::D},           {SDLK_SPACE, Key::Space},
        {SDLK_1, Key::Num1},       {SDLK_2, Key::Num2},        {SDLK_3, Key::Num3},
        {SDLK_KP_3, Key::Num3},    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter}, {SDLK_LEFT, Key::Left},
    };
    // Several keys may share one meaning: the keypad's 3 counts as 3, and Android's back key
    // counts as Escape.
    for (const auto& [sym, key] : keys) {
        EXPECT_EQ(SdlInputMapper::MapKey(sym), key) << sym;
    }
    EXPECT_FALSE(SdlInputMapper::MapKey(SDLK_F11));
    EXPECT_FALSE(KeyEvent(SDL_KEYDOWN, SDLK_F5));

    KeyEvent(SDL_KEYDOWN, SDLK_a);
    EXPECT_TRUE(input.keyWentDown(Key::A));
    input.EndFrame();
    KeyEvent(SDL_KEYDOWN, SDLK_a, 1); // the desktop's key repeat
    EXPECT_FALSE(input.keyWentDown(Key::A));
    // A repeat is no new press, but the key must stay held through it.
    EXPECT_TRUE(input.keyHeld(Key::A));
    KeyEvent(SDL_KEYUP, SDLK_a);
    EXPECT_TRUE(input.keyWentUp(Key::A));
}

TEST_F(SdlInputMapperTest, LosingFocusLiftsEverythingHeld) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    KeyEvent(SDL_KEYDOWN, SDLK_d);
    // The presses are now a frame old, so what follows tests held state and not fresh presses.
    input.EndFrame();
    mapper.ReleaseAll(input);
    EXPECT_FALSE(input.mouseHeld());
    EXPECT_FALSE(input.keyHeld(Key::D));
    EXPECT_TRUE(input.keyWentUp(Key::D));
    // This covers both the mouse's touch and the real finger. They end like lifted ones and
    // disappear only after the next EndFrame().
    for (const auto& t : input.touches()) {
        EXPECT_EQ(t.phase, TouchPhase::Ended);
    }
    input.EndFrame();
    EXPECT_EQ(input.touchCount(), 0);
    // The release that finally arrives changes nothing.
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    EXPECT_FALSE(input.mouseWentUp());
}

} // namespace
