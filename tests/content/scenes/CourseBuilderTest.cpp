#include "content/scenes/CourseBuilder.h"
#include "content/opponents/BullTemplates.h"
#include "content/scenes/RunEnvironment.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/ModelData.h"
#include "game/data/StreetProp.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using content::CourseBuilder;
using content::RunEnvironment;

struct PropPart {
    std::string model;
    engine::Vec3 at;
    float half_width; // how far it reaches across the course from `at`
};

std::vector<PropPart> PropsOf(const engine::World& world) {
    std::vector<PropPart> out;
    for (const auto& object : world.objects()) {
        if (!object->CompareTag(CourseBuilder::kPropTag)) {
            continue;
        }
        const auto* shape = object->GetComponent<engine::ShapeRenderer>();
        EXPECT_NE(shape, nullptr) << object->name();
        EXPECT_EQ(object->GetComponent<engine::Collider>(), nullptr)
            << object->name() << ": props are only looked at, nothing runs into them";
        if (!shape) {
            continue;
        }
        const engine::Vec3 size = glm::abs(shape->size * object->transform().lossyScale());
        // A turned part may lie any way: its whole diagonal bounds it.
        const bool turned = object->transform().rotation() != engine::Quat(1.0f, 0.0f, 0.0f, 0.0f);
        out.push_back({object->name(), object->transform().position(),
                       turned ? glm::length(size) / 2.0f : size.x / 2.0f});
    }
    return out;
}

// Every street stands props of its own along its road, and none of any part
// reaches over the kerb onto the road, where the hero, the cars and the bull
// go; nor does any stand off the course's ends.
TEST(CourseBuilderTest, EachStreetStandsPropsOfItsOwnOffTheRoad) {
    test::FreshGame fresh;
    std::map<std::string, std::set<std::string>> models_of;
    std::map<std::string, int> streets_using;
    for (const RunEnvironment* street : RunEnvironment::All()) {
        SCOPED_TRACE(street->scene);
        engine::World world;
        CourseBuilder::Build(world, *street, 12345u);
        const auto props = PropsOf(world);
        EXPECT_GE(props.size(), 40u) << "a run's length of road should pass a good many";
        for (const PropPart& p : props) {
            models_of[street->scene].insert(p.model);
            EXPECT_GE(std::abs(p.at.x) - p.half_width,
                      CourseBuilder::kRoadHalfWidth + CourseBuilder::kKerbWidth - 1e-3f)
                << p.model << " at x " << p.at.x;
            EXPECT_LE(p.at.z, CourseBuilder::kBehind + 1e-3f) << p.model;
            EXPECT_GE(p.at.z, -CourseBuilder::kAhead - 1e-3f) << p.model;
        }
        for (const std::string& m : models_of[street->scene]) {
            ++streets_using[m];
        }
    }
    for (const auto& [scene, models] : models_of) {
        int own = 0;
        for (const std::string& m : models) {
            own += streets_using[m] == 1 ? 1 : 0;
        }
        EXPECT_GE(own, 3) << scene << " has too few props no other street has";
    }
    EXPECT_GE(models_of.size(), 5u);
}

// Where the props stand follows the key the run gives, and only it: the same
// key builds the same course, another key another one.
TEST(CourseBuilderTest, ThePropsFollowTheKey) {
    test::FreshGame fresh;
    const RunEnvironment* street = RunEnvironment::Find("Run_Forest");
    ASSERT_NE(street, nullptr);
    const auto layout = [&](uint32_t key) {
        engine::World world;
        CourseBuilder::Build(world, *street, key);
        std::vector<std::pair<std::string, engine::Vec3>> out;
        for (const PropPart& p : PropsOf(world)) {
            out.emplace_back(p.model, p.at);
        }
        return out;
    };
    const auto first = layout(7u);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(layout(7u), first);
    EXPECT_NE(layout(8u), first);
}

// A row's side, distance and chance reach the course: a row kept to the left
// stands nothing on the right, and a model too wide for its distance is
// pushed out until it clears the kerb rather than standing on the road.
TEST(CourseBuilderTest, ARowKeepsToItsSideAndAWideModelIsPushedOffTheKerb) {
    test::FreshGame fresh;
    const RunEnvironment* city = RunEnvironment::Find("Run_City");
    ASSERT_NE(city, nullptr);
    RunEnvironment street = *city;
    street.dressing = RunEnvironment::Dressing::None;
    game::StreetProp row = street.props.front();
    row.side = game::StreetProp::Side::Left;
    row.distance_min = row.distance_max = game::StreetProp::kNearest;
    row.scale_min = row.scale_max = 3.0f; // the lamp's arm three times as long
    row.chance = 1.0f;
    street.props = {row};
    engine::World world;
    CourseBuilder::Build(world, street, 1u);
    const auto props = PropsOf(world);
    ASSERT_FALSE(props.empty());
    for (const PropPart& p : props) {
        EXPECT_LT(p.at.x, 0.0f) << p.model;
        EXPECT_GE(-p.at.x - p.half_width,
                  CourseBuilder::kRoadHalfWidth + CourseBuilder::kKerbWidth - 1e-3f);
    }
    // Every place has one: a row the length of the course.
    const size_t places =
        static_cast<size_t>((CourseBuilder::kBehind + CourseBuilder::kAhead) / row.spacing);
    EXPECT_GE(props.size(), places * row.models.front()->parts.size());
}

// A street's file asking for more props than a course can take (a slip of
// a spacing) stands as many as it can and the scene still starts.
TEST(CourseBuilderTest, RowsPastTheMostACourseTakesStandNothing) {
    test::FreshGame fresh;
    const RunEnvironment* city = RunEnvironment::Find("Run_City");
    ASSERT_NE(city, nullptr);
    RunEnvironment street = *city;
    street.dressing = RunEnvironment::Dressing::None;
    game::StreetProp row = street.props.front();
    row.spacing = game::StreetProp::kMinSpacing;
    row.stagger = 0.0f;
    row.chance = 1.0f;
    row.distance_min = game::StreetProp::kNearest;
    row.distance_max = game::StreetProp::kFarthest;
    street.props.assign(12, row);
    engine::World world;
    CourseBuilder::Build(world, street, 3u);
    const size_t parts = PropsOf(world).size();
    EXPECT_LE(parts, CourseBuilder::kMaxPropParts);
    EXPECT_GT(parts, CourseBuilder::kMaxPropParts * 9 / 10) << "it stands all it can";
}

// The bull waits by the road ahead until it is let loose: a row that would
// stand a prop at every step of that verge leaves its spot clear.
TEST(CourseBuilderTest, NothingStandsWhereTheBullWaits) {
    test::FreshGame fresh;
    const RunEnvironment* city = RunEnvironment::Find("Run_City");
    ASSERT_NE(city, nullptr);
    RunEnvironment street = *city;
    street.dressing = RunEnvironment::Dressing::None;
    game::StreetProp row;
    row.model_names = {"fire_hydrant"};
    row.models = {game::ModelData::Get("fire_hydrant")};
    ASSERT_NE(row.models[0], nullptr);
    row.spacing = 1.0f;
    row.stagger = 0.0f;
    row.side = game::StreetProp::Side::Right;
    row.distance_min = row.distance_max = content::BullTemplates::kRoadsideX;
    street.props = {row};
    engine::World world;
    CourseBuilder::Build(world, street, 5u);
    const engine::Vec3 bull(content::BullTemplates::kRoadsideX, 0.0f,
                            -content::BullTemplates::kAhead);
    size_t near = 0;
    for (const PropPart& p : PropsOf(world)) {
        const float from_bull = glm::length(engine::Vec3(p.at.x, 0.0f, p.at.z) - bull);
        EXPECT_GE(from_bull, CourseBuilder::kBullRoom - 1e-3f) << p.model << " at z " << p.at.z;
        near += from_bull < 2.0f * CourseBuilder::kBullRoom;
    }
    EXPECT_GT(near, 0u) << "the row stands right up to the bull's spot";
}

} // namespace
} // namespace game::testing
