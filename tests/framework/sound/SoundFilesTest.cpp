// Measures the sounds as the game gets them: out of the bundles and through the decoder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioClip.h"
#include "support/BuiltContent.h"

namespace {

using namespace TileGameConst::Res;
using Samples = std::span<const float>;

// The exact figure is 88.2, from 44100 frames of two samples a second. Being even, 88 keeps every
// offset built from it on the left channel.
constexpr size_t kSamplesPerMillisecond = 88;  // Stereo.

// The order matters, because the pitch test compares these sounds with its list position by
// position.
constexpr const char* kMatchSounds[] = {SOUND_UI_BUMP_1, SOUND_UI_BUMP_2, SOUND_UI_BUMP_3, SOUND_UI_BUMP_4,
                                        SOUND_UI_BUMP_6, SOUND_UI_BUMP_7, SOUND_UI_BUMP_8};
constexpr const char* kOtherEffects[] = {
    SOUND_UI_CLICK,       SOUND_UI_SELECT,      SOUND_UI_ERRORSHAKE, SOUND_UI_LEVEL_START,
    SOUND_UI_HINT,        SOUND_UI_SHUFFLE,     SOUND_UI_BOMB,       SOUND_UI_LIGHT,
    SOUND_UI_GM_LIGHT,    SOUND_UI_ADD_SCORE,   SOUND_UI_WIN,        SOUND_UI_WIN_LEVEL_APPEAR,
    SOUND_UI_BANNER_WIN,  SOUND_OPEN_LEVEL_BOX, SOUND_UI_GETREWARD,  SOUND_UI_GETCOIN,
    SOUND_FLOWER_COLLECT, SOUND_WATER_COLLECT};

std::vector<float> Decode(const char* path) {
    // The samples are returned as a vector of their own, so a test may pad or rotate them without
    // changing the loaded clip.
    const auto clip = Corvane::AssetLoader::LoadAsset<engine::AudioClip>(path);
    if (!clip) throw std::runtime_error(std::string("no sound at ") + path);
    return clip->Samples();
}

// Takes the larger swing of either sign, with 1.0 as 0 dB, so 0.5 gives about -6. Silence gives
// minus infinity, which passes every upper limit. The span must not be empty.
double PeakDb(Samples samples) {
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    return 20 * std::log10(std::max(-*low, *high));
}

double RmsDb(Samples samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    // The factor is 10 rather than 20 because the energy is already squared: a constant 0.5 has a
    // mean of 0.25, again about -6 dB.
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

double LoudestTenthOfASecond(std::vector<float> samples) {
    constexpr size_t kWindow = 100 * kSamplesPerMillisecond;
    const size_t length = samples.size();
    // The added silence lets a window start anywhere in the sound. A sound shorter than 100 ms is
    // still averaged over the full window, so half a window of steady tone reads 3 dB lower.
    samples.resize(length + kWindow);
    double loudest = -100;
    for (size_t start = 0; start < length; start += kWindow / 4) {
        loudest = std::max(loudest, RmsDb(Samples(samples).subspan(start, kWindow)));
    }
    return loudest;
}

/// The semitone, counted from 440 Hz, that is strongest once the clack has died.
int Pitch(Samples samples) {
    // Needs a sound of at least 180 ms.
    const Samples ringing = samples.subspan(80 * kSamplesPerMillisecond, 100 * kSamplesPerMillisecond);
    std::vector<double> strengths;
    for (int semitone = 0; semitone < 24; ++semitone) {
        // The phase step for one interleaved sample, at 88200 samples a second. The loop below
        // moves by two, so it reads only the left channel.
        const double turn = 2 * M_PI * 440 * std::exp2(semitone / 12.0) / (1000 * 88.2);
        double sine = 0, cosine = 0;
        for (size_t i = 0; i < ringing.size(); i += 2) {
            sine += ringing[i] * std::sin(turn * static_cast<double>(i));
            cosine += ringing[i] * std::cos(turn * static_cast<double>(i));
        }
        // Combining sine and cosine makes the strength independent of the phase at which the note
        // happens to start.
        strengths.push_back(std::hypot(sine, cosine));
    }
    return static_cast<int>(std::max_element(strengths.begin(), strengths.end()) - strengths.begin());
}

TEST(SoundFiles, EffectsAreEvenlyLoudUnclippedPromptAndQuietAtBothEnds) {
    support::LoadBuiltBundles();
    std::vector<const char*> paths(std::begin(kMatchSounds), std::end(kMatchSounds));
    paths.insert(paths.end(), std::begin(kOtherEffects), std::end(kOtherEffects));
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const std::vector<float> sound = Decode(path);
        EXPECT_LT(PeakDb(sound), -2);
        EXPECT_NEAR(LoudestTenthOfASecond(sound), -21, 5);
        // The first two samples are one stereo frame, so a sound may not begin with a jump above
        // 0.01.
        EXPECT_LT(PeakDb(Samples(sound).first(2)), -40);
        EXPECT_LT(PeakDb(Samples(sound).last(kSamplesPerMillisecond)), -60);
        // The encoder's delay, were it left in, would be 25 ms of silence.
        EXPECT_GT(PeakDb(Samples(sound).first(20 * kSamplesPerMillisecond)), -60);
    }
}

TEST(SoundFiles, TheMatchNotesClimbThePentatonicScale) {
    support::LoadBuiltBundles();
    std::vector<int> pitches;
    for (const char* path : kMatchSounds) pitches.push_back(Pitch(Decode(path)));
    // Counted from the first note these are 0, 2, 4, 7, 9, 12 and 14 semitones: the five notes of
    // the major pentatonic, then the first two an octave higher.
    EXPECT_EQ(pitches, (std::vector<int>{5, 7, 9, 12, 14, 17, 19}));
}

TEST(SoundFiles, TheMusicIsLongQuietAndJoinsWithoutASeam) {
    support::LoadBuiltBundles();
    std::vector<float> music = Decode(MUSIC_BG_LEVEL);
    EXPECT_EQ(music.size(), 96u * 44100 * 2);  // To the frame: no padding from the encoder.
    EXPECT_LT(PeakDb(music), -6);
    EXPECT_NEAR(RmsDb(music), -30, 3);

    constexpr size_t kSide = 80 * kSamplesPerMillisecond;
    // Moves the last 80 ms to the front, so that the end runs into the start as it does when the
    // music loops, with the joint in the middle of the seam.
    std::rotate(music.begin(), music.end() - kSide, music.end());
    const Samples seam = Samples(music).first(2 * kSide);
    EXPECT_GT(std::min(RmsDb(seam.first(kSide)), RmsDb(seam.last(kSide))), -60);  // No gap.
    std::vector<float> bends;  // The second difference, in which a click stands out from the notes.
    // Steps of two samples stay within one channel. A jump of 0.01 keeps its full size here, -40
    // dB, while a 440 Hz tone is weakened by about 48 dB.
    for (size_t i = 4; i < seam.size(); ++i) bends.push_back(seam[i] - 2 * seam[i - 2] + seam[i - 4]);
    EXPECT_LT(PeakDb(bends), -60);
}

}  // namespace
