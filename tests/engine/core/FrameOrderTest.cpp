#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Time;
using engine::World;

std::vector<std::string> g_log;

// Records every hook it gets, tagged with its name.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    void OnCreate() override { g_log.push_back(name + ".create"); }
    void Start() override { g_log.push_back(name + ".start"); }
    void FixedUpdate() override { g_log.push_back(name + ".fixed"); }
    void Update() override {
        g_log.push_back(name + ".update");
        if (on_update) {
            on_update(*this);
        }
    }
    void LateUpdate() override { g_log.push_back(name + ".late"); }
    void OnDestroy() override { g_log.push_back(name + ".destroy"); }

    std::string name;
    std::function<void(Recorder&)> on_update;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(FrameTest, HooksRunInTheFrameOrder) {
    auto* a = world.CreateObject("a")->AddComponent<Recorder>("a");
    a->Invoke("Timed", 0.0f, [] { g_log.push_back("timed"); });
    a->StartRoutine([]() -> engine::Routine {
        co_await engine::NextFrame{};
        g_log.push_back("routine");
    }());
    world.CreateObject("b")->AddComponent<Recorder>("b");
    g_log.clear();

    world.Step(0.02f);
    const std::vector<std::string> expected = {"a.start",  "b.start",  "a.fixed", "b.fixed",
                                               "a.update", "b.update", "timed",   "routine",
                                               "a.late",   "b.late"};
    EXPECT_EQ(g_log, expected);
}

TEST_F(FrameTest, ObjectMadeDuringUpdateStartsNextFrameAndMissesThisOne) {
    auto* a = world.CreateObject("a")->AddComponent<Recorder>("a");
    a->on_update = [this](Recorder& self) {
        self.on_update = nullptr;
        world.CreateObject("c")->AddComponent<Recorder>("c");
    };
    world.Step(0.01f); // no fixed step yet: 0.01 < 0.02
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a.create", "a.start", "a.update", "c.create", "a.late"}));
    g_log.clear();
    world.Step(0.01f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.start", "a.fixed", "c.fixed", "a.update",
                                               "c.update", "a.late", "c.late"}));
}

TEST(Frame, FixedStepsFollowScaledTimeAndTheClamp) {
    struct Case {
        float scale, dt;
        int frames, fixed_steps;
        double scaled_time;
    };
    const Case cases[] = {
        {1.0f, 0.02f, 10, 10, 0.2}, // one step a frame
        {1.0f, 0.01f, 10, 5, 0.1},  // every other frame
        {0.5f, 0.02f, 10, 5, 0.1},  // half time, half the steps
        {1.0f, 0.5f, 1, 5, 0.1},    // a long frame is clamped to 0.1 s
        {0.0f, 0.02f, 10, 0, 0.0},  // stopped by the scale
    };
    for (const auto& c : cases) {
        World world;
        world.time().SetTimeScale(c.scale);
        auto* r = world.CreateObject("r")->AddComponent<Recorder>("r");
        (void)r;
        g_log.clear();
        for (int i = 0; i < c.frames; ++i) {
            world.Step(c.dt);
        }
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r.fixed"), c.fixed_steps)
            << "scale " << c.scale << " dt " << c.dt;
        EXPECT_NEAR(world.time().time(), c.scaled_time, 1e-6);
        EXPECT_NEAR(world.time().unscaledTime(), std::min(c.dt, 0.1f) * c.frames, 1e-6);
    }
}

// A hit-stop slows the world for that much real time on top of the scale,
// the longer of two overlapping ones wins, and a scene change ends it.
TEST(Frame, AHitStopHoldsTheWorldForItsRealTimeOnTopOfTheScale) {
    World world;
    world.RegisterScene("Next", [](World&) {});
    world.time().SetTimeScale(0.5f);
    world.time().HitStop(0.05f);
    world.time().HitStop(0.03f); // shorter: changes nothing
    world.Step(0.02f);           // wholly stopped
    EXPECT_NEAR(world.time().deltaTime(), 0.02f * 0.5f * Time::kHitStopScale, 1e-7);
    world.Step(0.04f); // 0.03 s of it stopped, 0.01 s free
    EXPECT_NEAR(world.time().deltaTime(), 0.5f * (0.03f * Time::kHitStopScale + 0.01f), 1e-7);
    world.Step(0.02f);
    EXPECT_NEAR(world.time().deltaTime(), 0.01f, 1e-7);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);

    world.time().HitStop(1.0f);
    world.LoadScene("Next");
    world.Step(0.02f);
    EXPECT_NEAR(world.time().deltaTime(), 0.02f, 1e-7);
}

TEST_F(FrameTest, InactiveObjectsAndDisabledBehavioursGetNoHooks) {
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("child", parent);
    auto* r = child->AddComponent<Recorder>("r");
    parent->SetActive(false);
    g_log.clear();
    world.Step(0.02f);
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    r->SetEnabled(false);
    world.Step(0.02f);
    EXPECT_TRUE(g_log.empty());

    r->SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.start", "r.fixed", "r.update", "r.late"}));
}

// Deaths leave holes that are squeezed out later; neither may disturb the
// order the survivors' hooks run in, the order of the object list (which name
// lookups follow), or keep a dead behaviour's hooks running.
TEST_F(FrameTest, DeathsKeepTheSurvivorsInCreationOrder) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 24; ++i) {
        // Pairs share a name, so Find must return the older of the two.
        objects.push_back(world.CreateObject("o" + std::to_string(i / 2)));
        objects.back()->AddComponent<Recorder>(std::to_string(i));
    }
    // One that never starts: its object is inactive from the beginning.
    GameObject* asleep = world.CreateObject("asleep");
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>("asleep");
    world.Step(0.01f);

    std::vector<int> alive(24);
    for (int i = 0; i < 24; ++i) {
        alive[static_cast<size_t>(i)] = i;
    }
    // A few deaths a frame (too few to squeeze), then a burst that squeezes.
    const std::vector<std::vector<int>> waves = {{5}, {0, 23}, {2, 3, 4, 6, 8, 10, 12, 14, 16}};
    for (const auto& wave : waves) {
        for (int i : wave) {
            world.Destroy(objects[static_cast<size_t>(i)]);
            std::erase(alive, i);
        }
        world.Step(0.01f);
        g_log.clear();
        world.Step(0.01f);
        std::vector<std::string> updates;
        for (const std::string& entry : g_log) {
            if (entry.ends_with(".update")) {
                updates.push_back(entry);
            }
        }
        std::vector<std::string> expected;
        std::vector<GameObject*> listed;
        for (int i : alive) {
            expected.push_back(std::to_string(i) + ".update");
            listed.push_back(objects[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(updates, expected);
        listed.push_back(asleep);
        std::vector<GameObject*> in_world;
        for (const auto& o : world.objects()) {
            in_world.push_back(o.get());
        }
        EXPECT_EQ(in_world, listed);
        EXPECT_EQ(world.objectCount(), listed.size());
    }
    // "o1" (2 and 3) is gone; "o7" lost 14 and keeps 15; "o9" is the older, 18.
    EXPECT_EQ(world.Find("o1"), nullptr);
    EXPECT_EQ(world.Find("o9"), objects[18]);
    EXPECT_EQ(world.Find("o7"), objects[15]);

    // The sleeper dies without ever starting, and a newcomer joins at the end.
    world.Destroy(asleep);
    world.Step(0.01f);
    world.CreateObject("late")->AddComponent<Recorder>("late");
    g_log.clear();
    world.Step(0.01f);
    EXPECT_EQ(g_log.back(), "late.late");
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "asleep.start"), 0);
    EXPECT_EQ(world.objects().begin()->get(), objects[1]);
}

} // namespace
