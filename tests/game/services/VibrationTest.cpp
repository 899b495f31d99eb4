/*
 * Checks the haptic triggers and the timed pulse train against a test service that records pulses.
 * The triggers are static and need no scene object, while SetVibration acts on the component in
 * the scene, whose timer advances as the world steps. The static active flag gates both paths, and
 * the tests read the kinds and number of pulses that got through.
 */
#include "game/services/Vibration.h"

#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

namespace {

using engine::HapticKind;
using game::Vibration;

class VibrationTest : public ::testing::Test {
protected:
    // The flag is static and outlives the fixture, so a test that left it false would silence the
    // tests after it.
    void TearDown() override { Vibration::active = true; }
    // Declared before the world, so it is constructed first and destroyed last: the test services
    // are there for the world's whole life.
    engine::ScopedTestServices services;
    engine::World world;
};

TEST_F(VibrationTest, EachTriggerAsksForItsOwnKind) {
    Vibration::TriggerSelection();
    Vibration::TriggerSuccess();
    Vibration::TriggerWarning();
    Vibration::TriggerFailure();
    Vibration::TriggerLightImpact();
    Vibration::TriggerMediumImpact();
    Vibration::TriggerHeavyImpact();
    const std::vector<HapticKind> expected = {
        HapticKind::Selection,   HapticKind::Success,     HapticKind::Warning,
        HapticKind::Failure,     HapticKind::LightImpact, HapticKind::MediumImpact,
        HapticKind::HeavyImpact,
    };
    // Comparing whole vectors checks order and number too, so a trigger that pulsed twice would
    // fail.
    EXPECT_EQ(services.haptics.pulses, expected);
}

TEST_F(VibrationTest, NoPulseReachesTheServiceWhileSwitchedOff) {
    auto* v = world.CreateObject("vibration")->AddComponent<Vibration>();
    Vibration::SetVibration(true, 1.0f);
    Vibration::active = false;
    Vibration::TriggerSelection();
    Vibration::TriggerSuccess();
    Vibration::TriggerWarning();
    Vibration::TriggerFailure();
    Vibration::TriggerLightImpact();
    Vibration::TriggerMediumImpact();
    Vibration::TriggerHeavyImpact();
    // Three seconds would hold about a dozen pulses at full intensity, one each 0.25 s.
    for (int i = 0; i < 300; ++i) {
        world.Step(0.01f);
    }
    EXPECT_TRUE(services.haptics.pulses.empty());
    EXPECT_FLOAT_EQ(v->timer, 0.0f); // the train does not even count while off

    Vibration::active = true;
    Vibration::TriggerHeavyImpact();
    // Exactly one pulse: those asked for while switched off were dropped, not queued.
    EXPECT_EQ(services.haptics.pulses, std::vector<HapticKind>{HapticKind::HeavyImpact});
}

TEST_F(VibrationTest, SteadyTrainIntensityIsClampedToAQuarterSecondPeriod) {
    auto* v = world.CreateObject("vibration")->AddComponent<Vibration>();
    EXPECT_EQ(services.haptics.prepares, 1);
    Vibration::SetVibration(true, 2.0f);
    EXPECT_FLOAT_EQ(v->vc_intensity, 1.0f);
    // A pulse once the timer passes 0.25 s; millisecond frames keep the rounding
    // of the period below a frame.
    for (int i = 0; i < 2600; ++i) {
        world.Step(0.001f);
    }
    // The tenth pulse falls at about 2.5 s and an eleventh would come at about 2.75 s, so stopping
    // at 2.6 s keeps the count clear of a late frame per period.
    EXPECT_EQ(services.haptics.Count(HapticKind::LightImpact), 10u);
    EXPECT_EQ(services.haptics.pulses.size(), 10u);

    Vibration::SetVibration(true, -1.0f); // clamped to 0: a pulse every 1.25 s
    services.haptics.pulses.clear();
    // Time left over from the fast train would bring the first slow pulse forward. From zero they
    // come at about 1.25, 2.5 and 3.75 s, and the fourth would need 5 s.
    v->timer = 0.0f;
    for (int i = 0; i < 4500; ++i) {
        world.Step(0.001f);
    }
    EXPECT_EQ(services.haptics.pulses.size(), 3u);

    Vibration::SetVibration(false, 1.0f);
    services.haptics.pulses.clear();
    for (int i = 0; i < 200; ++i) {
        world.Step(0.01f);
    }
    EXPECT_TRUE(services.haptics.pulses.empty());
}

TEST_F(VibrationTest, SceneInstanceIsReleasedWithItsObject) {
    auto* o = world.CreateObject("vibration");
    o->AddComponent<Vibration>();
    EXPECT_EQ(Vibration::Get(), o->GetComponent<Vibration>());
    world.Destroy(o);
    world.Step(0.01f);
    EXPECT_EQ(Vibration::Get(), nullptr);
    EXPECT_EQ(services.haptics.shutdowns, 1);
    Vibration::SetVibration(true, 1.0f); // no scene instance: ignored, no crash
    Vibration::TriggerLightImpact();     // the static triggers still work
    EXPECT_EQ(services.haptics.pulses.size(), 1u);
}

} // namespace
