#include "InputScript.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

InputScript Parse(const char* text) {
    auto parsed = InputScript::Parse(text, "script");
    if (auto* message = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *message;
        return {};
    }
    return std::get<InputScript>(std::move(parsed));
}

TEST(InputScript, PlaysFingerAndKeysAsGameTimeReachesThem) {
    InputScript script = Parse(R"(# steer right, throw, jump
0.5 down 100 50
1.0 move 200 60   # drag
1.5 up
0.2 key space
2.0 keydown a
2.5 keyup A
)");
    Input in;
    script.Apply(0.0, in);
    EXPECT_FALSE(in.keyHeld(Key::Space));
    script.Apply(0.2, in);
    EXPECT_TRUE(in.keyWentDown(Key::Space));
    in.EndFrame();
    // A pressed key is released on the next frame.
    script.Apply(0.25, in);
    EXPECT_TRUE(in.keyWentUp(Key::Space));
    in.EndFrame();

    // Game time is a sum of float steps; 0.4999999 is half a second.
    script.Apply(0.4999999, in);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vec2(100.0f, 50.0f));
    EXPECT_TRUE(in.mouseWentDown());
    in.EndFrame();
    script.Apply(1.0, in);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.mousePosition(), Vec2(200.0f, 60.0f));
    in.EndFrame();
    script.Apply(1.5, in);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.mouseWentUp());
    in.EndFrame();

    // Late frames catch up on everything that fell due.
    script.Apply(10.0, in);
    EXPECT_TRUE(in.keyWentDown(Key::A) && in.keyWentUp(Key::A));
    EXPECT_TRUE(script.finished());
}

TEST(InputScript, MistakesNameTheLineAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"soon down 1 2", "script:1: expected a time"},
        {"-1 down 1 2", "script:1: expected a time"},
        {"\n\n1.0", "script:3: expected an action"},
        {"1 jump", "unknown action 'jump'"},
        {"1 down 10", "'down' wants X Y"},
        {"1 move ten 20", "wants X Y in pixels"},
        {"1 up 5", "'up' wants nothing or X Y"},
        {"1 key", "wants one key name"},
        {"1 key f13", "unknown key 'f13'"},
        {"1 down nan 3", "wants X Y in pixels"},
    };
    for (const Case& c : cases) {
        auto parsed = InputScript::Parse(c.text, "script");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_NE(std::get<std::string>(parsed).find(c.says), std::string::npos)
            << std::get<std::string>(parsed);
    }
    auto missing = InputScript::Load("/nonexistent/script.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_NE(std::get<std::string>(missing).find("cannot read"), std::string::npos);
}

} // namespace
