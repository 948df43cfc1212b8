/// A voice that OpenAL mixes. The context must be current for as long as the voice lives.
#pragma once

#include <AL/al.h>

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace engine {

class OpenAlVoice final : public Voice {
public:
    /// Keeps `output`, the holder of the context, alive. Throws when OpenAL has no source to spare.
    OpenAlVoice(AudioClipPtr clip, std::shared_ptr<void> output);
    ~OpenAlVoice() override;

    void Update(float seconds, const VoiceControls& controls) override;
    bool IsPlaying() const override;

private:
    ALint Query(ALenum property) const;
    void Enqueue(const std::vector<float>& samples);
    void DropPlayedBuffers();
    /// Tops up the queue of a streamed clip.
    void Stream(bool loop);

    std::shared_ptr<void> mOutput;
    AudioClipPtr mClip;
    std::optional<AudioDecoder> mDecoder;  // While a streamed clip has more to give.
    ALuint mSource = 0;
    std::vector<ALuint> mBuffers;  // In the order queued.
};

}  // namespace engine
