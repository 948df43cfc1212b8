/*
 * Carries one play at a time on one source, from start to release. `Play` sets up the source and
 * starts `WaitForEnd`; that routine and `StopImmediate` both finish in `Release`, which puts the
 * source back in place, marks the player idle and lets `OnStopped` report the end. A loop gets no
 * waiting routine.
 */
#include "framework/sound/SoundPlayer.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

namespace TileGame::Scripts {

SoundManager::SoundPlayer::SoundPlayer(AudioSource& source, IRoutineControl& routines)
    : _audioSource(&source), _audioTransform(&source.transform()), _routines(routines) {}

AudioSource& SoundManager::SoundPlayer::Play(SoundEntity& entity, PlayOptions options) {
    const PlayMode mode = options.playMode;
    // Tested before any member changes, since an enum can hold a cast number outside its names.
    if (mode < PlayMode::Simple || mode > PlayMode::Tracking) {
        throw std::invalid_argument(
            fmt::format("Cannot process unknown {0} '{1}'.", "PlayMode", static_cast<int>(mode)));
    }
    _currentSound = entity.soundType;
    _currentCallback = std::move(options.playFinishedCallback);
    _isWaiting = true;
    // Written on each play, because the entity is shared by all plays of its path: a `Loop` play
    // must not make the next `Simple` one loop.
    entity.loop = mode == PlayMode::Loop;
    StartSource(entity, options);
    if (entity.loop) return *_audioSource;

    // Read before the mode moves the source, so that the release can bring it back here.
    const Vec3 home = _audioTransform->Position();
    if (mode == PlayMode::Positioned) _audioTransform->SetPosition(options.targetPosition);
    if (mode == PlayMode::Tracking) mFollowing = _routines.StartRoutine(Follow(options.targetTransform));
    const float pitch = _audioSource->pitch;
    // Pitch changes the playing time: a 2 s clip at pitch 2 takes 1 s, and at -0.5 it takes 4 s.
    // Without a clip, or at pitch 0, the time is 0, which avoids a division by zero.
    const float releaseTime =
        entity.audioClip && pitch != 0 ? std::abs(entity.audioClip->Length() / pitch) : 0;
    _currentRoutine = _routines.StartRoutine(WaitForEnd(releaseTime, home));
    return *_audioSource;
}

void SoundManager::SoundPlayer::StopImmediate(Vec3 restorePosition) {
    if (!_isWaiting) throw std::logic_error("Cannot stop, no active playback is registered.");
    _audioSource->Stop();
    // Without this the waiting routine would release the player a second time, perhaps in the
    // middle of its next play.
    _currentRoutine.Dispose();
    Release(restorePosition);
}

void SoundManager::SoundPlayer::StartSource(const SoundEntity& entity, const PlayOptions& options) {
    // The cosmetic stream, so that the sound switch never changes a deal.
    Random& random = Random::Cosmetic();
    _audioSource->pitch = random.Range(entity.pitchLow, entity.pitchHigh) * options.pitchMultiplier;
    _audioSource->volume = random.Range(entity.volumeLow, entity.volumeHigh) * options.volumeMultiplier;
    _audioSource->clip = entity.audioClip;
    _audioSource->loop = entity.loop;
    _audioSource->Play();
}

Routine SoundManager::SoundPlayer::WaitForEnd(float releaseTime, Vec3 restorePosition) {
    // A play of 1 s is first tested after 1.05 s, then every 0.1 s while the source is still
    // playing.
    co_await WaitSeconds(releaseTime + RELEASE_MARGIN);
    while (_audioSource->IsPlaying()) co_await WaitSeconds(RETRYRELEASE_WAIT);
    Release(restorePosition);
}

Routine SoundManager::SoundPlayer::Follow(Ref<Transform> target) {
    while (target) {
        _audioTransform->SetPosition(target->Position());
        co_await WaitNextFrame();
    }
}

void SoundManager::SoundPlayer::Release(Vec3 restorePosition) {
    // Ends first, or the next frame would move the source back to its target.
    mFollowing.Dispose();
    _audioTransform->SetPosition(restorePosition);
    // Must precede `OnStopped`, which throws while the flag is set.
    _isWaiting = false;
    OnStopped();
}

void SoundManager::SoundPlayer::OnStopped() {
    if (_isWaiting) {
        throw std::logic_error(
            "Playback completion handling cannot execute. Active playback still registered.");
    }
    // Taken out first: the callback may well start another sound on this very player.
    const std::string path = std::exchange(_currentSound, {});
    const SoundCallback callback = std::exchange(_currentCallback, nullptr);
    // Kept as a copy, since a sound started by the callback would replace the source's clip.
    const AudioClipPtr clip = _audioSource->clip;
    _currentRoutine = {};
    PlaybackComplete.Emit(this);
    if (callback) callback(path, clip);
}

}  // namespace TileGame::Scripts
