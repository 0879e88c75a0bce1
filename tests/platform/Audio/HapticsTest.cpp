/*
 * Plays vibrations into a recording vibrator and compares the pulses that reach it.
 */
#include "platform/Audio/Haptics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingVibrator.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class HapticsTest : public EngineTest {
protected:
    RecordingVibrator vibrator;
};

TEST_F(HapticsTest, TheOutputLevelScalesVibrationAndZeroStopsIt) {
    auto& receiver = CreateObject("Haptics").Add<HapticReceiver>();
    receiver.SetOutputLevel(0.5f);
    Haptics::PlayConstant(0.5f, 0.7f, 0.1f);
    receiver.SetOutputLevel(0.0f);
    Haptics::PlayConstant(0.5f, 0.7f, 0.1f);
    Haptics::PlayPreset(HapticPreset::HeavyImpact);

    // The level scales only the first value, 0.5 x 0.5 = 0.25. At level zero nothing reaches the
    // vibrator, neither the constant vibration nor the preset.
    EXPECT_THAT(vibrator.patterns, ElementsAre(ElementsAre(Pulse{0.25f, 0.7f, 0.1f})));
}

TEST_F(HapticsTest, ADeviceWithoutConstantVibrationPlaysTheFallbackPreset) {
    vibrator.hasConstantVibration = false;
    // Played directly first, to record the pattern that the fallback must repeat.
    Haptics::PlayPreset(HapticPreset::Warning);
    Haptics::SetFallbackPreset(HapticPreset::Warning);
    Haptics::PlayConstant(0.5f, 0.7f, 0.1f);

    ASSERT_EQ(vibrator.patterns.size(), 2U);
    EXPECT_EQ(vibrator.patterns[1], vibrator.patterns[0]);
}

} // namespace
} // namespace Testing
