/*
 * Collects mono notes into one interleaved stereo buffer, then measures, finishes and encodes it.
 * Lengths and positions are passed in frames, while the buffer counts samples, two to a frame;
 * hence the factors of 2 throughout. Trimming or wrapping changes both length and level, so the
 * loudness that sets the final gain has to be measured afterwards.
 */
#include "content/sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/MemorySoundFile.h"

namespace content::sounds {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInaudible = -52.0f;  // dB below the sound's own peak.
constexpr float kFadeShare = 0.25f;   // Of a trimmed sound's length.
constexpr float kLoopBreath = 0.08f;
constexpr float kLoudnessWindow = 0.1f;
constexpr float kBassHertz = 150.0f;
constexpr double kMp3Compression = 0.2;  // 0 is the best variable bit rate, 1 the smallest.

// Multiplies by half a cosine wave, starting from exactly 0; a count of 4 gives the factors 0,
// 0.15, 0.5 and 0.85. Given a reverse iterator it fades out the end instead. `count` is in
// samples, and that many must exist.
template <class Iterator>
void FadeIn(Iterator sample, size_t count) {
    for (size_t i = 0; i < count; ++i, ++sample) {
        *sample *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(count));
    }
}

}  // namespace

// Negative times count as 0, and the result is rounded to the nearest frame: 0.1 s is 4410.
size_t FramesIn(float seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, static_cast<double>(seconds)) * kSampleRate));
}

// An amplitude of 1 is 0 dB and 0.1 is -20 dB. Zero gives minus infinity, so silence must be ruled
// out before the result is used to work out a gain.
float Decibels(float amplitude) {
    return 20.0f * std::log10(amplitude);
}

float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

void Signal::Add(const std::vector<float>& mono, size_t start, float gain, float pan) {
    samples.resize(std::max(samples.size(), 2 * (start + mono.size())));
    // Pan becomes an angle from 0 to a quarter turn, so that the squares of both gains always add
    // up to the square of `gain`. In the middle each side gets 0.71 of it, and a sound keeps its
    // power wherever it is placed.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi / 4;
    const float left = gain * std::cos(angle), right = gain * std::sin(angle);
    for (size_t i = 0; i < mono.size(); ++i) {
        samples[2 * (start + i)] += mono[i] * left;
        samples[2 * (start + i) + 1] += mono[i] * right;
    }
}

void Signal::Scale(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Signal::TrimTail() {
    // The floor is about 0.0025 of the peak. In a silent signal it is 0, nothing lies below it,
    // and the length stays as it was.
    const float floor = Peak() * Amplitude(kInaudible);
    size_t frames = Frames();
    while (frames > 0 && std::abs(samples[2 * frames - 2]) + std::abs(samples[2 * frames - 1]) < floor)
        --frames;
    samples.resize(2 * frames);

    // Running backwards from the last sample, this fades out the final quarter.
    FadeIn(samples.rbegin(), static_cast<size_t>(kFadeShare * static_cast<float>(samples.size())));
}

void Signal::WrapAround(size_t frames) {
    // `frames` must be above 0 here. The divisor is even, so left stays on left, and a tail longer
    // than the loop is folded in as many times as it takes. With 100 frames, samples 200 and 400
    // both land on sample 0.
    for (size_t i = 2 * frames; i < samples.size(); ++i) samples[i % (2 * frames)] += samples[i];
    samples.resize(2 * frames);
    // The MP3 encoder hears silence beyond both ends. Meeting it smoothly keeps a tick out of the join.
    const size_t breath = 2 * std::min(frames, FramesIn(kLoopBreath));
    FadeIn(samples.begin(), breath);
    FadeIn(samples.rbegin(), breath);
}

float Signal::Peak() const {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Each channel's slow average follows the bass and is subtracted. `recent` is a ring of the last
// tenth of a second of squares, so `energy` is updated by adding the newest and dropping the
// oldest. The sum is always divided by the full window, so a steady sound of only 0.05 s measures
// 3 dB lower than a long one of the same level.
float Signal::Loudness() const {
    const size_t window = 2 * FramesIn(kLoudnessWindow);
    const double follow = 2 * kPi * kBassHertz / kSampleRate;
    std::vector<double> recent(window);
    double bass[2] = {}, energy = 0.0, loudest = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double heard = samples[i] - bass[i % 2];
        bass[i % 2] += follow * heard;
        energy += heard * heard - recent[i % window];
        recent[i % window] = heard * heard;
        loudest = std::max(loudest, energy);
    }
    return Decibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(window))));
}

std::string Signal::Encode(std::string_view fileName) const {
    const bool wav = fileName.ends_with(".wav");
    const int format = wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    engine::MemorySoundFile file({.samplerate = kSampleRate, .channels = 2, .format = format});
    if (!wav) {
        // A variable-rate file opens with a tag that gives the encoder's delay and padding. The decoder
        // cuts both off, so a click starts at once and a loop has no gap.
        int mode = SF_BITRATE_MODE_VARIABLE;
        double compression = kMp3Compression;
        // Both settings must reach the encoder before the first samples are written.
        sf_command(file.Handle(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(file.Handle(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }
    // This call counts single samples, not frames, so the size of the whole buffer is right.
    sf_write_float(file.Handle(), samples.data(), std::ssize(samples));
    return file.Finish();
}

}  // namespace content::sounds
