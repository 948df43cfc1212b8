/// Stereo sound in memory, and the measurements and edits that finish it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content::sounds {

inline constexpr int kSampleRate = 44100;

size_t FramesIn(float seconds);
float Decibels(float amplitude);
float Amplitude(float decibels);

struct Signal {
    std::vector<float> samples;  ///< Left and right, interleaved.

    size_t Frames() const { return samples.size() / 2; }

    /// Mixes in a mono sound from frame `start` on, growing to hold it. `pan` runs from -1, left, to 1.
    void Add(const std::vector<float>& mono, size_t start, float gain, float pan);
    void Scale(float gain);
    /// Cuts off the tail once it is inaudible, and fades what is left to nothing.
    void TrimTail();
    /// Makes a loop of this many frames: what rings on past the end is heard over the beginning.
    void WrapAround(size_t frames);

    float Peak() const;
    /// The level of the loudest tenth of a second in dB below full scale, leaving out the bass that the
    /// ear hardly counts. Unlike a mean, this compares a click fairly with a fanfare.
    float Loudness() const;

    /// The bytes of a WAV file if `fileName` ends in ".wav", else of an MP3 file.
    std::string Encode(std::string_view fileName) const;
};

}  // namespace content::sounds
