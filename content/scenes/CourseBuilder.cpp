#include "content/scenes/CourseBuilder.h"

#include "content/opponents/BullTemplates.h"
#include "content/scenes/RunEnvironment.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/FigureParts.h"
#include "content/templates/ModelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "game/data/ModelData.h"
#include "game/data/StreetProp.h"
#include "game/fx/PuddleSplash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace content {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = FigureParts::Shape;
using Rgb = RunEnvironment::Rgb;

static_assert(game::StreetProp::kNearest >=
                  CourseBuilder::kRoadHalfWidth + CourseBuilder::kKerbWidth,
              "a prop may not stand on the kerb");

namespace {

// The same course every time: sizes and choices come from the slot's index,
// not from the game's random numbers, so runs stay reproducible.
uint32_t Mix(uint32_t x) {
    // The shifts and the odd multipliers can each be undone, so two different inputs never give
    // the same hash. Zero maps to zero, which makes the very first building the smallest: 6 high
    // and 8 deep.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

Vec4 Colour(const Rgb& c) {
    return FigureParts::Colour(c[0], c[1], c[2]);
}

// A value in [lo, hi) drawn from bits of a slot's hash.
float Pick(uint32_t h, int shift, float lo, float hi) {
    // Takes eight bits and divides by 256, not 255, so hi is never reached: with lo 0.8 and hi
    // 2.2, a byte of 128 gives 1.5. Shifts of 0, 8, 16 and 24 read separate bytes, which keeps the
    // values of one slot independent.
    return lo + (hi - lo) * static_cast<float>((h >> shift) & 0xff) / 256.0f;
}

// Walks the course in slots of `step` along z, on both sides, handing each
// slot its side (-1 or +1), its far end and a hash of its own.
template <typename F> void ForEachSlot(float step, uint32_t salt, F&& f) {
    // The salt starts each walk at its own stretch of the counter, 7919 apart. Give a new walk a
    // salt not yet used (0 to 7 are taken), or it will repeat another walk's pattern.
    uint32_t slot = salt * 7919U;
    // The step must be above zero, or the loop would never end.
    for (float z = CourseBuilder::kBehind; z > -CourseBuilder::kAhead; z -= step) {
        for (int side = -1; side <= 1; side += 2) {
            f(side, z, Mix(slot++));
        }
    }
}

struct Dresser {
    World& world;
    GameObject* course;
    const RunEnvironment& env;

    // Chooses among count entries starting at first. A count of 1 always gives the entry first, so
    // Palette(0, 0, 4, 1) is the fifth colour whatever the hash. What an entry means depends on
    // the dressing: entry 3 is cactus green for Mesas but boulder grey for Pines.
    Vec4 Palette(uint32_t h, int shift, size_t first = 0, size_t count = 5) const {
        return Colour(env.palette[first + (h >> shift) % count]);
    }

    GameObject* Add(const char* name, Shape shape, const Vec4& colour, const Vec3& size,
                    const Vec3& at) const {
        return FigureParts::Add(world, course, name, shape, colour, size, at);
    }

    void Buildings() const {
        const float edge = CourseBuilder::kPavementHalfWidth + 1.0f;
        ForEachSlot(CourseBuilder::kBlockLength, 0, [&](int side, float z, uint32_t h) {
            const float height = 6.0f + static_cast<float>(h % 14);
            const float depth = 8.0f + static_cast<float>((h >> 8) % 6);
            const float length = CourseBuilder::kBlockLength - 1.0f;
            const float mid_z = z - CourseBuilder::kBlockLength / 2.0f;
            const Vec4 wall = Palette(h, 16);
            Add("Building", Shape::Box, wall, {depth, height, length},
                {side * (edge + depth / 2.0f), height / 2.0f, mid_z});
            // The street face: a band of windows a floor, a door, and a roof
            // ledge a shade darker than the wall, so a block reads as a
            // building and not a crate. A band per floor rather than a pane
            // each keeps the street to a few parts a block.
            const float face = side * (edge - 0.04f);
            const Vec4 glass = (h >> 5) % 3 == 0 ? Colour({250, 215, 130}) : Colour({70, 100, 135});
            for (float y = 3.2f; y + 1.0f < height - 0.6f; y += 3.0f) {
                Add("Windows", Shape::Box, glass, {0.1f, 1.3f, length - 2.4f}, {face, y, mid_z});
            }
            Add("Door", Shape::Box, Colour({70, 50, 38}), {0.1f, 2.2f, 1.5f},
                {face, 1.1f, mid_z + static_cast<float>((h >> 3) % 5) - 2.0f});
            Add("Awning", Shape::Box, Colour({200, 60, 50}), {0.9f, 0.15f, 2.2f},
                {side * (edge - 0.45f), 2.45f, mid_z + static_cast<float>((h >> 3) % 5) - 2.0f});
            Add("Roof", Shape::Box, wall * Vec4(0.7f, 0.7f, 0.7f, 1.0f),
                {depth + 0.4f, 0.5f, length + 0.2f},
                {side * (edge + depth / 2.0f), height + 0.25f, mid_z});
        });
    }

    // Palette: three rock reds for the buttes; the cacti and boulders nearer
    // the road are the street's props.
    void Mesas() const {
        // Buttes stand well back, flat-topped, in two tiers.
        ForEachSlot(36.0f, 2, [&](int side, float z, uint32_t h) {
            const float x = side * Pick(h, 0, 26.0f, 70.0f);
            const float w = Pick(h, 8, 10.0f, 22.0f);
            const float tall = Pick(h, 16, 8.0f, 26.0f);
            const Vec4 rock = Palette(h, 24, 0, 3);
            Add("Butte", Shape::Box, rock, {w, tall, w * 1.3f}, {x, tall / 2.0f, z});
            Add("ButteTop", Shape::Box, Palette(h, 4, 0, 3), {w * 0.6f, tall * 0.35f, w * 0.8f},
                {x, tall + tall * 0.175f, z});
        });
    }

    // Palette: four container colours, the crane blue. Containers on the left,
    // the quay's edge, water and a ship or two on the right.
    void Containers() const {
        const float edge = CourseBuilder::kPavementHalfWidth + 2.0f;
        ForEachSlot(13.0f, 3, [&](int side, float z, uint32_t h) {
            if (side > 0) {
                return;
            }
            for (int row = 0; row < 2; ++row) {
                const uint32_t r = Mix(h + static_cast<uint32_t>(row));
                const int high = 1 + static_cast<int>(r % 3);
                for (int level = 0; level < high; ++level) {
                    Add("Container", Shape::Box, Palette(r, 8 + level * 3, 0, 4),
                        {2.5f, 2.6f, 12.0f},
                        {-(edge + 1.3f + row * 2.8f), 1.3f + level * 2.62f, z - 6.5f});
                }
            }
            if (h % 5 == 0) {
                // A gantry crane straddling the stacks.
                const Vec4 blue = Palette(0, 0, 4, 1);
                const float x = -(edge + 2.7f);
                for (int leg = -1; leg <= 1; leg += 2) {
                    Add("CraneLeg", Shape::Box, blue, {0.7f, 16.0f, 0.7f},
                        {x + leg * 4.0f, 8.0f, z - 6.5f});
                }
                Add("CraneBeam", Shape::Box, blue, {22.0f, 1.2f, 1.2f},
                    {x + 3.0f, 16.0f, z - 6.5f});
            }
        });
        const float quay = CourseBuilder::kPavementHalfWidth + 4.0f;
        const float length = CourseBuilder::kBehind + CourseBuilder::kAhead;
        const float centre_z = (CourseBuilder::kBehind - CourseBuilder::kAhead) / 2.0f;
        Add("QuayEdge", Shape::Box, Colour(env.kerb), {0.5f, 0.3f, length},
            {quay, 0.15f, centre_z});
        Add("Water", Shape::Box, FigureParts::Colour(40, 96, 140), {400.0f, 0.1f, length},
            {quay + 200.5f, 0.0f, centre_z});
        // Rain pools on the quay's worn road: the hero and the cars splash
        // through them, so the water is not only scenery across the edge.
        ForEachSlot(14.0f, 7, [&](int side, float z, uint32_t h) {
            if (h % 2 != 0 || z > -10.0f) {
                return; // none under the hero's first steps
            }
            // Most lie where a runner keeping to the middle, or a car in its lane, goes.
            const float x = side * Pick(h, 0, 0.0f, CourseBuilder::kLaneOffset + 0.5f);
            const float half_width = Pick(h, 8, 0.8f, 1.4f);
            const float half_length = Pick(h, 16, 1.0f, 1.8f);
            GameObject* pool =
                Add("Puddle", Shape::Cylinder, FigureParts::Colour(70, 110, 140, 0.85f),
                    {half_width * 2.0f, 0.02f, half_length * 2.0f}, {x, 0.03f, z});
            auto* splash = pool->AddComponent<game::PuddleSplash>();
            splash->splash = EffectTemplates::kWaterSplash;
            splash->half_width = half_width;
            splash->half_length = half_length;
        });
        ForEachSlot(90.0f, 5, [&](int side, float z, uint32_t h) {
            if (side > 0) {
                const float x = Pick(h, 0, 40.0f, 90.0f);
                Add("Hull", Shape::Box, Palette(h, 8, 0, 4), {9.0f, 4.0f, 40.0f}, {x, 1.5f, z});
                Add("Bridge", Shape::Box, FigureParts::Colour(235, 235, 230), {7.0f, 5.0f, 6.0f},
                    {x, 6.0f, z + 14.0f});
            }
        });
    }

    // Palette: three pine greens, one unused, the mountain blue. The pines
    // of a street's props look the same and may change without code.
    void Pines() const {
        const Vec4 trunk = FigureParts::Colour(96, 64, 40);
        const Vec4 snow = FigureParts::Colour(250, 252, 255);
        const float edge = CourseBuilder::kPavementHalfWidth + 2.0f;
        ForEachSlot(9.0f, 6, [&](int side, float z, uint32_t h) {
            const float x = side * (edge + Pick(h, 0, 0.0f, 20.0f));
            const float tall = Pick(h, 8, 5.0f, 10.0f);
            const float wide = tall * 0.45f;
            const Vec4 green = Palette(h, 16, 0, 3);
            Add("Trunk", Shape::Cylinder, trunk, {0.5f, tall * 0.3f, 0.5f}, {x, tall * 0.15f, z});
            Add("Boughs", Shape::Box, green, {wide, tall * 0.4f, wide}, {x, tall * 0.45f, z});
            // The crown catches more sun than the boughs: a lighter green on top
            // gives each pine a second tone without another part.
            Add("Crown", Shape::Box, glm::min(green * Vec4(1.5f, 1.35f, 1.4f, 1.0f), Vec4(1.0f)),
                {wide * 0.55f, tall * 0.35f, wide * 0.55f}, {x, tall * 0.8f, z});
            if (env.snow) {
                Add("SnowCap", Shape::Box, snow, {wide * 0.6f, 0.25f, wide * 0.6f},
                    {x, tall * 0.975f + 0.12f, z});
            }
        });
        Mountains();
    }

    // Palette: four unused, the mountain blue. Boxes turned on their edge make
    // peaks against the sky.
    void Mountains() const {
        const Vec4 snow = FigureParts::Colour(250, 252, 255);
        ForEachSlot(60.0f, 7, [&](int side, float z, uint32_t h) {
            const float size = Pick(h, 0, 50.0f, 100.0f);
            const Vec3 at{side * (size * 0.5f + Pick(h, 8, 30.0f, 60.0f)), 0.0f, z};
            GameObject* peak =
                Add("Mountain", Shape::Box, Palette(0, 0, 4, 1), {size, size, size}, at);
            peak->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            if (env.snow) {
                GameObject* cap =
                    Add("MountainSnow", Shape::Box, snow, {size * 0.3f, size * 0.3f, size * 1.01f},
                        at + Vec3(0.0f, size * 0.707f - size * 0.2121f, 0.0f));
                cap->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            }
        });
    }
};

// A value in [0, 1) from the top bits of a hash.
float Unit(uint32_t h) {
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Stands each row of the street's props along the road. Rows go in their
// order and a place keeps clear of the props already standing on its side,
// so an earlier row wins where two would meet.
class PropPlacer {
public:
    PropPlacer(World& world, GameObject* course, uint32_t key)
        : world_(world), course_(course), key_(key) {}

    void Row(const game::StreetProp& row, uint32_t index) {
        using Side = game::StreetProp::Side;
        uint32_t slot = Mix(key_ ^ Mix(index * 0x9e3779b9U + 1U));
        for (int side = -1; side <= 1; side += 2) {
            if ((row.side == Side::Left && side > 0) || (row.side == Side::Right && side < 0)) {
                continue;
            }
            // Each side's row starts somewhere along its first gap, so rows
            // of one spacing do not line up across the road or with each other.
            const float start = CourseBuilder::kBehind - row.spacing * Unit(Mix(slot++));
            for (float z = start; z > -CourseBuilder::kAhead; z -= row.spacing) {
                const uint32_t h = Mix(slot++);
                const uint32_t g = Mix(slot++);
                Place(row, side, z, h, g, Mix(slot++));
            }
        }
    }

    // Keeps props off a spot of the verge that something of the run's own
    // stands on.
    void KeepClear(float x, float z, float reach) {
        const Footprint spot{x, z, reach};
        Stretches& taken = x < 0.0f ? left_ : right_;
        const auto [first, last] = Span(spot);
        for (size_t i = first; i <= last; ++i) {
            taken[i].push_back(spot);
        }
    }

private:
    struct Footprint {
        float x, z, reach;
    };
    // Props already standing on one side, by stretches of the course, so a
    // new one is checked only against those near it.
    static constexpr float kStretch = 8.0f;
    static constexpr size_t kStretches =
        static_cast<size_t>((CourseBuilder::kBehind + CourseBuilder::kAhead) / kStretch) + 1;
    using Stretches = std::array<std::vector<Footprint>, kStretches>;

    static std::pair<size_t, size_t> Span(const Footprint& f) {
        const auto at = [](float z) {
            const float i = std::floor((z + CourseBuilder::kAhead) / kStretch);
            return static_cast<size_t>(std::clamp(i, 0.0f, static_cast<float>(kStretches - 1)));
        };
        return {at(f.z - f.reach), at(f.z + f.reach)};
    }

    void Place(const game::StreetProp& row, int side, float z, uint32_t h, uint32_t g, uint32_t k) {
        if (Unit(h) >= row.chance) {
            return;
        }
        const size_t which = (g >> 4) % row.models.size();
        const game::ModelData& model = *row.models[which];
        const size_t parts = model.AllParts().size();
        if (parts_ + parts > CourseBuilder::kMaxPropParts) {
            if (!full_) {
                engine::Services::Log().Write("Course: the street's props reach " +
                                              std::to_string(CourseBuilder::kMaxPropParts) +
                                              " parts; the rest of its rows stand nothing");
            }
            full_ = true;
            return;
        }
        const float scale = row.scale_min + (row.scale_max - row.scale_min) * Unit(g);
        const float reach = model.Reach() * scale;
        // However wide the model, its footprint stays off the kerb.
        const float distance =
            std::max(row.distance_min + (row.distance_max - row.distance_min) * Unit(k),
                     game::StreetProp::kNearest + reach);
        // Kept on the course, its whole footprint when the course is long
        // enough for it.
        const float at_z =
            std::min(std::max(z - row.spacing * row.stagger * (2.0f * Unit(h * 0x2545f491U) - 1.0f),
                              -CourseBuilder::kAhead + reach),
                     CourseBuilder::kBehind - reach);
        const Footprint here{side * distance, at_z, reach};
        Stretches& taken = side < 0 ? left_ : right_;
        const auto [first, last] = Span(here);
        for (size_t i = first; i <= last; ++i) {
            for (const Footprint& f : taken[i]) {
                const float room = f.reach + here.reach;
                if (std::abs(f.x - here.x) < room && std::abs(f.z - here.z) < room) {
                    return;
                }
            }
        }
        for (size_t i = first; i <= last; ++i) {
            taken[i].push_back(here);
        }
        parts_ += parts;

        ModelBuilder::Placement placement;
        placement.at = {here.x, 0.0f, here.z};
        placement.yaw = row.turn * (2.0f * Unit(k * 0x9e3779b9U) - 1.0f);
        placement.scale = scale;
        placement.mirror = side > 0 && row.mirror;
        ModelBuilder::Place(world_, *course_, model, placement, row.model_names[which],
                            CourseBuilder::kPropTag);
    }

    World& world_;
    GameObject* course_;
    uint32_t key_;
    Stretches left_, right_;
    size_t parts_ = 0;
    bool full_ = false;
};

} // namespace

void CourseBuilder::Build(World& world, const RunEnvironment& env, uint32_t key) {
    const float length = kBehind + kAhead;
    const float centre_z = (kBehind - kAhead) / 2.0f;

    GameObject* course = world.CreateObject("Course");
    GameObject* ground = FigureParts::Add(world, course, "Ground", Shape::Box, Colour(env.ground),
                                          {2.0f * kPavementHalfWidth + 40.0f, 0.2f, length},
                                          {0.0f, -0.1f, centre_z});
    ground->SetTag("Floor");
    FigureParts::Add(world, course, "Verge", Shape::Box, Colour(env.verge),
                     {2.0f * kPavementHalfWidth, 0.01f, length}, {0.0f, 0.005f, centre_z});

    FigureParts::Add(world, course, "Road", Shape::Box, Colour(env.road),
                     {2.0f * kRoadHalfWidth, 0.02f, length}, {0.0f, 0.01f, centre_z});
    for (int side = -1; side <= 1; side += 2) {
        FigureParts::Add(world, course, "Kerb", Shape::Box, Colour(env.kerb),
                         {kKerbWidth, 0.15f, length},
                         {side * (kRoadHalfWidth + kKerbWidth / 2.0f), 0.075f, centre_z});
        FigureParts::Add(world, course, "EdgeLine", Shape::Box, Colour(env.edge_line),
                         {0.15f, 0.01f, length},
                         {side * (kRoadHalfWidth - 0.3f), 0.025f, centre_z});
    }
    // The dashed centre line between the two car lanes.
    for (float z = kBehind; z > -kAhead; z -= kDashSpacing) {
        FigureParts::Add(world, course, "Dash", Shape::Box, Colour(env.centre_dash),
                         {0.15f, 0.01f, 2.5f}, {0.0f, 0.025f, z});
    }

    // Past the verges the ground reaches the horizon, so no edge of the world shows.
    for (int side = -1; side <= 1; side += 2) {
        FigureParts::Add(world, course, "Land", Shape::Box, Colour(env.ground),
                         {400.0f, 0.2f, length},
                         {side * (kPavementHalfWidth + 20.0f + 200.0f), -0.11f, centre_z});
    }

    PropPlacer props(world, course, key);
    // The bull waits by the road ahead until it is let loose.
    props.KeepClear(BullTemplates::kRoadsideX, -BullTemplates::kAhead, kBullRoom);
    for (size_t i = 0; i < env.props.size(); ++i) {
        props.Row(env.props[i], static_cast<uint32_t>(i));
    }

    const Dresser dresser{world, course, env};
    switch (env.dressing) {
    case RunEnvironment::Dressing::None:
        break;
    case RunEnvironment::Dressing::Buildings:
        dresser.Buildings();
        break;
    case RunEnvironment::Dressing::Mesas:
        dresser.Mesas();
        break;
    case RunEnvironment::Dressing::Containers:
        dresser.Containers();
        break;
    case RunEnvironment::Dressing::Pines:
        dresser.Pines();
        break;
    case RunEnvironment::Dressing::Mountains:
        dresser.Mountains();
        break;
    }
}

} // namespace content
