/*
 * Runs small worlds through Step and checks when objects, components and scenes come and go.
 * Listed's hooks keep live instances in a static list, so the tests can read creation and
 * destruction from its size without touching objects that may be gone. Destroy and LoadScene are
 * requests: a destroyed object goes at the end of a frame, a new scene arrives at the start of the
 * next Step. The list outlives the fixture's world, so the fixture empties it around each test.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::World;

// The game's pattern: a static list of live instances kept by the creation and
// destruction hooks.
class Listed : public Behaviour {
public:
    // Holds plain pointers and owns nothing; an entry is valid until that instance's OnDestroy
    // runs.
    static inline std::vector<Listed*> list;
    // SetUp leaves this alone; the scene test writes 7 and expects it back after a reload.
    static inline int statics_survive = 0;
    void OnCreate() override { list.push_back(this); }
    void OnDestroy() override { std::erase(list, this); }
};

class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { Listed::list.clear(); }
    // Runs before the world member is destroyed. A late OnDestroy is harmless, since erasing from
    // an empty list does nothing.
    void TearDown() override { Listed::list.clear(); }
    World world;
};

TEST_F(LifetimeTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* o = world.CreateObject("o");
    o->AddComponent<Listed>();
    // Taken while the object lives: after the Step the raw pointer may dangle, but the weak handle
    // can still be asked.
    auto weak = o->weak();
    ASSERT_EQ(Listed::list.size(), 1u);

    // Looks at its target straight after destroying it, in the same Update, which shows that
    // Destroy neither frees the object nor runs its OnDestroy on the spot.
    struct Killer : Behaviour {
        GameObject* target = nullptr;
        bool seen_alive_after = false;
        void Update() override {
            world().Destroy(target);
            seen_alive_after = static_cast<bool>(target->weak()) && !Listed::list.empty();
        }
    };
    auto* k = world.CreateObject("k")->AddComponent<Killer>();
    k->target = o;
    world.Step(0.02f);
    EXPECT_TRUE(k->seen_alive_after); // still there for the rest of the frame
    EXPECT_FALSE(weak);               // gone once the frame ended
    EXPECT_TRUE(Listed::list.empty());
    EXPECT_EQ(world.objectCount(), 1u);
}

TEST_F(LifetimeTest, DelayedDestroyUsesScaledTimeAndTakesChildren) {
    world.time().SetTimeScale(0.5f);
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    child->AddComponent<Listed>();
    world.Destroy(parent, 1.0f); // one scaled second = two real seconds at half speed
    // Each step adds 0.02 * 0.5 = 0.01 scaled seconds, so 99 steps reach 0.99 and the child must
    // still be listed.
    for (int i = 0; i < 99; ++i) {
        world.Step(0.02f);
    }
    EXPECT_EQ(Listed::list.size(), 1u);
    // The hundredth step reaches 1.0; the second one leaves room for rounding in the summed time.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_TRUE(Listed::list.empty());
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifetimeTest, DetachingKeepsTheWorldPlacement) {
    auto* parent = world.CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(engine::math::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = world.CreateObject("child", parent);
    child->transform().SetLocalPosition({0, 0, 1});
    const engine::Vec3 before = child->transform().position();
    EXPECT_NEAR(before.x, 12.0f, 1e-4f); // local +z turned to +x, doubled

    // With no parent the local values are the world values, so the parent's scale of 2 and its 90
    // degree yaw must move into the child.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(glm::length(child->transform().position() - before), 0.0f, 1e-4f);
    EXPECT_NEAR(child->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(engine::math::Angle(child->transform().rotation(), engine::math::Euler(0, 90, 0)),
                0.0f, 1e-2f);
}

TEST_F(LifetimeTest, ComponentLookupWalksParentsAndChildren) {
    auto* root = world.CreateObject("root");
    auto* mid = world.CreateObject("mid", root);
    auto* leaf = world.CreateObject("leaf", mid);
    auto* listed = mid->AddComponent<Listed>();
    EXPECT_EQ(leaf->GetComponentInParent<Listed>(), listed);
    EXPECT_EQ(root->GetComponentInChildren<Listed>(), listed);
    EXPECT_EQ(root->GetComponent<Listed>(), nullptr);
    // From here the search skips mid unless it is told, by passing true, to include inactive
    // objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Listed>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Listed>(true), listed);
}

TEST_F(LifetimeTest, TemplatesBuildWholeTreesBeforeCreationHooks) {
    struct NeedsSibling : Behaviour {
        bool saw_listed = false;
        void OnCreate() override { saw_listed = gameObject().GetComponent<Listed>() != nullptr; }
    };
    // NeedsSibling is added before Listed on purpose. If its OnCreate ran inside AddComponent, as
    // it does for objects made outside a template, it would find no sibling.
    world.RegisterTemplate("Thing", [](World& w) {
        auto* o = w.CreateObject("Thing");
        o->transform().SetRotation(engine::math::Euler(0, 45, 0));
        o->AddComponent<NeedsSibling>();
        o->AddComponent<Listed>();
        return o;
    });
    auto* a = world.Instantiate("Thing", {1, 2, 3});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->GetComponent<NeedsSibling>()->saw_listed);
    EXPECT_EQ(a->transform().position(), engine::Vec3(1, 2, 3));
    EXPECT_NEAR(a->transform().eulerAngles().y, 45.0f, 1e-3f);

    // A rotation passed in replaces the template's own: the yaw reads 10, not 45 + 10 = 55.
    // Without one, as above, the template's 45 stays.
    auto* b = world.Instantiate("Thing", {0, 0, 0}, engine::math::Euler(0, 10, 0));
    EXPECT_NEAR(b->transform().eulerAngles().y, 10.0f, 1e-3f);
    EXPECT_EQ(world.Instantiate("Missing", {0, 0, 0}), nullptr);
    EXPECT_EQ(Listed::list.size(), 2u);
}

TEST_F(LifetimeTest, SceneLoadReplacesObjectsNextFrameAndKeepsStatics) {
    static int built = 0;
    // A static keeps its value when the test is repeated in one process, so it is set back here.
    built = 0;
    world.RegisterScene("Run", [](World& w) {
        ++built;
        w.CreateObject("hero")->AddComponent<Listed>();
    });
    world.LoadScene("Run");
    world.Step(0.02f);
    ASSERT_EQ(world.activeSceneName(), "Run");
    ASSERT_EQ(Listed::list.size(), 1u);
    Listed::statics_survive = 7;

    struct Reloader : Behaviour {
        void Update() override { world().LoadScene("Run"); }
    };
    world.Find("hero")->AddComponent<Reloader>();
    world.Step(0.02f); // asked for during this frame: nothing changes yet
    EXPECT_EQ(built, 1);
    EXPECT_NE(world.Find("hero")->GetComponent<Reloader>(), nullptr);
    world.Step(0.02f); // takes effect at the start of this one
    EXPECT_EQ(built, 2);
    EXPECT_EQ(Listed::list.size(), 1u);
    // The builder makes a new hero without a Reloader, so its absence proves the old object was
    // replaced, and no further reload is asked for.
    EXPECT_EQ(world.Find("hero")->GetComponent<Reloader>(), nullptr);
    EXPECT_EQ(Listed::statics_survive, 7);
}

TEST_F(LifetimeTest, ASceneStartsAtFullSpeedWhateverTheLastOneLeft) {
    // A scene may also slow itself as it is built; that slowing stands.
    struct Case {
        float left_by_last_scene;
        float set_while_building; // < 0: none
        float first_frame_delta;
    };
    struct Probe : Behaviour {
        float* out = nullptr;
        void Update() override { *out = world().time().deltaTime(); }
    };
    // The scene builder captures these by reference and reads them when the scene is built, so one
    // registration serves all the cases.
    Case c{};
    float frame_delta = -1.0f;
    world.RegisterScene("Next", [&](World& built) {
        if (c.set_while_building >= 0.0f) {
            built.time().SetTimeScale(c.set_while_building);
        }
        built.CreateObject("probe")->AddComponent<Probe>()->out = &frame_delta;
    });
    // The first three scenes must run at scale 1, giving 0.02, whatever was left behind; a
    // leftover 0 would give 0. The last sets 0.25 while building, giving 0.02 * 0.25 = 0.005.
    for (const Case each : {Case{0.5f, -1.0f, 0.02f}, Case{0.0f, -1.0f, 0.02f},
                            Case{2.0f, -1.0f, 0.02f}, Case{0.5f, 0.25f, 0.005f}}) {
        c = each;
        world.time().SetTimeScale(c.left_by_last_scene);
        world.LoadScene("Next");
        world.Step(0.02f);
        EXPECT_FLOAT_EQ(frame_delta, c.first_frame_delta) << c.left_by_last_scene;
    }
}

} // namespace
