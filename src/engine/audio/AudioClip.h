/// A sound or a piece of music. Loading reads only its header: a short clip is decoded when it is first
/// heard and then kept, and a long one is decoded bit by bit as it plays.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    /// Takes an MP3 or WAV file. Throws `DataError` for anything else.
    explicit AudioClip(std::string file);

    const AudioFormat& Format() const { return mFormat; }
    /// In seconds.
    float Length() const {
        return static_cast<float>(mFormat.frames) / static_cast<float>(mFormat.sampleRate);
    }
    bool IsStreamed() const { return Length() > kLongestKept; }

    const std::string& File() const { return mFile; }
    /// The whole clip, interleaved. Main thread only.
    const std::vector<float>& Samples() const;

private:
    static constexpr float kLongestKept = 8.0f;  // Seconds.

    std::string mFile;
    AudioFormat mFormat;
    mutable std::vector<float> mSamples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
