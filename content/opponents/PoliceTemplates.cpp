/*
 * Builds the police on the ground, officers on foot and cars or trucks with a rider, and registers
 * them as templates. The kinds follow one plan: a root carries the volume and the game behaviour,
 * and a child holds the shapes that the clips move, so a pose does not disturb where the game has
 * put the object. The clips are functions of time over plain Transform pointers, so the parts must
 * live as long as the Animator. Tuning supplies sizes, colours and speeds, and Register sets up
 * sounds and physics layers before it registers the templates.
 */
#include "content/opponents/PoliceTemplates.h"

#include "content/sounds/GameSounds.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/FigureParts.h"
#include "content/templates/ModelBuilder.h"
#include "content/tuning/OfficerTuning.h"
#include "content/tuning/PoliceCarTuning.h"
#include "content/tuning/TemplateTuning.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/ShapeRenderer.h"
#include "game/core/PhysicsLayers.h"
#include "game/fx/FlashingLights.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/opponents/PoliceOnCar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace content {

using engine::AnimationClip;
using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
using Shape = FigureParts::Shape;
namespace math = engine::math;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vec4 kSkin = FigureParts::Colour(232, 184, 150);
const Vec4 kBlack = FigureParts::Colour(25, 25, 30);
const Vec4 kGold = FigureParts::Colour(250, 210, 60);
const Vec4 kSoot = FigureParts::Colour(45, 40, 38);

// A limb swings about its joint's x axis alone: one sine and cosine, where the
// general Euler angles cost three of each and two products.
engine::Quat Pitch(float degrees) {
    constexpr float kDegToRad = 0.017453292519943295f;
    return glm::angleAxis(degrees * kDegToRad, math::kRight);
}

Vec4 Rgb(const std::vector<int32_t>& c) {
    // At least three numbers are needed, red, green and blue: at() throws std::out_of_range on a
    // shorter list. Numbers after the third are ignored.
    return FigureParts::Colour(c.at(0), c.at(1), c.at(2));
}

engine::Weak<engine::Transform> WeakTransform(GameObject* o) {
    // The object has to exist, since it is read at once. Its lifetime goes with the pointer, so
    // the holder can tell when it is gone.
    return engine::Weak<engine::Transform>(&o->transform(), o->lifetime());
}

// A body that physics lets alone while it runs: kinematic, weightless.
void CarriedBody(GameObject* o) {
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
}

// Three faces on one head; the officer shows exactly one.
void Heads(engine::World& world, GameObject* model, game::Police* p, float y) {
    // The heads share one place, so they would cover each other if shown together. The height of
    // the mouth tells them apart: 0.03 is a line, 0.12 a shout. It lies towards -z, where the
    // officer faces.
    auto head = [&](const char* name, const Vec4& mouth, float mouth_h) {
        GameObject* h = FigureParts::Add(world, model, name, Shape::Sphere, kSkin, Vec3(0.42f),
                                         {0.0f, y, 0.0f});
        FigureParts::Add(world, h, "Mouth", Shape::Box, mouth, {0.16f, mouth_h, 0.05f},
                         {0.0f, -0.08f, -0.2f});
        return h;
    };
    GameObject* neutral = head("HeadNeutral", FigureParts::Colour(150, 70, 60), 0.03f);
    GameObject* shout = head("HeadShout", FigureParts::Colour(90, 20, 20), 0.12f);
    GameObject* dead = head("HeadDeath", kBlack, 0.02f);
    for (int side = -1; side <= 1; side += 2) {
        // Crossed-out eyes read at a distance as "down".
        FigureParts::Add(world, dead, "Eye", Shape::Box, kBlack, {0.09f, 0.02f, 0.03f},
                         {side * 0.09f, 0.05f, -0.2f})
            ->transform()
            .SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    }
    p->head_neutral = neutral->weak();
    p->head_shout = shout->weak();
    p->head_death = dead->weak();
}

// The run cycle swings arms and legs about the hips and shoulders; "Random"
// picks one of four strides so a crowd does not move in step.
void OfficerAnimations(engine::Animator* a, GameObject* model, GameObject* arm_l, GameObject* arm_r,
                       GameObject* leg_l, GameObject* leg_r) {
    engine::Transform* m = &model->transform();
    engine::Transform* al = &arm_l->transform();
    engine::Transform* ar = &arm_r->transform();
    engine::Transform* ll = &leg_l->transform();
    engine::Transform* lr = &leg_r->transform();
    // The stride and the lean it sets are worked out once: "Random" is set when
    // the officer is made and never changes, and a crowd of officers poses
    // every frame. Kept in the pose itself, next to the limbs it moves, rather
    // than behind one more pointer; the lean is a turn about x alone, so its w
    // and x say all of it.
    a->AddState("Run",
                AnimationClip(
                    "Run", 0.5f, true,
                    [=, stride = -1, lean = engine::Vec2(1.0f, 0.0f)](float, float n) mutable {
                        // A stride of -1 means not read yet. "Random" must be set before the first
                        // pose, because what that pose reads is kept from then on.
                        if (stride < 0) {
                            stride = a->GetInteger("Random");
                            const engine::Quat q =
                                math::Euler(-8.0f - 2.0f * static_cast<float>(stride), 0.0f, 0.0f);
                            lean = {q.w, q.x};
                        }
                        // Stride 0 swings the arms by 30 degrees and leans the body by 8; stride 3
                        // swings them by 54 and leans it by 14.
                        const float swing = 30.0f + 8.0f * static_cast<float>(stride);
                        const float s = std::sin(n * 2.0f * kPi);
                        // The opposite limb turns the other way: the conjugate.
                        const engine::Quat arm = Pitch(s * swing);
                        // Legs take 0.8 of the arms' angle. The left arm and right leg turn
                        // together, against the other two: with stride 2, at the top of the wave,
                        // the left arm stands at 46 degrees and the right leg at 36.8, while the
                        // right arm is at -46 and the left leg at -36.8.
                        const engine::Quat leg = Pitch(s * swing * 0.8f);
                        al->SetLocalRotation(arm);
                        ar->SetLocalRotation(glm::conjugate(arm));
                        ll->SetLocalRotation(glm::conjugate(leg));
                        lr->SetLocalRotation(leg);
                        m->SetLocalPosition({0.0f, std::abs(s) * 0.08f, 0.0f});
                        m->SetLocalRotation(engine::Quat(lean.x, lean.y, 0.0f, 0.0f));
                    }));
    // The dive: forward and flat onto the ground, arms out ahead, and he stays.
    a->PlayOnTrigger(
        "Tackle", AnimationClip("Tackle", 0.45f, false, [=](float, float n) {
            // Capped, so that a pose past the end of the clip leaves him lying where the dive put
            // him.
            const float k = std::min(1.0f, n);
            m->SetLocalEulerAngles({-8.0f - 80.0f * k, 0.0f, 0.0f});
            // A hop added to a steady rise: half way he is 0.425 up, at the end 0.25, so that the
            // lying body does not sink into the ground.
            m->SetLocalPosition({0.0f, 0.3f * std::sin(k * kPi) + 0.25f * k, -0.6f * k});
            al->SetLocalEulerAngles({-160.0f * k, 0.0f, 0.0f});
            ar->SetLocalEulerAngles({-160.0f * k, 0.0f, 0.0f});
            // The run may have been cut off in mid-stride, so the legs are laid straight.
            ll->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            lr->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }));
    // Knocked down: he falls back, arms flung wide.
    a->PlayOnTrigger("Death", AnimationClip("Death", 0.5f, false, [=](float, float n) {
                         // Squaring n makes him topple slowly at first: half way through the clip
                         // k is 0.3. The factor 1.2 brings him down a little early, at an n of
                         // about 0.91, and the cap holds him there.
                         const float k = std::min(1.0f, n * n * 1.2f);
                         m->SetLocalEulerAngles({85.0f * k, 0.0f, 0.0f});
                         m->SetLocalPosition({0.0f, 0.25f * k, 0.5f * k});
                         al->SetLocalEulerAngles({0.0f, 0.0f, -100.0f * k});
                         ar->SetLocalEulerAngles({0.0f, 0.0f, 100.0f * k});
                     }));
}

// Girth widens the officer and sets his hips and shoulders further apart, but leaves the heights
// alone, so officers of different build share the same clips and joints. The Police component
// comes after the figure, since it needs the centre point, and Heads after that, since it writes
// its handles into the component.
GameObject* Officer(engine::World& world, const std::string& name, const OfficerTuning& look) {
    GameObject* root = world.CreateObject(name);
    root->SetTag("Enemy");
    root->SetLayer(game::PhysicsLayers::kOfficer);
    CarriedBody(root);
    root->AddComponent<engine::CapsuleCollider>(
            0.4f * look.girth, 2.0f, engine::CapsuleCollider::Axis::Y, Vec3(0.0f, 1.0f, 0.0f))
        ->SetTrigger(true);

    GameObject* model = world.CreateObject("Model", root);
    const float g = look.girth;
    model->AddComponent<engine::BlobShadow>(0.6f * g);
    const Vec4 uniform = Rgb(look.uniform);
    const Vec4 vest = Rgb(look.vest);
    GameObject* leg_l = world.CreateObject("HipL", model);
    // The hip is 0.8 up and the leg hangs 0.8 down from it, so the foot just meets the ground and
    // the swing turns about the top of the leg.
    leg_l->transform().SetLocalPosition({-0.12f * g, 0.8f, 0.0f});
    FigureParts::Add(world, leg_l, "Leg", Shape::Box, kBlack, {0.2f * g, 0.8f, 0.25f},
                     {0.0f, -0.4f, 0.0f});
    GameObject* leg_r = world.CreateObject("HipR", model);
    leg_r->transform().SetLocalPosition({0.12f * g, 0.8f, 0.0f});
    FigureParts::Add(world, leg_r, "Leg", Shape::Box, kBlack, {0.2f * g, 0.8f, 0.25f},
                     {0.0f, -0.4f, 0.0f});
    FigureParts::Add(world, model, "Body", Shape::Capsule, uniform, {0.6f * g, 0.9f, 0.4f * g},
                     {0.0f, 1.15f, 0.0f});
    FigureParts::Add(world, model, "Vest", Shape::Box, vest, {0.62f * g, 0.45f, 0.42f * g},
                     {0.0f, 1.2f, 0.0f});
    FigureParts::Add(world, model, "Badge", Shape::Box, kGold, {0.12f, 0.12f, 0.05f},
                     {0.15f, 1.38f, -0.22f * g});
    GameObject* arm_l = world.CreateObject("ShoulderL", model);
    arm_l->transform().SetLocalPosition({-0.38f * g, 1.5f, 0.0f});
    FigureParts::Add(world, arm_l, "Arm", Shape::Capsule, uniform, {0.16f, 0.7f, 0.16f},
                     {0.0f, -0.32f, 0.0f});
    GameObject* arm_r = world.CreateObject("ShoulderR", model);
    arm_r->transform().SetLocalPosition({0.38f * g, 1.5f, 0.0f});
    FigureParts::Add(world, arm_r, "Arm", Shape::Capsule, uniform, {0.16f, 0.7f, 0.16f},
                     {0.0f, -0.32f, 0.0f});
    FigureParts::Add(world, model, "Cap", Shape::Cylinder, uniform, {0.46f, 0.14f, 0.46f},
                     {0.0f, 2.03f, 0.0f});
    FigureParts::Add(world, model, "Peak", Shape::Box, kBlack, {0.36f, 0.04f, 0.2f},
                     {0.0f, 1.98f, -0.22f});
    // An empty point at the height of the waist. As a child of the model it goes along with the
    // bob, the dive and the fall.
    GameObject* centre = world.CreateObject("Center", model);
    centre->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});

    auto* animator = model->AddComponent<engine::Animator>();
    OfficerAnimations(animator, model, arm_l, arm_r, leg_l, leg_r);

    auto* p = root->AddComponent<game::Police>();
    p->move_speed = look.move_speed;
    p->move_speed_lure = look.move_speed_lure;
    p->follow_distance = look.follow_distance;
    p->anim_speed = look.anim_speed;
    p->dust_prefab = PoliceTemplates::kDust;
    p->tackle_fx = EffectTemplates::kTackle;
    p->center_bone = WeakTransform(centre);
    Heads(world, model, p, 1.8f);
    p->death_audio = GameSounds::Cries(look.cries);
    p->is_river_level = look.river;
    return root;
}

// A rider sits at the passenger window, facing the hero; on "Jump" he crouches
// and springs out, arms up.
GameObject* Rider(engine::World& world, GameObject* car, const Vec3& seat) {
    GameObject* r = world.CreateObject("Rider", car);
    r->transform().SetLocalPosition(seat);
    CarriedBody(r);
    r->AddComponent<engine::CapsuleCollider>(0.3f, 1.6f, engine::CapsuleCollider::Axis::Y,
                                             Vec3(0.0f, 0.8f, 0.0f));
    GameObject* figure = world.CreateObject("Figure", r);
    const Vec4 navy = FigureParts::Colour(30, 45, 110);
    FigureParts::Add(world, figure, "Body", Shape::Capsule, navy, {0.5f, 0.9f, 0.35f},
                     {0.0f, 0.75f, 0.0f});
    FigureParts::Add(world, figure, "Head", Shape::Sphere, kSkin, Vec3(0.38f), {0.0f, 1.4f, 0.0f});
    FigureParts::Add(world, figure, "Cap", Shape::Cylinder, navy, {0.42f, 0.12f, 0.42f},
                     {0.0f, 1.62f, 0.0f});
    GameObject* arms = FigureParts::Add(world, figure, "Arms", Shape::Box, navy,
                                        {0.8f, 0.14f, 0.14f}, {0.0f, 1.05f, 0.0f});
    engine::Transform* f = &figure->transform();
    engine::Transform* a = &arms->transform();
    auto* animator = r->AddComponent<engine::Animator>();
    animator->AddState("Ride", AnimationClip("Ride", 0.6f, true, [=](float, float n) {
                           f->SetLocalPosition({0.0f, 0.03f * std::sin(n * 2.0f * kPi), 0.0f});
                       }));
    animator->PlayOnTrigger("Jump", AnimationClip("Jump", 0.5f, false, [=](float, float n) {
                                // The spring reaches 0.6 at half way and is back at nothing by the
                                // end; the clip itself does not carry him away from the car.
                                f->SetLocalPosition({0.0f, 0.6f * std::sin(n * kPi), 0.0f});
                                f->SetLocalEulerAngles({-20.0f * n, 0.0f, 0.0f});
                                // The arms were built at 1.05, so the two numbers must change
                                // together. They end up at 1.6.
                                a->SetLocalPosition({0.0f, 1.05f + 0.55f * n, 0.0f});
                            }));
    auto* rider = r->AddComponent<game::PoliceOnCar>();
    rider->dust_prefab = PoliceTemplates::kDust;
    // The figure rather than the rider's root, so that the point goes up with the jump.
    rider->center_bone = WeakTransform(figure);
    return r;
}

// The body jolts up and settles charred on "Explode"; on "FlyUp" it climbs and
// tumbles for the three seconds before it bursts, with a volume of its own
// switched on, so that on its way up it can strike a helicopter.
void CarAnimations(engine::Animator* a, GameObject* body, engine::Collider* flying) {
    engine::Transform* b = &body->transform();
    std::vector<engine::ShapeRenderer*> paint;
    // Shapes added to the body after this call would not blacken, so Vehicle builds the car first.
    // The rider hangs from the root and keeps his colours.
    body->GetComponentsInChildren(paint, true);
    a->AddState("Drive", AnimationClip("Drive", 0.3f, true, [=](float, float n) {
                    b->SetLocalPosition({0.0f, 0.02f * std::sin(n * 2.0f * kPi), 0.0f});
                }));
    a->PlayOnTrigger(
        "Explode", AnimationClip("Explode", 0.7f, false, [=](float, float n) {
            b->SetLocalPosition({0.0f, 1.2f * std::sin(std::min(1.0f, n) * kPi), 0.0f});
            b->SetLocalEulerAngles({0.0f, 0.0f, 12.0f * std::min(1.0f, n)});
            for (engine::ShapeRenderer* r : paint) {
                // Reaches 1 at half the clip. From there a pose halves what is left between the
                // colour and the soot, so four poses leave a sixteenth.
                const float k = std::min(1.0f, n * 2.0f);
                r->colour = glm::mix(r->colour, kSoot, k * 0.5f);
            }
        }));
    a->PlayOnTrigger("FlyUp", AnimationClip("FlyUp", 3.0f, false, [=](float t, float) {
                         // The volume is on while the car climbs, and a pose at three seconds or
                         // later switches it off again.
                         flying->SetEnabled(t < 3.0f);
                         // After 1, 2 and 3 seconds the height is 7.8, 13.2 and 16.2: slowing, but
                         // still climbing when the clip ends, by then 12 further along -z.
                         b->SetLocalPosition({0.0f, 9.0f * t - 1.2f * t * t, -4.0f * t});
                         b->SetLocalEulerAngles({-140.0f * t, 0.0f, 60.0f * t});
                     }));
}

// A car without a model of its own: boxes of its tuned size.
void PlainBody(engine::World& world, GameObject* body, const Vec3& size) {
    // The chassis starts 0.35 above the ground. With a height of 1 its middle is at 0.85 and its
    // top at 1.35, where the cabin sits; the two lights lie on the cabin's roof.
    const float top = 0.35f + size.y;
    const Vec4 white = FigureParts::Colour(240, 240, 245);
    const float base = 0.35f + size.y / 2;
    FigureParts::Add(world, body, "Chassis", Shape::Box, white, size, {0.0f, base, 0.0f});
    FigureParts::Add(world, body, "Doors", Shape::Box, FigureParts::Colour(30, 60, 160),
                     {size.x + 0.02f, size.y * 0.5f, size.z * 0.35f}, {0.0f, base, 0.0f});
    FigureParts::Add(world, body, "Cabin", Shape::Box, FigureParts::Colour(120, 170, 210),
                     {size.x * 0.85f, 0.6f, size.z * 0.45f}, {0.0f, top + 0.3f, 0.1f});
    FigureParts::Add(world, body, "FlashBlue", Shape::Box, FigureParts::Colour(40, 90, 255),
                     {0.35f, 0.15f, 0.25f}, {-0.2f, top + 0.68f, 0.1f});
    FigureParts::Add(world, body, "FlashRed", Shape::Box, FigureParts::Colour(235, 40, 40),
                     {0.35f, 0.15f, 0.25f}, {0.2f, top + 0.68f, 0.1f});
    for (int side = -1; side <= 1; side += 2) {
        for (int axle = -1; axle <= 1; axle += 2) {
            // The cylinder is laid over by 90 degrees so that its axis runs across the car. Its
            // middle is at 0.3, half of its 0.6 across, so the wheel touches the ground.
            FigureParts::Add(world, body, "Wheel", Shape::Cylinder, kBlack, {0.6f, 0.25f, 0.6f},
                             {static_cast<float>(side) * size.x / 2, 0.3f,
                              static_cast<float>(axle) * size.z * 0.33f})
                ->transform()
                .SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
        }
    }
}

GameObject* Vehicle(engine::World& world, const std::string& name, const PoliceCarTuning& tuning) {
    const Vec3 size(tuning.width, tuning.height, tuning.length);
    GameObject* root = world.CreateObject(name);
    root->SetTag("Car");
    // The box rises from the road to 0.9 above the tuned height. That takes in nearly the whole
    // cabin of a plain car, whose roof is at 0.95 above it.
    root->AddComponent<engine::BoxCollider>(Vec3(size.x, size.y + 0.9f, size.z),
                                            Vec3(0.0f, (size.y + 0.9f) / 2.0f, 0.0f))
        ->SetTrigger(true);
    GameObject* body = world.CreateObject("Body", root);
    // On the body, so a car the ramp flings takes its shadow along and it fades as it climbs.
    auto* shadow = body->AddComponent<engine::BlobShadow>(0.7f * size.x);
    // Length over width: a car 4.5 long and 2 wide gives 2.25. The lower limit keeps a width of
    // zero from becoming a division by zero.
    shadow->stretch = size.z / std::max(size.x, 0.1f);
    shadow->opacity = 0.45f;
    EffectTemplates::AddTyreSmoke(world, *body, size.x, size.z);
    const float top = 0.35f + size.y;
    // Either way the body's shapes are in place before CarAnimations gathers them further down.
    if (tuning.model) {
        ModelBuilder::Build(world, *body, *tuning.model);
    } else {
        PlainBody(world, body, size);
    }
    body->AddComponent<game::FlashingLights>();
    // Off until the body flies: on the road the car's own volume is the one.
    body->SetTag("Car");
    // The same box as the root's, but it moves with the body, so in the air it is where the car is
    // drawn.
    auto* flying = body->AddComponent<engine::BoxCollider>(
        Vec3(size.x, size.y + 0.9f, size.z), Vec3(0.0f, (size.y + 0.9f) / 2.0f, 0.0f));
    flying->SetTrigger(true);
    flying->SetEnabled(false);
    CarAnimations(body->AddComponent<engine::Animator>(), body, flying);
    // On the root, not the body, so the car's jolts do not shake him. The seat lies 0.35 outside
    // the flank and 0.9 below the top of the chassis.
    Rider(world, root, {size.x * 0.5f + 0.35f, top - 0.9f, 0.2f});
    auto* car = root->AddComponent<game::PoliceCar>();
    car->move_speed = tuning.move_speed;
    car->drop_prefab = TemplateTuning::Registered(world, tuning.drops, "");
    return root;
}

} // namespace

std::vector<std::string> PoliceTemplates::OfficerTemplates() {
    // Register uses this same list, so the names handed out and the officers registered cannot
    // drift apart.
    return TemplateTuning::NamesWith<OfficerTuning>({kRunner, kRunnerHeavy, kRunnerRiver});
}

void PoliceTemplates::Register(engine::World& world) {
    GameSounds::Register();
    // Ahead of the officers, whose roots are put on one of these layers.
    game::PhysicsLayers::Configure(world.physics());
    TemplateTuning::RegisterEach<OfficerTuning>(world, OfficerTemplates(), Officer);
    TemplateTuning::RegisterEach<PoliceCarTuning>(world, {kCar, kTruck}, Vehicle);
    // The dust and blasts they raise.
    EffectTemplates::Register(world);
}

} // namespace content
