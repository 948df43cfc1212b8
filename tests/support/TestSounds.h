/// Sounds made on the spot, and an ear for the loopback mix.
#pragma once

#include <string>
#include <vector>

namespace TestSounds {

inline constexpr float kToneHertz = 441.0f;  ///< Exactly 100 frames to a cycle.
inline constexpr float kTonePeak = 0.5f;

/// A stereo WAV file of a steady sine tone.
std::string Tone(float seconds);
/// Runs `seconds` of frames and returns the left channel of what the loopback output mixed meanwhile.
std::vector<float> Listen(float seconds);
float Peak(const std::vector<float>& samples);

}  // namespace TestSounds
