/*
 * Plays generated tones through a loopback device and judges the mixed samples by their peak,
 * their upward crossings and their repetition. Listen advances playback and returns what was
 * heard, so the durations passed to it add up to the position in the clip. One test runs without a
 * device, where frame time alone decides when a sound ends, and the last ones give malformed or
 * misleading bytes straight to AudioClip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSounds.h"

namespace engine {
namespace {

using namespace TestSounds;

// That is 400,000 samples, about 9.07 seconds, made of cycles of 100 samples. Whole cycles keep
// the tone in phase across the loop's seam.
constexpr float kStreamedSeconds = 100 * 4000 / 44100.0f;  // Whole cycles, but not whole buffers.

AudioSource& SourceOf(float seconds) {
    auto& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>(Tone(seconds));
    return source;
}

int RisingCrossings(const std::vector<float>& samples) {
    int count = 0;
    // The threshold lies above zero so that silence or faint noise counts nothing: 0.05, 0.2, 0.3
    // is one crossing. An empty list gives 0.
    for (size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0.1f && samples[i] >= 0.1f;
    return count;
}

TEST(Audio, AClipIsHeardAtItsVolumeAndPitchUntilItEnds) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    AudioSource& source = SourceOf(2.0f);
    source.volume = 0.5f;
    source.pitch = 2.0f;
    EXPECT_EQ(Peak(Listen(0.1f)), 0.0f);

    source.Play();
    const std::vector<float> heard = Listen(0.5f);
    EXPECT_NEAR(Peak(heard), kTonePeak / 2, 0.02f);
    // At pitch 2 the tone has twice its cycles per second, so half a second holds kToneHertz of
    // them.
    EXPECT_NEAR(RisingCrossings(heard), kToneHertz, 2);

    source.mute = true;
    // The first tenth of a second after muting is left unchecked. At pitch 2 the clip lasts one
    // second: 0.9 have passed at the first IsPlaying and 1.1 at the second, so a muted source
    // keeps its time.
    Listen(0.1f);
    EXPECT_EQ(Peak(Listen(0.3f)), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
    Listen(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, OneShotsAddToTheClipAndEndWithTheObject) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    AudioSource& source = SourceOf(1.0f);
    source.volume = 0.5f;
    source.Play();
    // Both sounds start together with the same tone, so their halves add up to the full peak. This
    // also shows that the source's volume applies to one-shots.
    source.PlayOneShot(source.clip);
    EXPECT_NEAR(Peak(Listen(0.2f)), kTonePeak, 0.02f);

    source.SetActive(false);
    Listen(0.1f);
    EXPECT_EQ(Peak(Listen(0.1f)), 0.0f);
}

TEST(Audio, AStreamLoopsWithoutAGapSurvivesAStallAndEndsWhenToldTo) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    AudioSource& source = SourceOf(kStreamedSeconds);
    ASSERT_TRUE(source.clip->IsStreamed());
    source.loop = true;
    source.Play();
    Listen(0.1f);

    // Listening for longer than the clip makes sure that the seam is among the samples.
    const std::vector<float> heard = Listen(kStreamedSeconds + 1);
    EXPECT_NEAR(Peak(heard), kTonePeak, 0.02f);
    float drift = 0.0f;
    // Samples 100 apart are one cycle apart and should be equal, so a gap or a jump in phase at
    // the seam shows up as drift.
    for (size_t i = 100; i < heard.size(); ++i) drift = std::max(drift, std::abs(heard[i] - heard[i - 100]));
    EXPECT_LT(drift, 0.001f);

    AudioDevice::Mix(4.0f);  // No frame runs, so the queue runs dry.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(Peak(Listen(0.2f)), kTonePeak, 0.02f);

    source.loop = false;
    // Wherever playback stands, at most one clip length is left once looping is off.
    Listen(kStreamedSeconds);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, WithoutADevicePlayingFollowsFrameTime) {
    // OpenAL Soft chooses its backend by this variable, and a name it does not know leaves it none
    // to open.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    EXPECT_FALSE(AudioDevice::OpenSpeakers());
    AudioSource& source = SourceOf(1.0f);
    source.pitch = 2.0f;
    source.Play();
    // At pitch 2 the one-second clip lasts half a second, so it plays at 0.45 and has ended at
    // 0.55.
    Frame::Run(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Frame::Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Frame::Run(3.0f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(Audio, AFileThatIsNoSoundIsRefused) {
    EXPECT_THROW(AudioClip(""), DataError);
    EXPECT_THROW(AudioClip("plain words, and enough of them to fill a header"), DataError);
    // The start of a real tone is cut off after 20 bytes, so a plausible beginning alone must not
    // be enough.
    EXPECT_THROW(AudioClip(Tone(1.0f).substr(0, 20)), DataError);
}

TEST(Audio, AClipAllocatesForTheFramesThereAreNotForThoseItsHeaderClaims) {
    // Five silent frames of MP3 (MPEG-1 layer III, 32 kbit/s, 44.1 kHz, mono); the first, a Xing frame,
    // claims two billion of them.
    constexpr size_t kFrameBytes = 104;
    std::string mp3;
    for (int frame = 0; frame < 5; ++frame) {
        std::string bytes(kFrameBytes, '\0');
        bytes.replace(0, 4, "\xFF\xFB\x10\xC0");
        // The explicit length of 12 keeps the zero bytes, at which a plain C string would end
        // right after "Xing".
        if (frame == 0) bytes.replace(21, 12, std::string("Xing\0\0\0\x01\x7F\xFF\xFF\xFF", 12));
        mp3 += bytes;
    }
    const AudioClip clip(mp3);
    // The format may repeat the header's claim, but the samples must come from what was decoded:
    // fewer than five frames of 1152, since the first one carries information instead of sound.
    EXPECT_GT(clip.Format().frames, int64_t{1} << 31);
    EXPECT_LT(clip.Samples().size(), 5u * 1152);
}

}  // namespace
}  // namespace engine
