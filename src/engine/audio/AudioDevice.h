/// Where sound goes. Until an output is opened the game is silent, and sounds start and end by frame
/// time alone, which is what the test driver wants. Open at most one output, before anything plays.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace engine::AudioDevice {

inline constexpr int kLoopbackRate = 44100;

/// Starts the slow part of `OpenSpeakers` on another thread, so that the caller can get on meanwhile.
void FindSpeakers();
/// Opens the system's default output. Without one it logs a warning and the game stays silent.
bool OpenSpeakers();
/// Opens an output that mixes only when `Mix` asks, so that a test can listen.
bool OpenLoopback();
/// The next `seconds` of the loopback output, as interleaved stereo.
std::vector<float> Mix(float seconds);

std::unique_ptr<Voice> CreateVoice(AudioClipPtr clip);

}  // namespace engine::AudioDevice
