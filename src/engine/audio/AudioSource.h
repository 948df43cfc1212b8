/// Plays a clip, and any number of one-shot clips over it. Where its object stands makes no difference.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    /// What the next `Play` plays.
    AudioClipPtr clip;
    // A change to these reaches a playing sound at the end of the frame.
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;

    void Bind(Fields& fields) override;

    /// Starts `clip` from its beginning, in place of what was playing. Without a clip it only stops.
    void Play();
    void PlayOneShot(AudioClipPtr oneShot);
    /// Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;

private:
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    VoiceControls Controls(bool looping) const;
    std::unique_ptr<Voice> Begin(AudioClipPtr sound, bool looping) const;

    std::unique_ptr<Voice> mVoice;
    std::vector<std::unique_ptr<Voice>> mOneShots;
};

}  // namespace engine
