/*
 * Synthesises a tone as a WAV file in memory and measures what the loopback device plays. Listen
 * steps the game and the mixer over the same stretch of time, and Peak reduces what was heard to
 * one level.
 */
#include "support/TestSounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MemorySoundFile.h"
#include "engine/core/Frame.h"

namespace TestSounds {

using namespace engine;

std::string Tone(float seconds) {
    constexpr int kRate = AudioDevice::kLoopbackRate;
    std::vector<float> samples;
    for (long frame = 0; frame < std::lround(seconds * kRate); ++frame) {
        const double phase = 2 * std::numbers::pi * kToneHertz * static_cast<double>(frame) / kRate;
        // Appends the value twice, once for each channel of the frame.
        samples.insert(samples.end(), 2, kTonePeak * static_cast<float>(std::sin(phase)));
    }
    MemorySoundFile file({.samplerate = kRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16});
    sf_write_float(file.Handle(), samples.data(), std::ssize(samples));
    return file.Finish();
}

std::vector<float> Listen(float seconds) {
    std::vector<float> left;
    // Rounds to whole fixed steps, so the game and the mix advance by equal amounts.
    for (long frame = 0; frame < std::lround(seconds / Frame::kFixedStep); ++frame) {
        Frame::Step(Frame::kFixedStep);
        const std::vector<float> mix = AudioDevice::Mix(Frame::kFixedStep);
        // The mix interleaves the two channels, so the even positions are the left one.
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    }
    return left;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace TestSounds
