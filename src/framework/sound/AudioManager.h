/// A bare two-channel sound switchboard. The game makes it at start-up but never gives it sources: every
/// sound goes through `SoundManager`, and these flags are not the player's switches.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/core/Singleton.h"

namespace Corvane {

class AudioManager final : public Singleton<AudioManager> {
public:
    std::vector<Ref<AudioSource>> audioSource;  ///< Music, then effects.
    bool playEffectMusic = true;
    bool playBGMusic = true;
    bool playVibrate = true;

    void InitAudioSource(std::vector<Ref<AudioSource>> sources) { audioSource = std::move(sources); }

    /// Loops the clip, unless it is playing already.
    void PlayBGMusic(const AudioClipPtr& clip);
    void PlayEffectMusic(const AudioClipPtr& clip);
    void CloseBGMusic() { Music().Stop(); }
    void OpenBGMusic() { Music().Play(); }

    void CloseOrOpenBGMusic();
    void CloseOrOpenEffectMusic() { playEffectMusic = !playEffectMusic; }
    void OpenOrCloseVibrate() { playVibrate = !playVibrate; }
    bool IsEffectOpen() const { return playEffectMusic; }
    bool IsVibrateOpen() const { return playVibrate; }

private:
    friend Singleton;
    AudioManager() = default;

    AudioSource& Music() const { return *audioSource.at(0); }
    AudioSource& Effects() const { return *audioSource.at(1); }
};

}  // namespace Corvane
