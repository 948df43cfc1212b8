/*
 * Works on two sources picked by position, so `InitAudioSource` must have supplied both before a
 * play; otherwise `at` throws.
 */
#include "framework/sound/AudioManager.h"

namespace Corvane {

void AudioManager::PlayBGMusic(const AudioClipPtr& clip) {
    AudioSource& music = Music();
    if (music.IsPlaying() && music.clip == clip) return;
    music.clip = clip;
    music.loop = true;
    music.Play();
}

void AudioManager::PlayEffectMusic(const AudioClipPtr& clip) {
    if (playEffectMusic) Effects().PlayOneShot(clip);
}

void AudioManager::CloseOrOpenBGMusic() {
    // Flipped first, so the branch acts on the new state.
    playBGMusic = !playBGMusic;
    playBGMusic ? OpenBGMusic() : CloseBGMusic();
}

}  // namespace Corvane
