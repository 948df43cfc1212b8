/// One of the sound manager's pooled players: it plays one sound at a time and says when it is done.
#pragma once

#include "engine/reactive/Subject.h"
#include "framework/sound/SoundManager.h"

namespace TileGame::Scripts {

class SoundManager::SoundPlayer {
public:
    /// Raised before the play's own callback.
    Subject<SoundPlayer*> PlaybackComplete;

    SoundPlayer(AudioSource& source, IRoutineControl& routines);

    /// Throws for an unknown mode, and stays idle. A loop plays until `StopImmediate`.
    AudioSource& Play(SoundEntity& entity, PlayOptions options);
    /// Throws when the player is idle.
    void StopImmediate(Vec3 restorePosition);
    bool IsPlaying() const { return _isWaiting; }

private:
    void StartSource(const SoundEntity& entity, const PlayOptions& options);
    Routine WaitForEnd(float releaseTime, Vec3 restorePosition);
    Routine Follow(Ref<Transform> target);
    void Release(Vec3 restorePosition);
    void OnStopped();

    Ref<AudioSource> _audioSource;
    Ref<Transform> _audioTransform;
    IRoutineControl& _routines;
    std::string _currentSound;
    SoundCallback _currentCallback;
    Subscription _currentRoutine;
    Subscription mFollowing;
    bool _isWaiting = false;
};

}  // namespace TileGame::Scripts
