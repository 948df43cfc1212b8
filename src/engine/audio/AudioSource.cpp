/*
 * Turns the public fields into controls for the main voice and the one-shots, which come from
 * `AudioDevice`. A voice gets its first update in `Begin` and further ones in `LateUpdate`, which
 * then drops those that have ended. `IsPlaying` can therefore count any one-shot still in the list
 * as playing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace engine {

void AudioSource::Bind(Fields& fields) {
    fields(FIELD(loop));
    fields(FIELD(mute));
    fields(FIELD(volume));
    fields(FIELD(pitch));
}

void AudioSource::Play() {
    mVoice.reset();
    if (clip && IsRunning()) mVoice = Begin(clip, loop);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot) {
    if (oneShot && IsRunning()) mOneShots.push_back(Begin(std::move(oneShot), false));
}

void AudioSource::Stop() {
    mVoice.reset();
    mOneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (mVoice && mVoice->IsPlaying()) || !mOneShots.empty();
}

void AudioSource::LateUpdate() {
    if (mVoice) mVoice->Update(Time::Delta(), Controls(loop));
    if (mVoice && !mVoice->IsPlaying()) mVoice.reset();
    for (const auto& voice : mOneShots) voice->Update(Time::Delta(), Controls(false));
    std::erase_if(mOneShots, [](const auto& voice) { return !voice->IsPlaying(); });
}

VoiceControls AudioSource::Controls(bool looping) const {
    constexpr float kLowestPitch = 0.01f;  // A clip cannot stand still or run backwards.
    // A pitch of -2 plays at 2, and a pitch of 0 at 0.01.
    return {mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f), std::max(std::abs(pitch), kLowestPitch), looping};
}

std::unique_ptr<Voice> AudioSource::Begin(AudioClipPtr sound, bool looping) const {
    std::unique_ptr<Voice> voice = AudioDevice::CreateVoice(std::move(sound));
    // No time has passed yet; this call starts the sound with its volume and pitch already set.
    voice->Update(0.0f, Controls(looping));
    return voice;
}

}  // namespace engine
