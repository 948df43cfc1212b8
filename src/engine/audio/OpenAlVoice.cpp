/*
 * Plays a clip through one OpenAL source. A short clip goes in as a single buffer that OpenAL
 * loops itself; a streamed one is decoded into a queue that `Update` tops up, and it loops by
 * opening its decoder again. `mBuffers` mirrors the source's queue in order, and the dropping of
 * played buffers relies on that.
 */
#include "engine/audio/OpenAlVoice.h"

#include <AL/alext.h>

#include <stdexcept>

namespace engine {
namespace {

// A stream is fed once a frame; these hold about two seconds, so music outlasts a slow frame.
constexpr int kFramesPerBuffer = 11025;
// Eight buffers of 11025 frames make 88200, two seconds at 44100 Hz; at a pitch of 2 they last
// one.
constexpr size_t kQueuedBuffers = 8;

}  // namespace

OpenAlVoice::OpenAlVoice(AudioClipPtr clip, std::shared_ptr<void> output)
    : mOutput(std::move(output)), mClip(std::move(clip)) {
    alGenSources(1, &mSource);
    if (!alIsSource(mSource)) throw std::runtime_error("too many sounds at once");
    alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Left stays left: no virtual speakers.
    if (mClip->IsStreamed()) {
        mDecoder.emplace(mClip->File());
    } else {
        Enqueue(mClip->Samples());
    }
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes first, as OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &mSource);
    alDeleteBuffers(static_cast<ALsizei>(mBuffers.size()), mBuffers.data());
}

void OpenAlVoice::Update(float, const VoiceControls& controls) {
    alSourcef(mSource, AL_GAIN, controls.volume);
    alSourcef(mSource, AL_PITCH, controls.pitch);
    if (mClip->IsStreamed()) {
        Stream(controls.loop);
    } else {
        alSourcei(mSource, AL_LOOPING, controls.loop);
        // A source is in this state only before its first play, so a clip that has ended is not
        // started again.
        if (Query(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(mSource);
    }
}

bool OpenAlVoice::IsPlaying() const {
    // A stream with a decoder left counts as playing even when its source ran dry, since the next
    // update starts it again.
    return mDecoder || Query(AL_SOURCE_STATE) == AL_PLAYING;
}

ALint OpenAlVoice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(mSource, property, &value);
    return value;
}

void OpenAlVoice::Enqueue(const std::vector<float>& samples) {
    const AudioFormat& format = mClip->Format();
    ALuint& buffer = mBuffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), format.sampleRate);
    alSourceQueueBuffers(mSource, 1, &buffer);
}

void OpenAlVoice::DropPlayedBuffers() {
    const ALint played = Query(AL_BUFFERS_PROCESSED);
    if (played == 0) return;
    // Buffers are played from the front of the queue, so the first `played` names in `mBuffers`
    // are the ones to drop.
    alSourceUnqueueBuffers(mSource, played, mBuffers.data());
    alDeleteBuffers(played, mBuffers.data());
    mBuffers.erase(mBuffers.begin(), mBuffers.begin() + played);
}

void OpenAlVoice::Stream(bool loop) {
    // Asked first: a source that ran dry after the dropping would start again on buffers it has played.
    const bool silent = Query(AL_SOURCE_STATE) != AL_PLAYING;
    DropPlayedBuffers();
    while (mDecoder && mBuffers.size() < kQueuedBuffers) {
        std::vector<float> samples = mDecoder->Read(kFramesPerBuffer);
        // At the end of the clip a new decoder starts from the first frame. If that gives nothing
        // either, the decoder is dropped below, which also ends the loop.
        if (samples.empty() && loop) samples = mDecoder.emplace(mClip->File()).Read(kFramesPerBuffer);
        if (samples.empty()) {
            mDecoder.reset();
        } else {
            Enqueue(samples);
        }
    }
    if (silent && !mBuffers.empty()) alSourcePlay(mSource);
}

}  // namespace engine
