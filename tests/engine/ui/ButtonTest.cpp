/*
 * Drives buttons through scripted pointer gestures and counts the clicks that come out. A click
 * needs the press and the release on the same button, usable at both moments; what lies between
 * them does not matter. Further tests cover which element receives a press when several overlap,
 * and when click handlers run relative to the update hooks of the same frame.
 */
#include "UiScene.h"
#include "engine/input/Input.h"

#include <functional>
#include <string>

namespace {

using engine::Button;
using engine::ScriptedInput;
using engine::Vec2;
using ButtonTest = UiScene;

// The 300 wide boxes centred on the first two points span x 150 to 450 and 650 to 950, so they do
// not touch. The third point, at y 300, lies below both, whose lower edge is at 810.
constexpr Vec2 kOnA{300, 960};
constexpr Vec2 kOnB{800, 960};
constexpr Vec2 kOff{540, 300};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheSameUsableButton) {
    int a_clicks = 0, b_clicks = 0;
    Button* a = ButtonBox("a", nullptr, kOnA, {300, 300}, &a_clicks);
    ButtonBox("b", nullptr, kOnB, {300, 300}, &b_clicks);
    engine::AlphaGroup* group = root->AddComponent<engine::AlphaGroup>();

    struct Case {
        const char* what;
        std::function<void(ScriptedInput&)> gesture;
        int a, b;
    };
    // The cases run in order on the same two buttons, so a gesture that changes a button, its
    // group or the pointer kind sets it back before it ends.
    const Case cases[] = {
        {"tap on a", [](ScriptedInput& in) { in.Tap(kOnA); }, 1, 0},
        {"held a while", [](ScriptedInput& in) { in.Press(kOnA).Frames(30).Release(); }, 1, 0},
        {"a to b", [](ScriptedInput& in) { in.Press(kOnA).DragTo(kOnB, 3).Release(); }, 0, 0},
        {"b to a", [](ScriptedInput& in) { in.Press(kOnB).DragTo(kOnA, 3).Release(); }, 0, 0},
        {"off and back",
         [](ScriptedInput& in) { in.Press(kOnA).DragTo(kOff).DragTo(kOnA).Release(); }, 1, 0},
        {"a slip within a",
         [](ScriptedInput& in) { in.Press(kOnA).DragTo(kOnA + Vec2(100, 100)).Release(); }, 1, 0},
        {"from the world onto a", [](ScriptedInput& in) { in.Press(kOff).DragTo(kOnA).Release(); },
         0, 0},
        {"two taps", [](ScriptedInput& in) { in.Tap(kOnA).Tap(kOnA); }, 2, 0},
        {"between two frames",
         [](ScriptedInput& in) {
             // Press and release both arrive before a single frame runs, so the button is never
             // seen held at a frame boundary. The click must still be counted.
             in.input().SetMousePosition(kOnB);
             in.input().SetMouseButton(true);
             in.input().SetMouseButton(false);
             in.Frames(1);
         },
         0, 1},
        {"as a finger",
         [](ScriptedInput& in) {
             in.UseFinger(true);
             in.Tap(kOnA);
             in.UseFinger(false);
         },
         1, 0},
        {"not interactable",
         [a](ScriptedInput& in) {
             a->interactable = false;
             in.Tap(kOnA);
             a->interactable = true;
         },
         0, 0},
        {"made unusable while held",
         [a](ScriptedInput& in) {
             // The press lands while the button is usable and only the release finds it unusable,
             // which shows that the state at the press alone does not earn a click.
             in.Press(kOnA);
             a->interactable = false;
             in.Release();
             a->interactable = true;
         },
         0, 0},
        {"its group forbids use",
         [group](ScriptedInput& in) {
             group->interactable = false;
             in.Tap(kOnA);
             group->interactable = true;
         },
         0, 0},
        {"disabled",
         [a](ScriptedInput& in) {
             a->SetEnabled(false);
             in.Tap(kOnA);
             a->SetEnabled(true);
         },
         0, 0},
        {"hidden while held",
         [a](ScriptedInput& in) {
             in.Press(kOnA);
             a->gameObject().SetActive(false);
             in.Release();
             a->gameObject().SetActive(true);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        a_clicks = b_clicks = 0;
        c.gesture(input);
        EXPECT_EQ(a_clicks, c.a);
        EXPECT_EQ(b_clicks, c.b);
        // A press left over from a cancelled gesture would leak into the next case, so the button
        // must be up again after each one.
        EXPECT_FALSE(a->pressed());
    }
}

TEST_F(ButtonTest, PressesOnChildrenReachTheButtonButCoveredButtonsGetNone) {
    int clicks = 0, covered = 0;
    Button* b = ButtonBox("button", nullptr, {540, 960}, {300, 300}, &clicks);
    // The icon sits over the middle of the button, exactly where the press lands. Being a child,
    // it passes the press up to the button, whereas the cover below is no child of the button it
    // hides and so keeps the press from it.
    ImageBox("icon", &b->gameObject(), {150, 150}, {100, 100});
    ButtonBox("under", nullptr, {540, 1500}, {300, 300}, &covered);
    ImageBox("cover", nullptr, {540, 1500}, {300, 300});
    input.Press({540, 960});
    EXPECT_TRUE(b->pressed());
    input.Release();
    input.Tap({540, 1500});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(covered, 0);
}

TEST_F(ButtonTest, HandlersRunBeforeTheFramesHooksAndMayEndTheButton) {
    struct Reader : engine::Behaviour {
        const int* clicks;
        // Starts at -1 so that an update hook that never saw the release cannot be mistaken for
        // one that saw no clicks.
        int seen_in_click_frame = -1;
        void Update() override {
            if (world().input().mouseWentUp()) {
                seen_in_click_frame = *clicks;
            }
        }
    };
    int clicks = 0;
    Button* b = ButtonBox("button", nullptr, {540, 960}, {300, 300}, &clicks);
    Reader* reader = world.CreateObject("reader")->AddComponent<Reader>();
    reader->clicks = &clicks;
    // The button's own counter adds 1 and the last handler 10, so 11 proves that destroying the
    // button midway does not cut the remaining handlers off.
    b->AddClickHandler([b] { b->world().Destroy(&b->gameObject()); });
    b->AddClickHandler([&clicks] { clicks += 10; }); // still runs after the destroy
    input.Tap({540, 960});
    EXPECT_EQ(clicks, 11);
    EXPECT_EQ(reader->seen_in_click_frame, 11);
    input.Tap({540, 960}); // gone: nothing to click
    EXPECT_EQ(clicks, 11);
}

} // namespace
