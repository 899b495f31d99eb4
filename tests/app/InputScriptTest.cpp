/*
 * Checks the text form of recorded or hand-written input: how it is parsed, refused, written back
 * and played. Parse turns text into a script or an error message, and the tests then drive the
 * script in one of two ways. Apply plays the actions that have fallen due by a given game time
 * into an Input, while NextFrame hands out recorded frame lengths and passes the actions between
 * them to a callback. Format is tested as the inverse of Parse, and Load as the gate that turns
 * unsuitable paths away.
 */
#include "InputScript.h"
#include "GameClock.h"
#include "InputPlayer.h"

#include "engine/input/Input.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// InputScript::Parse answers with either a script or a message. A message is recorded as a failure
// and an empty script returned, since a fatal assertion cannot be used in a function that returns
// a value; callers that index into events must therefore check the count first. "script" is the
// name that error messages begin with.
InputScript Parse(const char* text) {
    auto parsed = InputScript::Parse(text, "script");
    if (auto* message = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *message;
        return {};
    }
    return std::get<InputScript>(std::move(parsed));
}

// The key line at 0.2 stands after the line at 1.5, so this also shows that lines need not be in
// order of time. Each EndFrame closes a frame, so the next check sees only what the next Apply
// brought.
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
    InputPlayer hands;
    script.Apply(0.0, in, hands);
    EXPECT_FALSE(in.keyHeld(Key::Space));
    // One key line makes both halves of a press: it goes down in this Apply and up in the next,
    // though 0.25 has no line of its own.
    script.Apply(0.2, in, hands);
    EXPECT_TRUE(in.keyWentDown(Key::Space));
    in.EndFrame();
    // A pressed key is released on the next frame.
    script.Apply(0.25, in, hands);
    EXPECT_TRUE(in.keyWentUp(Key::Space));
    in.EndFrame();

    // Game time is a sum of float steps; 0.4999999 is half a second.
    script.Apply(0.4999999, in, hands);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, Vec2(100.0f, 50.0f));
    EXPECT_TRUE(in.mouseWentDown());
    in.EndFrame();
    script.Apply(1.0, in, hands);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.mousePosition(), Vec2(200.0f, 60.0f));
    in.EndFrame();
    script.Apply(1.5, in, hands);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(in.mouseWentUp());
    in.EndFrame();

    // Late frames catch up on everything that fell due.
    script.Apply(10.0, in, hands);
    // The press at 2.0 and the release at 2.5 both fall due in this one Apply with no EndFrame
    // between, so both edges show in the same frame. The script spells the key once as a and once
    // as A.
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
        {"1e300 down 1 2", "script:1: expected a time"}, // would format past its line
        {"\n\n1.0", "script:3: expected an action"},
        {"1 jump", "unknown action 'jump'"},
        {"1 down 10", "'down' wants X Y"},
        {"1 move ten 20", "wants X Y in pixels"},
        {"1 up 5", "'up' wants nothing or X Y"},
        {"1 key", "wants one key name"},
        {"1 key f13", "unknown key 'f13'"},
        {"1 down nan 3", "wants X Y in pixels"},
        {"1 down 1e39 3", "wants X Y in pixels"}, // past a float: it would write back as inf
        {"1 finger 0 down 1 2", "'finger' wants N (from 1)"},
        {"1 finger 2 wave 1 2", "'finger' wants N (from 1)"},
        {"1 size 540", "'size' wants a width and a height"},
        {"1 clock yesterday", "'clock' wants a time"},
        {"1 clock 2026-13-01T00:00:00", "'clock' wants a time"},
        {"1 frames 0 0.016", "'frames' wants a count above 0"},
        {"1 tap", "'tap' wants the name of what to tap"},
        {"1 tap Shop Buy", "'tap' wants the name of what to tap"},
        {"1 frames 3 -1", "'frames' wants a count above 0"},
        {"seed many", "'seed' wants a whole number"},
        {"scene", "'scene' wants one name"},
        {"file ../saved_data.gd QUJD", "plain file name"},
        {"file saved_data.gd QUJ", "plain file name"},
        {"level", "'level' wants one name"},
        {"1 reload 2a93c88a7fe69a76", "'reload' wants nothing, or the content's digest"},
        {"1 reload 2a93c88a7fe69a76 maybe", "'reload' wants nothing, or the content's digest"},
        {"1 reload C0FFEE! applied", "'reload' wants nothing, or the content's digest"},
        {"1 keydown f5", "'key f5' reloads the design"},
        {"0 frames 2 0.1\nend 3", "damaged: it says it played 3 frames but holds 2"},
        {"0 frames 2 0.1\nend 2\n0 up", "script:3: a line after 'end'"},
        {"0 frames 2 0.1\nend", "'end' wants the number of frames"},
        {"0 up\nend 4", "this script has no frames"},
        {"1 jump \x1b[2J", "unknown action 'jump'"},
    };
    for (const Case& c : cases) {
        auto parsed = InputScript::Parse(c.text, "script");
        // Fatal, because the std::get below would throw if the text had parsed after all.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_NE(std::get<std::string>(parsed).find(c.says), std::string::npos)
            << std::get<std::string>(parsed);
    }
    // The device file has to be refused for its kind: reading it would never come to an end.
    for (const auto& [path, says] :
         {std::pair<std::string, std::string>{"/nonexistent/script.txt", "does not exist"},
          {std::filesystem::temp_directory_path().string(), "is a folder, not a file"},
          {"/dev/zero", "not a regular file"}}) {
        auto refused = InputScript::Load(path);
        ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << path;
        EXPECT_NE(std::get<std::string>(refused).find(says), std::string::npos)
            << std::get<std::string>(refused);
    }
}

// Builds one event after another, formats them to text, parses that text and compares field by
// field. A new action or a new field of Event needs a line here, or a loss in writing it goes
// unnoticed.
TEST(InputScript, EveryActionIsWrittenAsParseReadsItBack) {
    using A = InputScript::Action;
    std::vector<InputScript::Event> written;
    const auto add = [&](A action, auto&& set) {
        InputScript::Event e;
        // Each event is a quarter second after the one before, so the third is at 0.5. Rising
        // times keep the parsed events in the order written, which the comparison by index relies
        // on.
        e.time = 0.25 * static_cast<double>(written.size());
        e.action = action;
        set(e);
        written.push_back(e);
    };
    // Makes a setter that fills the position and also marks it as given; the flag is what tells an
    // up with coordinates from a bare one.
    const auto at = [](float x, float y) {
        return [=](InputScript::Event& e) {
            e.position = {x, y};
            e.has_position = true;
        };
    };
    // Values that a short fixed number of decimals would spoil: 0.1f has no exact binary form, and
    // 1e-7f would be written as zero.
    add(A::Down, at(270.5f, 0.1f));
    add(A::Move, at(1e-7f, 959.75f));
    add(A::Up, [](InputScript::Event&) {});
    add(A::Up, at(3.0f, 4.0f));
    add(A::Key, [](InputScript::Event& e) { e.key = Key::Space; });
    add(A::KeyDown, [](InputScript::Event& e) { e.key = Key::Num3; });
    add(A::KeyUp, [](InputScript::Event& e) { e.key = Key::Z; });
    for (A a : {A::FingerDown, A::FingerMove, A::FingerUp}) {
        add(a, [](InputScript::Event& e) {
            e.finger = 2;
            e.position = {10.0f, 20.0f};
            e.has_position = true;
        });
    }
    add(A::Size, [](InputScript::Event& e) {
        e.width = 1080;
        e.height = 1920;
    });
    add(A::Clock, [](InputScript::Event& e) {
        // FromCivil is given whole seconds, so the extra ticks make the clock line carry a finer
        // part as well.
        e.clock = engine::DateTime::FromCivil(2026, 12, 24, 23, 59, 59);
        e.clock.ticks += 1234567;
    });
    add(A::Frames, [](InputScript::Event& e) {
        e.frames = 12;
        e.frame_seconds = 1.0f / 60.0f;
    });
    // The target is a single word; a name with a space in it would be refused as a tap with too
    // many arguments.
    add(A::Tap, [](InputScript::Event& e) { e.target = "ShopPanel/Buy"; });
    add(A::Reload, [](InputScript::Event&) {}); // as a script asks for one
    for (auto outcome : {InputScript::Outcome::Applied, InputScript::Outcome::Refused}) {
        add(A::Reload, [=](InputScript::Event& e) { // as a recording tells how it went
            e.content = "2a93c88a7fe69a76";
            e.outcome = outcome;
        });
    }

    std::string text;
    for (const auto& e : written) {
        text += InputScript::Format(e) + "\n";
    }
    const InputScript read = Parse(text.c_str());
    // Fatal, since the loop below indexes both lists by the same i.
    ASSERT_EQ(read.events().size(), written.size()) << text;
    for (size_t i = 0; i < written.size(); ++i) {
        const auto& a = written[i];
        const auto& b = read.events()[i];
        SCOPED_TRACE(InputScript::Format(a));
        EXPECT_EQ(b.action, a.action);
        // Only the time is allowed to drift in writing; the other fields must come back equal.
        EXPECT_NEAR(b.time, a.time, 1e-6);
        EXPECT_EQ(b.has_position, a.has_position);
        EXPECT_EQ(b.position, a.position); // bit for bit
        EXPECT_EQ(b.key, a.key);
        EXPECT_EQ(b.finger, a.finger);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.clock, a.clock);
        EXPECT_EQ(b.frames, a.frames);
        EXPECT_EQ(b.frame_seconds, a.frame_seconds);
        EXPECT_EQ(b.content, a.content);
        EXPECT_EQ(b.outcome, a.outcome);
        EXPECT_EQ(b.target, a.target);
    }
    EXPECT_TRUE(read.followsFrames());
    // F5 in a script is the same reload the window's key makes.
    const InputScript pressed = Parse("2 key F5");
    ASSERT_EQ(pressed.events().size(), 1u);
    // The key line becomes a Reload action and not a key press. Its outcome is Unsaid, which keeps
    // a request apart from a recorded reload that was applied or refused.
    EXPECT_EQ(pressed.events()[0].action, A::Reload);
    EXPECT_EQ(pressed.events()[0].outcome, InputScript::Outcome::Unsaid);
}

TEST(InputScript, ARecordingPlaysEachActionBeforeItsFrameWhateverItsTime) {
    // Times in a recording only inform a reader: a replay follows the frames.
    InputScript script = Parse(R"(build 1a2b
content 3c4d
seed 42
clock 2026-12-24T09:45:25.5
scene Start
level desert_1
file saved_data.gd QUJD
file notifications.json -
0 frames 2 0.05
9 down 10 20
0 frames 1 0.25
0 up
end 3
)");
    // The end line's 3 agrees with the frames held, 2 of 0.05 and 1 of 0.25, so the recording
    // counts as complete.
    EXPECT_FALSE(script.cutShort());
    const auto& h = script.header();
    EXPECT_EQ(h.build, "1a2b");
    EXPECT_EQ(h.content, "3c4d");
    EXPECT_EQ(h.seed, 42u);
    ASSERT_TRUE(h.clock);
    EXPECT_EQ(GameClock::Format(*h.clock), "2026-12-24T09:45:25.5000000");
    EXPECT_EQ(h.scene, "Start");
    EXPECT_EQ(h.level, "desert_1");
    ASSERT_EQ(h.files.size(), 2u);
    EXPECT_EQ(h.files[0].second, std::optional<std::string>("ABC"));
    // A dash in place of the contents gives a file entry with no value.
    EXPECT_FALSE(h.files[1].second);

    std::vector<std::pair<float, int>> frames; // length, actions before it
    int played = 0;
    // NextFrame runs the callback before it returns the length, so played already includes the
    // actions that belong ahead of that frame. The down marked 9 comes before the 0.25 frame,
    // giving {0.25, 1}. The last call delivers the up and returns nothing, so played reaches 2
    // without a fourth entry.
    while (auto dt = script.NextFrame([&](const InputScript::Event&) { ++played; })) {
        frames.emplace_back(*dt, played);
    }
    const std::vector<std::pair<float, int>> expected{{0.05f, 0}, {0.05f, 0}, {0.25f, 1}};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(played, 2); // the lift after the last frame still reaches the game
    EXPECT_TRUE(script.finished());

    // Cut at a line's end, a recording still parses: only its missing last
    // line tells.
    EXPECT_TRUE(Parse("0 frames 2 0.05\n9 down 10 20\n").cutShort());
    EXPECT_FALSE(Parse("0 down 10 20\n").cutShort()) << "a script is no recording";
}

// Quoted back, a binary file's bytes come out escaped.
TEST(InputScript, LoadShowsTheFilesBytesEscaped) {
    // The process id in the name keeps test processes that run at once from writing each other's
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("binary-script-" + std::to_string(::getpid()) + ".input");
    // The stream is a temporary, closed and flushed at the end of this statement, so Load sees the
    // full line. The file is removed before the first assertion, so a failure leaves nothing
    // behind.
    std::ofstream(path, std::ios::binary) << "1 \x89PNG\x1b[2J\n";
    auto refused = InputScript::Load(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    // The doubled backslashes look for the escape spelled out as text: the bytes 0x89 and 0x1b
    // become four characters each, while printable ones such as [2J stay as they are.
    EXPECT_NE(std::get<std::string>(refused).find("'\\x89PNG\\x1b[2J'"), std::string::npos)
        << std::get<std::string>(refused);
}

} // namespace
