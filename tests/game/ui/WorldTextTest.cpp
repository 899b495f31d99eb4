/*
 * Follows floating world text from spawn to self-destruction through two entry points: SpawnText,
 * which hangs text above a moving object, and ShowWorldText, which puts it at a fixed spot. Both
 * depend on the MadFX object and the template that SetUp prepares, and give null once that object
 * is gone. The tests move the camera or the target, step the world, then read back the text's
 * transform, its words' screen rectangle or weak handles. A step has to come between a move and
 * its check, because position, facing and visibility are expected as they stand after an update.
 */
#include "PanelScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/MadFX.h"
#include "game/ui/WorldTextFX.h"

#include <cmath>
#include <string>

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::MadFX;
using game::WorldTextFX;
namespace math = engine::math;

// The tolerance holds for each axis separately, so a failure shows which component is off.
void ExpectNear(const Vec3& seen, const Vec3& wanted, float tolerance = 1e-4f) {
    EXPECT_NEAR(seen.x, wanted.x, tolerance);
    EXPECT_NEAR(seen.y, wanted.y, tolerance);
    EXPECT_NEAR(seen.z, wanted.z, tolerance);
}

// A portrait screen with the scene's MadFX, a world-text template that is
// turned a quarter about the vertical so its own rotation is recognisable, and
// a main camera ten units behind the origin looking along +z.
class WorldTextTest : public PanelScene {
protected:
    static constexpr const char* kTemplate = "test_world_text";
    // Height 2 is also where text settles above a target at y = 0, so with the robber at the
    // origin the text lies exactly on the camera's axis.
    static constexpr Vec3 kEye{0.0f, 2.0f, -10.0f};
    static Quat TemplateTurn() { return math::Euler(0.0f, 90.0f, 0.0f); }

    // These point at objects created in the world; a test that destroys one must not use its
    // pointer afterwards.
    engine::Camera* cam = nullptr;
    MadFX* mad = nullptr;
    GameObject* robber = nullptr;

    void SetUp() override {
        PanelScene::SetUp();
        world.RegisterTemplate(kTemplate, [](engine::World& w) {
            GameObject* root = w.CreateObject("WorldText");
            root->transform().SetRotation(TemplateTurn());
            auto* fx = root->AddComponent<WorldTextFX>();
            GameObject* label = w.CreateObject("Words", root);
            label->AddComponent<engine::RectTransform>()->SetFixed(Vec2(0.5f), Vec2(400.0f, 80.0f));
            auto* words = label->AddComponent<engine::Text>();
            fx->text = words->WeakAs(words);
            return root;
        });
        mad = world.CreateObject("MadFX")->AddComponent<MadFX>();
        mad->world_text_prefab = kTemplate;
        GameObject* eye = world.CreateObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform().SetPosition(kEye);
        cam = eye->AddComponent<engine::Camera>();
        robber = world.CreateObject("Robber");
    }
    void TearDown() override {
        // The lifetime test ends with the scale at 0.25, so it is put back while the world is
        // still there.
        world.time().SetTimeScale(1.0f);
        PanelScene::TearDown();
    }

    static engine::Text* Words(const WorldTextFX& fx) { return fx.text.get(); }
    static Vec2 ShownAt(const WorldTextFX& fx) {
        return Words(fx)->gameObject().GetComponent<engine::RectTransform>()->screenRect().centre();
    }
};

TEST_F(WorldTextTest, SpawnedTextStartsFiveAboveItsTargetAndSettlesTwoAbove) {
    const Vec3 starts[] = {{0.0f, 0.0f, 0.0f}, {3.0f, 1.5f, 40.0f}, {-2.0f, 0.0f, 12.5f}};
    for (const Vec3& start : starts) {
        robber->transform().SetPosition(start);
        robber->transform().SetRotation(math::Euler(0.0f, 30.0f, 0.0f)); // not the text's to copy
        const Vec4 gold{1.0f, 0.8f, 0.1f, 1.0f};
        WorldTextFX* fx = WorldTextFX::SpawnText(*robber, "+100", gold);
        ASSERT_NE(fx, nullptr);
        ExpectNear(fx->transform().position(), start + Vec3(0.0f, 5.0f, 0.0f));
        const Quat turn = fx->transform().rotation();
        // A quaternion and its negative are the same turn, hence the absolute value. A dot of 1
        // with the identity rules out both the template's 90 degrees (about 0.707) and the
        // robber's 30 (about 0.966). It is read before the first frame, after which the text faces
        // the camera.
        EXPECT_NEAR(std::abs(glm::dot(turn, Quat(1.0f, 0.0f, 0.0f, 0.0f))), 1.0f, 1e-5f);
        EXPECT_EQ(fx->target.get(), robber);
        EXPECT_EQ(Words(*fx)->text, "+100");
        EXPECT_EQ(Words(*fx)->colour, gold);

        Frames(1);
        ExpectNear(fx->transform().position(), start + Vec3(0.0f, 2.0f, 0.0f));
        // Checks following, not just settling: from start (3, 1.5, 40) the robber goes to (4, 1.5,
        // 46), and one frame later the text must be at (4, 3.5, 46).
        robber->transform().SetPosition(start + Vec3(1.0f, 0.0f, 6.0f));
        Frames(1);
        ExpectNear(fx->transform().position(), start + Vec3(1.0f, 2.0f, 6.0f));
        world.Destroy(&fx->gameObject());
        Frames(1);
    }
}

// The expected forward is the text's position minus the eye's, normalised: from (-6, 2, -6) to (0,
// 2, 0) that is (6, 0, 6), giving (d, 0, d). The camera's own rotation never changes here, so the
// facing must come from where the camera is, not from where it looks.
TEST_F(WorldTextTest, TextTurnsItsForwardFromTheCameraThroughItself) {
    struct Case {
        Vec3 eye;
        Vec3 forward; // the text's, for a text at (0, 2, 0)
        Vec3 right;
    };
    const float d = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{10.0f, 2.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}, // off to the right
        {{-4.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}}, // off to the left
        {{-6.0f, 2.0f, -6.0f}, {d, 0.0f, d}, {d, 0.0f, -d}},            // behind and aside
        {{0.0f, 2.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}}, // straight behind
        {{0.0f, 5.0f, -3.0f}, {0.0f, -d, d}, {1.0f, 0.0f, 0.0f}},       // from above
    };
    WorldTextFX* fx = MadFX::ShowWorldText("Whoa", {0.0f, 2.0f, 0.0f});
    ASSERT_NE(fx, nullptr);
    for (const Case& c : cases) {
        cam->transform().SetPosition(c.eye);
        Frames(1);
        ExpectNear(fx->transform().forward(), c.forward);
        ExpectNear(fx->transform().right(), c.right); // level: world up is its up
        EXPECT_GT(fx->transform().up().y, 0.0f);
    }
}

TEST_F(WorldTextTest, TextDestroysItselfAndItsWordsAfterItsLifetimeInScaledTime) {
    struct Case {
        float lifetime, time_scale;
    };
    const Case cases[] = {{5.0f, 1.0f}, {5.0f, 0.5f}, {2.0f, 2.0f}, {1.0f, 0.25f}};
    for (const Case& c : cases) {
        world.time().SetTimeScale(c.time_scale);
        WorldTextFX* fx = WorldTextFX::SpawnText(*robber, "Gone soon", Vec4(1.0f));
        ASSERT_NE(fx, nullptr);
        if (c.lifetime != 5.0f) {
            fx->lifetime = c.lifetime;
        } else {
            EXPECT_FLOAT_EQ(fx->lifetime, 5.0f); // the default
        }
        const engine::Weak<GameObject> text = fx->gameObject().weak();
        // The words' root canvas is the MadFX overlay, so they get a handle of their own instead
        // of being assumed to go with the text. Weak handles can still be asked after the objects
        // are gone, when fx no longer can.
        const engine::Weak<GameObject> words = Words(*fx)->gameObject().weak();
        // Lifetime counts scaled time, so 5 at half speed takes 10 real seconds and 2 at double
        // speed takes 1. The checks fall 0.1 real seconds before and after that moment.
        const float real_seconds = c.lifetime / c.time_scale;
        Seconds(real_seconds - 0.1f);
        EXPECT_TRUE(text) << c.lifetime << " at x" << c.time_scale;
        EXPECT_TRUE(words);
        Seconds(0.2f);
        EXPECT_FALSE(text) << c.lifetime << " at x" << c.time_scale;
        EXPECT_FALSE(words);
    }
}

TEST_F(WorldTextTest, ShownTextKeepsTheTemplateTurnAndStaysWhereItWasPut) {
    const Vec3 spot{4.0f, 1.0f, 30.0f};
    WorldTextFX* fx = MadFX::ShowWorldText("Busted!", spot);
    ASSERT_NE(fx, nullptr);
    // Unlike SpawnText, which starts from no rotation, this path keeps the template's; it too is
    // read before a frame turns the text.
    EXPECT_NEAR(std::abs(glm::dot(fx->transform().rotation(), TemplateTurn())), 1.0f, 1e-5f);
    EXPECT_FALSE(fx->target);
    EXPECT_EQ(Words(*fx)->text, "Busted!");
    robber->transform().SetPosition({0.0f, 0.0f, 5.0f}); // nothing to follow
    // Two seconds stay well inside the default lifetime of 5, so fx is still valid below.
    Seconds(2.0f);
    ExpectNear(fx->transform().position(), spot);
}

TEST_F(WorldTextTest, TextWhoseTargetIsDestroyedStaysWhereItWas) {
    WorldTextFX* fx = WorldTextFX::SpawnText(*robber, "Caught", Vec4(1.0f));
    ASSERT_NE(fx, nullptr);
    robber->transform().SetPosition({2.0f, 0.0f, 5.0f});
    Frames(1);
    world.Destroy(robber);
    Frames(1);
    EXPECT_FALSE(fx->target);
    Seconds(1.0f);
    // The robber's last place was (2, 0, 5), so the text keeps the spot 2 above it.
    ExpectNear(fx->transform().position(), {2.0f, 2.0f, 5.0f});
    EXPECT_EQ(Words(*fx)->text, "Caught");
}

TEST_F(WorldTextTest, WordsFollowTheCameraPictureOfTheTextAndHideBehindIt) {
    WorldTextFX* fx = WorldTextFX::SpawnText(*robber, "Stop!", Vec4(1.0f));
    ASSERT_NE(fx, nullptr);
    engine::Text* words = Words(*fx);
    EXPECT_EQ(engine::Canvas::RootOf(words->gameObject()), mad->overlay);
    EXPECT_FALSE(words->enabled()); // not placed yet

    const Vec3 targets[] = {{0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 8.0f}, {-4.0f, 1.0f, 2.0f}};
    for (const Vec3& t : targets) {
        robber->transform().SetPosition(t);
        Frames(1);
        const Vec3 seen = cam->WorldToScreenPoint(t + Vec3(0.0f, 2.0f, 0.0f));
        EXPECT_TRUE(words->enabled());
        EXPECT_NEAR(ShownAt(*fx).x, seen.x, 0.01f);
        EXPECT_NEAR(ShownAt(*fx).y, seen.y, 0.01f);
    }
    // The text straight ahead of the camera is at the middle of the screen.
    robber->transform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(ShownAt(*fx).x, 540.0f, 0.01f);
    EXPECT_NEAR(ShownAt(*fx).y, 960.0f, 0.01f);

    // The camera passes the text, which is then behind it, and drops back.
    struct Case {
        Vec3 eye;
        bool shown;
    };
    // With the text at (0, 2, 0) and the camera looking along +z, these eyes put it at depths -5,
    // 0 and 1. Depth 0 counts as hidden, and the last case shows that hiding is undone once the
    // text is in front again.
    const Case passes[] = {
        {{0.0f, 2.0f, 5.0f}, false}, {{0.0f, 2.0f, 0.0f}, false}, {{0.0f, 2.0f, -1.0f}, true}};
    for (const Case& c : passes) {
        cam->transform().SetPosition(c.eye);
        Frames(1);
        EXPECT_EQ(words->enabled(), c.shown) << c.eye.z;
    }
}

TEST_F(WorldTextTest, WithoutAMadFXNoTextIsMade) {
    // The robber stays alive, so the null from SpawnText can only come from the lost MadFX.
    world.Destroy(&mad->gameObject());
    Frames(1);
    EXPECT_EQ(MadFX::Get(), nullptr);
    EXPECT_EQ(WorldTextFX::SpawnText(*robber, "Lost", Vec4(1.0f)), nullptr);
    EXPECT_EQ(MadFX::ShowWorldText("Lost", Vec3(0.0f)), nullptr);
}

} // namespace
