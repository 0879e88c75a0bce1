/*
 * Checks sounds at two levels. The SoundRecipes tests parse and render recipes without a speaker
 * and measure loudness, pitch and error messages. The SoundTest cases open a Speaker on a chosen
 * SDL driver, play through it and count the busy voices. OpenSpeaker has to come first in these,
 * since the speaker is empty until then.
 */
#include <cstdlib>
#include <numeric>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/Sound.h"
#include "platform/Audio/Speaker.h"
#include "platform/Audio/Synthesiser.h"
#include "platform/Data/Assets.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Synthesiser::kSampleRate;
using testing::ElementsAre;
using testing::HasSubstr;

SoundRecipe Recipe(std::string_view json) {
    return DataNode::Parse(json, "Test.json").As<SoundRecipe>();
}

/// The pitch between two moments, from how often the wave rises through zero.
float Hertz(const std::vector<float>& samples, float from, float to) {
    int rises = 0;
    for (int i = RoundToInt(from * kSampleRate); i < RoundToInt(to * kSampleRate); ++i) {
        // Using <= on one side and > on the other counts a sample of exactly zero once. Only whole
        // rises count, so a window of 0.4 s resolves 2.5 Hz, within the 3 Hz allowed below.
        if (samples.at(i) <= 0.0f && samples.at(i + 1) > 0.0f) ++rises;
    }
    return static_cast<float>(rises) / (to - from);
}

TEST(SoundRecipes, AllAreShortMatchedInLoudnessAndFreeOfClicks) {
    const std::vector<std::string> names = Assets::List("sounds", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto& recipe = Assets::Load<SoundRecipe>("sounds/" + name);
        const std::vector<float> samples = Synthesiser::Render(recipe);
        const float peak = Synthesiser::Peak(samples);
        // Zero decibels is the matched loudness, and a recipe's level is how far from it the sound
        // should lie.
        const float decibels =
            20.0f * std::log10(Synthesiser::Loudness(samples) / Synthesiser::kMatchedLoudness);
        constexpr std::size_t kEdge = 4;

        ASSERT_LE(samples.size(), 2U * kSampleRate);
        EXPECT_LE(peak, Synthesiser::kHighestPeak + 0.001f);
        EXPECT_NEAR(decibels, recipe.level, 1.5f) << "too spiky to reach its level";
        // A sound that began or ended far from zero would click, so the outermost four samples
        // must stay under 2% of the peak.
        EXPECT_LT(Synthesiser::Peak(std::span(samples).first(kEdge)), peak * 0.02f);
        EXPECT_LT(Synthesiser::Peak(std::span(samples).last(kEdge)), peak * 0.02f);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0.0, 0.002);
    }
}

TEST(SoundRecipes, NotesSlidesAndTranspositionSoundAtTheirPitch) {
    const auto notes = Synthesiser::Render(Recipe(
        R"({"layers": [{"wave": "sine", "pitch": 440, "length": 0.5, "notes": [0, 7], "step": 0.5}]})"));
    EXPECT_NEAR(Hertz(notes, 0.05f, 0.45f), 440.0f, 3.0f);
    // Seven semitones up is 440 x 2^(7/12) = 659.3.
    EXPECT_NEAR(Hertz(notes, 0.55f, 0.95f), 659.3f, 3.0f);
    // An octave down halves the pitch and doubles the time, so the first note still fills the
    // window up to 0.9 s.
    EXPECT_NEAR(Hertz(Synthesiser::Transpose(notes, -12.0f), 0.1f, 0.9f), 220.0f, 3.0f);

    const auto slide = Synthesiser::Render(
        Recipe(R"({"layers": [{"wave": "triangle", "pitch": [200, 800], "length": 2}]})"));
    // The slide is even in octaves, so half way it is at the geometric mean, the root of 200 x 800
    // = 400, and not at 500.
    EXPECT_NEAR(Hertz(slide, 0.9f, 1.1f), 400.0f, 6.0f);
}

TEST(SoundRecipes, AWrongOneIsRefusedWithThePlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"layers": []})", "layers: expected at least one"},
        {R"({"layers": [{"wave": "sign", "pitch": 440}]})", "layers[0].wave: unknown wave"},
        {R"({"layers": [{"wave": "sine", "pitch": [440, 0]}]})", "layers[0].pitch[1]"},
        {R"({"layers": [{"wave": "sine", "pitch": 440, "length": 1e9}]})", "layers[0].length"},
        {R"({"layers": [{"wave": "sine", "pitch": 440, "vibrato": [5]}]})", "layers[0].vibrato"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { Recipe(wrong.first); }, testing::ThrowsMessage<DataError>(HasSubstr(wrong.second)));
    }
}

class SoundTest : public EngineTest {
protected:
    void OpenSpeaker(const char* driver) {
        // Set before the speaker is made, as SDL reads these when it opens the audio.
        setenv("SDL_AUDIODRIVER", driver, 1);
        // The disk driver plays one buffer in this many milliseconds, so that no sound ends during a test.
        setenv("SDL_DISKAUDIODELAY", "400", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        speaker.emplace();
    }

    std::optional<Speaker> speaker;
};

TEST_F(SoundTest, WithoutADeviceItIsSilentButAMissingRecipeIsReportedOnce) {
    OpenSpeaker("none at all");
    for (const char* name : {"Coin", "Kazoo", "Kazoo", ""}) Audio::Play(Sound(name));

    EXPECT_EQ(speaker->BusyVoices(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("data/sounds/Kazoo.json")));
}

TEST_F(SoundTest, RapidFireIsThinnedByTheGapAndCappedByTheVoices) {
    OpenSpeaker("disk");
    const SoundRecipe drone = Recipe(
        R"({"gap": 0.1, "voices": 3, "variation": 1, "layers": [{"wave": "saw", "pitch": 99, "length": 3}]})");
    const auto fire = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            speaker->Play(drone, 1.0f);
            Frames();
        }
        return speaker->BusyVoices();
    };
    // Five frames take 0.08 s, less than the gap of 0.1 s, so one shot sounds. The next five pass
    // the gap once, and sixty more run into the limit of three.
    EXPECT_EQ(fire(5), 1);
    EXPECT_EQ(fire(5), 2);
    EXPECT_EQ(fire(60), 3);

    // Equal copies count as separate recipes, so the limit of three does not hold them back and
    // the speaker's own total is reached.
    const std::vector<SoundRecipe> others(Speaker::kVoices, drone);
    for (const SoundRecipe& other : others) speaker->Play(other, 1.0f);
    EXPECT_EQ(speaker->BusyVoices(), Speaker::kVoices);
}

TEST_F(SoundTest, ASourceIsHeardOnWakingUnlessTheGameIsMuted) {
    OpenSpeaker("disk");
    const auto build = [](SceneObject& object) {
        object.Add<AudioSource>(Sound("Success")).playWhenEnabled = true;
    };

    Audio::SetGlobalVolume(0.0f);
    Spawn(build);
    EXPECT_EQ(speaker->BusyVoices(), 0);

    Audio::SetGlobalVolume(1.0f);
    // The sound outlives the object that started it.
    DestroyImmediate(Spawn(build));
    EXPECT_EQ(speaker->BusyVoices(), 1);
}

} // namespace
} // namespace Testing
