/*
 * Reads only the header through a short-lived decoder, and the samples through a new one on first
 * demand.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string file) : mFile(std::move(file)), mFormat(AudioDecoder(mFile).Format()) {}

const std::vector<float>& AudioClip::Samples() const {
    if (mSamples.empty()) mSamples = AudioDecoder(mFile).Read(mFormat.frames);
    return mSamples;
}

}  // namespace engine
