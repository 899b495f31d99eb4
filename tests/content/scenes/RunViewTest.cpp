#include "content/ContentRegistry.h"
#include "content/opponents/BodyguardTemplates.h"
#include "content/opponents/PoliceTemplates.h"
#include "content/scenes/RunEnvironment.h"
#include "content/templates/AbilityTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ShapeRenderer.h"
#include "game/abilities/TargetCross.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/CameraAngle.h"
#include "game/data/LevelData.h"
#include "game/opponents/BodyGuard.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kScreen{540.0f, 960.0f};

// Where an object's shapes fall on the screen: the box round the corners of
// each shape's extents, in pixels from the bottom-left corner. A sphere or a
// cylinder counts as its box, so the rectangle is never smaller than what shows.
struct ScreenRect {
    Vec2 lo{1e9f};
    Vec2 hi{-1e9f};

    bool empty() const { return lo.x > hi.x; }
    bool Overlaps(const ScreenRect& o) const {
        return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
    }
    Vec2 size() const { return hi - lo; }
};

ScreenRect OnScreen(const GameObject& object, const engine::Camera& camera) {
    std::vector<engine::ShapeRenderer*> shapes;
    object.GetComponentsInChildren(shapes);
    ScreenRect r;
    for (const engine::ShapeRenderer* s : shapes) {
        if (!s->visible || s->colour.a <= 0.0f) {
            continue;
        }
        const engine::Mat4 m =
            glm::translate(s->gameObject().transform().localToWorld(), s->offset);
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                              (i & 4) ? 0.5f : -0.5f);
            const Vec3 p =
                camera.WorldToScreenPoint(Vec3(m * engine::Vec4(corner * s->size, 1.0f)), kScreen);
            if (p.z <= 0.0f) {
                continue; // behind the camera
            }
            r.lo = glm::min(r.lo, Vec2(p));
            r.hi = glm::max(r.hi, Vec2(p));
        }
    }
    return r;
}

// Where a box of the world falls on the screen.
ScreenRect BoxOnScreen(const Vec3& centre, const Vec3& half, const engine::Camera& camera) {
    ScreenRect r;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                          (i & 4) ? half.z : -half.z);
        const Vec3 p = camera.WorldToScreenPoint(centre + corner, kScreen);
        if (p.z > 0.0f) {
            r.lo = glm::min(r.lo, Vec2(p));
            r.hi = glm::max(r.hi, Vec2(p));
        }
    }
    return r;
}

// The city street framed as `camera` frames it, dynamite ready, with nobody
// spawning: the test puts its own officers, cars and guards in it.
class RunView {
public:
    explicit RunView(CameraAngle camera) : in(world) {
        level.level_id = "view";
        level.scene = "Run_City";
        level.special_level = true;
        level.camera_type = camera;
        level.win_distance = 1000.0f;
        level.run_spawn_speed = level.run_spawn_speed_inc = 0.0f;
        level.car_on = level.helicopter_on = false;
        level.loot_cash_spawn_speed = level.loot_zorbel_spawn_speed = 0.0f;
        level.bubble_spawn_speed = 0.0f;
        level.toro_appear_percent = 0.0f;
        level.level_abilities = {AssetStore::Find<AbilityData>("tnt")};
        content::RegisterAll(world);
        in.SetScreenSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
        TheLevel::level_to_load = &level;
        world.LoadScene("Run_City");
        in.Seconds(5.0f); // the camera settles and the dynamite is ready
    }

    PlayerCharacter& hero() const { return *PlayerCharacter::Get(); }
    const engine::Camera& camera() const { return *TheCamera::GetCurrentCamera(); }
    GameObject* Put(const char* name, const Vec3& from_hero) {
        return world.Instantiate(name, hero().transform().position() + from_hero);
    }

    test::FreshGame fresh;
    LevelData level;
    engine::World world;
    engine::ScriptedInput in;
};

// The marker points down at the enemy a throw would go for from just over his
// head as the camera sees him: it never covers him, and it stays close enough
// over him that it is plainly his, whatever the enemy and the camera angle.
TEST(RunViewTest, TheTargetMarkerPointsAtItsEnemyFromJustAboveWithoutCoveringHim) {
    struct Target {
        const char* name;
        Vec3 from_hero;
    };
    const Target targets[] = {
        {content::PoliceTemplates::kRunner, {0.0f, 0.0f, 5.0f}},
        {content::PoliceTemplates::kRunner, {-2.5f, 0.0f, 11.0f}},
        {content::PoliceTemplates::kRunnerHeavy, {1.5f, 0.0f, 18.0f}},
        {content::PoliceTemplates::kCar, {-2.0f, 0.0f, 10.0f}},
        {content::PoliceTemplates::kTruck, {2.0f, 0.0f, 15.0f}},
    };
    for (const CameraAngle angle : {CameraAngle::Front, CameraAngle::TopDown2, CameraAngle::Side}) {
        RunView view(angle);
        TheGame::Get()->paused = true; // the enemies hold still where they are put
        ASSERT_TRUE(view.hero().HasThrowReady());
        for (const Target& t : targets) {
            SCOPED_TRACE(::testing::Message()
                         << "camera " << static_cast<int>(angle) << ", " << t.name << " at "
                         << t.from_hero.x << "," << t.from_hero.z);
            GameObject* enemy = view.Put(t.name, t.from_hero);
            view.in.Seconds(2.0f);
            const TargetCross* marker = TargetCross::Get();
            ASSERT_EQ(marker->GetTarget(), enemy);
            ASSERT_NEAR(marker->render->colour.a, 1.0f, 1e-4f);

            const ScreenRect him = OnScreen(*enemy, view.camera());
            const ScreenRect mark = OnScreen(marker->gameObject(), view.camera());
            ASSERT_FALSE(him.empty());
            ASSERT_FALSE(mark.empty());
            EXPECT_FALSE(mark.Overlaps(him))
                << "mark " << mark.lo.x << "," << mark.lo.y << " to " << mark.hi.x << ","
                << mark.hi.y << "; enemy " << him.lo.x << "," << him.lo.y << " to " << him.hi.x
                << "," << him.hi.y;
            EXPECT_GE(mark.lo.y, him.hi.y) << "over him, not beside or under";
            EXPECT_LT(mark.lo.y - him.hi.y, 0.05f * kScreen.y) << "close over him";
            const float centre = (mark.lo.x + mark.hi.x) / 2.0f;
            EXPECT_GT(centre, him.lo.x);
            EXPECT_LT(centre, him.hi.x);
            EXPECT_GT(mark.size().x, 0.025f * kScreen.x) << "big enough to read";
            EXPECT_TRUE(mark.lo.x >= 0.0f && mark.hi.x <= kScreen.x && mark.hi.y <= kScreen.y)
                << "on the screen";
            view.world.Destroy(enemy);
            view.in.Frames(1);
        }
    }
}

// Readable over every street: against each of its road, verges, ground and
// sky at least one of the marker's two colours stands out (a contrast of 3 to
// 1, as for large text), and the two stand out from each other, so its shape
// shows whichever of them meets the background.
TEST(RunViewTest, TheTargetMarkerStandsOutFromEveryStreet) {
    // Relative luminance of a 0-255 display colour.
    const auto luminance = [](const std::array<int, 3>& c) {
        const auto lin = [](int v) {
            const float s = static_cast<float>(v) / 255.0f;
            return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * lin(c[0]) + 0.7152f * lin(c[1]) + 0.0722f * lin(c[2]);
    };
    const auto contrast = [&](const std::array<int, 3>& a, const std::array<int, 3>& b) {
        const float la = luminance(a);
        const float lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    const auto& fill = content::AbilityTemplates::kTargetFill;
    const auto& edge = content::AbilityTemplates::kTargetEdge;
    EXPECT_GE(contrast(fill, edge), 3.0f);
    for (const content::RunEnvironment* street : content::RunEnvironment::All()) {
        const content::RunEnvironment& env = *street;
        for (const auto& [what, colour] :
             {std::pair{"sky", env.sky}, std::pair{"ground", env.ground},
              std::pair{"verge", env.verge}, std::pair{"road", env.road}}) {
            SCOPED_TRACE(::testing::Message() << env.scene << " " << what);
            EXPECT_GE(std::max(contrast(fill, colour), contrast(edge, colour)), 3.0f);
        }
    }
}

// The guards a bubble lets loose escort the hero at his side, in view, but
// keep out of the middle of the picture: the hero and the officers running
// up the road behind him, where the player looks to aim, stay in sight.
TEST(RunViewTest, EscortingGuardsKeepOutOfTheViewOfTheHeroAndTheRoadBehindHim) {
    for (const CameraAngle angle :
         {CameraAngle::Front, CameraAngle::Front2, CameraAngle::Front3, CameraAngle::TopDown,
          CameraAngle::TopDown2, CameraAngle::Side, CameraAngle::Behind}) {
        for (const float released : {-4.0f, 6.0f}) { // ahead of the hero, toward the camera; behind
            SCOPED_TRACE(::testing::Message()
                         << "camera " << static_cast<int>(angle) << ", released at " << released);
            RunView view(angle);
            GameObject* group =
                view.Put(content::BodyguardTemplates::kGroup, {0.0f, 0.0f, released});
            view.in.Seconds(3.0f);
            std::vector<game::BodyGuard*> guards;
            group->GetComponentsInChildren(guards);
            ASSERT_FALSE(guards.empty());
            const Vec3 hero = view.hero().transform().position();
            const ScreenRect him = OnScreen(view.hero().gameObject(), view.camera());
            // Officers running straight up behind him, and across the road
            // further back, as the player sees them coming.
            std::vector<ScreenRect> chasers;
            for (const float back : {3.0f, 6.0f, 10.0f, 15.0f, 20.0f}) {
                for (const float side : {-1.0f, 0.0f, 1.0f}) {
                    if (side == 0.0f || back >= 10.0f) {
                        chasers.push_back(BoxOnScreen(hero + Vec3(side, 1.05f, back),
                                                      Vec3(0.4f, 1.05f, 0.3f), view.camera()));
                    }
                }
            }
            for (const game::BodyGuard* guard : guards) {
                const ScreenRect r = OnScreen(guard->gameObject(), view.camera());
                ASSERT_FALSE(r.empty());
                const Vec2 size = glm::min(r.hi, kScreen) - glm::max(r.lo, Vec2(0.0f));
                const float centre = (r.lo.x + r.hi.x) / 2.0f;
                EXPECT_TRUE(centre > 0.0f && centre < kScreen.x) << "he is seen escorting";
                EXPECT_FALSE(r.Overlaps(him)) << "the hero stays in sight";
                for (const ScreenRect& c : chasers) {
                    EXPECT_FALSE(r.Overlaps(c)) << "the road behind the hero stays in sight";
                }
                EXPECT_LT(size.x * size.y, 0.05f * kScreen.x * kScreen.y)
                    << "a figure in the picture, not a wall across it";
            }
        }
    }
}

} // namespace
} // namespace game::testing
