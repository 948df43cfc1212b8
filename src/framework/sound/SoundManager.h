/// Plays every sound of the game on a pool of players, and the music on its own object's source. Nobody
/// calls it: send the notifications that `SoundPlayMediator` listens to.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "framework/sound/IRoutineControl.h"
#include "framework/sound/SoundParam.h"

namespace TileGame::Scripts {

class SoundManager final : public Component, public IRoutineControl {
public:
    enum class PlayMode { Simple, Loop, Positioned, Tracking };

    /// A sound, and the ranges from which each play of it draws its volume and pitch.
    struct SoundEntity {
        std::string soundType;  ///< The asset path.
        AudioClipPtr audioClip;
        bool loop = false;
        float volumeLow = 1.0f, volumeHigh = 1.0f;
        float pitchLow = 1.0f, pitchHigh = 1.0f;
    };

    /// How a sound is to be played.
    struct PlayOptions {
        bool onceAtTheSameTime = false;  ///< Skips the play while the path's playing flag is set.
        float volumeMultiplier = 1.0f;
        float pitchMultiplier = 1.0f;
        PlayMode playMode = PlayMode::Simple;
        Ref<Transform> targetTransform;     ///< For `Tracking`.
        Vec3 targetPosition = _zeroVector;  ///< For `Positioned`.
        SoundCallback playFinishedCallback;
    };

    class SoundPlayer;

    static constexpr float RELEASE_MARGIN = 0.05f;    ///< Seconds a player is kept beyond its clip's length.
    static constexpr float RETRYRELEASE_WAIT = 0.1f;  ///< Seconds between tests of a source that plays on.
    static constexpr const char* SOUNDPLAYER_GO_NAMEBASE = "SoundPlayer";

    Ref<AudioSource> backgroundAudioSource;

    SoundManager();
    ~SoundManager() override;
    void Bind(Fields& fields) override;

    /// The core of every play. None when the play is skipped or fails; no callback runs then.
    AudioSource* Play_Internal(const std::string& path, PlayOptions options);
    AudioSource* PlaySound(const std::string& path, PlayMode playMode, float volumeScale,
                           bool onceAtTheSameTime, SoundCallback callback);
    AudioSource* PlaySound(const std::string& path, float volume, float pitch, SoundCallback callback);
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sound channel has always had.
    AudioSource* _PlaySound(const std::string& path, SoundCallback callback);
    AudioSource* PlaySoundPositioned(const std::string& path, Vec3 position, SoundCallback callback,
                                     float volume = 1.0f, float pitch = 1.0f);
    AudioSource* PlaySoundPositioned(const std::string& path, Transform& target, SoundCallback callback,
                                     float volume = 1.0f, float pitch = 1.0f);
    /// Clears the path's playing flag.
    void SoundPlayFinished(const std::string& path, const AudioClipPtr& clip);
    void GrowPool(int num);

    /// Starts the track from its beginning once it has loaded.
    void PlayBackgroundMusic(const std::string& musicPath, bool loop, float volume);
    /// Whether that track is the one playing.
    bool IsSameBackgroundMusic(const std::string& musicPath) const;
    /// Stops the music, and keeps a track that is still loading from starting.
    void PauseBackgroundMusic();
    void FadeInBackgroundMusicToVolume(float target);
    void FadeOutBackBackgroundToVolume(float target);

    Subscription StartRoutine(Routine routine) override;

private:
    static inline const Vec3 _zeroVector{0.0f};

    void Awake() override;
    void Start() override;

    /// The path's entities, with an idle player ready for them; none when the play cannot go ahead.
    std::vector<SoundEntity>* SoundPlayPreChecks(const std::string& path);
    static SoundEntity& GetRandomSound(std::vector<SoundEntity>& entities);
    void OnPlaybackFinished(SoundPlayer& player);
    void FadeMusic(float target, float seconds);

    int _initialPoolSize = 4;
    bool _canGrowPool = true;
    bool _initialized = false;
    int _soundPlayerNameIndex = 0;
    std::map<std::string, std::vector<SoundEntity>> _soundMap;
    std::map<std::string, bool> _soundPlayingDict;
    std::vector<std::unique_ptr<SoundPlayer>> mPlayers;
    std::vector<SoundPlayer*> _soundPlayerPool;  // The idle ones, as a stack.

    std::string mCurrentBackgroundMusicPath;
    Scope mPendingMusic;  // Owns the start of a track that is loading.
    Tween mMusicFade;
};

}  // namespace TileGame::Scripts
