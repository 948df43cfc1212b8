/*
 * Lends pooled players to sounds by asset path, and runs the music on one separate source. The
 * `PlaySound` variants only fill in `PlayOptions`; `Play_Internal` checks the path, loads the clip
 * and starts the player at the back of the pool, which leaves the pool until its
 * `PlaybackComplete` puts it back. The path's playing flag is set here but cleared only by
 * `SoundPlayFinished`, which the play's callback has to call. Music loads asynchronously, and
 * `mPendingMusic` decides whether a finished load may still start.
 */
#include "framework/sound/SoundManager.h"

#include "assets/Assets.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "framework/core/GameFacade.h"
#include "framework/sound/SoundPlayMediator.h"
#include "framework/sound/SoundPlayer.h"

namespace TileGame::Scripts {
namespace {

using brevan::Assets;
using brevan::AssetType;

constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.6f;

}  // namespace

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::Bind(Fields& fields) {
    fields("initialPoolSize", _initialPoolSize);
    fields("canGrowPool", _canGrowPool);
}

void SoundManager::Awake() {
    // `SoundPlayPreChecks` calls this method too, so without the guard each play would fill the
    // pool again.
    if (_initialized) return;
    backgroundAudioSource = object().GetComponent<AudioSource>();
    GrowPool(_initialPoolSize);
    _initialized = true;
    object().KeepAcrossScenes();
}

void SoundManager::Start() {
    GameFacade::Instance().RegisterMediator(std::make_shared<SoundPlayMediator>(*this));
}

Subscription SoundManager::StartRoutine(Routine routine) {
    // The qualified name matters: a plain `StartRoutine` would call this override again without
    // end.
    return Component::StartRoutine(std::move(routine));
}

AudioSource* SoundManager::Play_Internal(const std::string& path, PlayOptions options) {
    // A path not seen before is inserted as false, so its first play passes. Plays made without
    // this option set the flag as well, and so can hold back a later one that asks for it.
    if (options.onceAtTheSameTime && _soundPlayingDict[path]) return nullptr;
    std::vector<SoundEntity>* entities = SoundPlayPreChecks(path);
    if (!entities) return nullptr;

    SoundEntity& entity = GetRandomSound(*entities);
    entity.audioClip = Assets::LoadAsset(path, AssetType::Of<AudioClip>())->As<AudioClip>();
    // The player is used while it is still in the pool. `WaitForEnd` first waits for at least
    // `RELEASE_MARGIN`, so the player cannot hand itself back before the pop below, which would
    // then remove the wrong entry.
    AudioSource& source = _soundPlayerPool.back()->Play(entity, std::move(options));
    // Only now, so that a play that fails costs no player and leaves no flag behind.
    _soundPlayerPool.pop_back();
    _soundPlayingDict[path] = true;
    return &source;
}

AudioSource* SoundManager::PlaySound(const std::string& path, PlayMode playMode, float volumeScale,
                                     bool onceAtTheSameTime, SoundCallback callback) {
    return Play_Internal(path, {.onceAtTheSameTime = onceAtTheSameTime,
                                .volumeMultiplier = volumeScale,
                                .playMode = playMode,
                                .playFinishedCallback = std::move(callback)});
}

AudioSource* SoundManager::PlaySound(const std::string& path, float volume, float pitch,
                                     SoundCallback callback) {
    return Play_Internal(
        path,
        {.volumeMultiplier = volume, .pitchMultiplier = pitch, .playFinishedCallback = std::move(callback)});
}

AudioSource* SoundManager::_PlaySound(const std::string& path, SoundCallback callback) {
    return Play_Internal(path, {.playFinishedCallback = std::move(callback)});
}

AudioSource* SoundManager::PlaySoundPositioned(const std::string& path, Vec3 position, SoundCallback callback,
                                               float volume, float pitch) {
    return Play_Internal(path, {.volumeMultiplier = volume,
                                .pitchMultiplier = pitch,
                                .playMode = PlayMode::Positioned,
                                .targetPosition = position,
                                .playFinishedCallback = std::move(callback)});
}

AudioSource* SoundManager::PlaySoundPositioned(const std::string& path, Transform& target,
                                               SoundCallback callback, float volume, float pitch) {
    return Play_Internal(path, {.volumeMultiplier = volume,
                                .pitchMultiplier = pitch,
                                .playMode = PlayMode::Tracking,
                                .targetTransform = &target,
                                .playFinishedCallback = std::move(callback)});
}

void SoundManager::SoundPlayFinished(const std::string& path, const AudioClipPtr&) {
    _soundPlayingDict[path] = false;
}

std::vector<SoundManager::SoundEntity>* SoundManager::SoundPlayPreChecks(const std::string& path) {
    // Makes sure the pool exists even when a sound is asked for before the component has been
    // awakened.
    Awake();
    if (path.empty()) return nullptr;
    std::vector<SoundEntity>& entities = _soundMap[path];
    // A new path gets one entity whose ranges all run from 1 to 1, so its volume and pitch are
    // just the multipliers of the play. It also guarantees `GetRandomSound` a list that is not
    // empty.
    if (entities.empty()) entities.push_back({.soundType = path});
    // Grows only when no player is idle: with the default size of 4, a fifth overlapping sound
    // adds "SoundPlayer5". If growing is switched off, that sound is dropped instead.
    if (_soundPlayerPool.empty() && _canGrowPool) GrowPool(1);
    return _soundPlayerPool.empty() ? nullptr : &entities;
}

SoundManager::SoundEntity& SoundManager::GetRandomSound(std::vector<SoundEntity>& entities) {
    return entities[Random::Cosmetic().Range(0, static_cast<int>(entities.size()))];
}

void SoundManager::GrowPool(int num) {
    for (int i = 0; i < num; ++i) {
        SceneObject& holder = SceneObject::Create(
            SOUNDPLAYER_GO_NAMEBASE + std::to_string(++_soundPlayerNameIndex), &transform());
        // `mPlayers` owns the players, while the pool holds bare pointers. These stay valid when
        // the vector grows, because only the `unique_ptr`s move.
        SoundPlayer& player =
            *mPlayers.emplace_back(std::make_unique<SoundPlayer>(holder.AddComponent<AudioSource>(), *this));
        player.PlaybackComplete.Subscribe(this, [this](SoundPlayer* done) { OnPlaybackFinished(*done); });
        _soundPlayerPool.push_back(&player);
    }
}

void SoundManager::OnPlaybackFinished(SoundPlayer& player) {
    // Goes to the back, where the next play takes its player from, so the one that finished last
    // is used first.
    _soundPlayerPool.push_back(&player);
}

void SoundManager::PlayBackgroundMusic(const std::string& musicPath, bool loop, float volume) {
    // Noted before the clip has loaded, so the name alone does not prove that the track can be
    // heard; `IsSameBackgroundMusic` therefore tests the source as well.
    mCurrentBackgroundMusicPath = musicPath;
    // Cancels the start of an earlier track that is still loading. If A is requested and then B, a
    // late A finds its owner gone and returns; without this, whichever loaded last would play.
    mPendingMusic.Reset();
    const brevan::AssetRequestPtr request = Assets::LoadAssetAsync(musicPath, AssetType::Of<AudioClip>());
    if (!request) return;
    request->completed.emplace_back([=, this, wanted = Owner(mPendingMusic)](brevan::AssetRequest& loaded) {
        if (!wanted.Alive()) return;
        backgroundAudioSource->clip = loaded.As<AudioClip>();
        backgroundAudioSource->loop = loop;
        backgroundAudioSource->mute = false;
        backgroundAudioSource->volume = volume;
        backgroundAudioSource->Play();
    });
}

// False while the track is loading over silence, and after a pause, although the path is still
// remembered. This is what lets the same track be started again after `PauseBackgroundMusic`.
bool SoundManager::IsSameBackgroundMusic(const std::string& musicPath) const {
    return musicPath == mCurrentBackgroundMusicPath && backgroundAudioSource->IsPlaying();
}

void SoundManager::PauseBackgroundMusic() {
    mPendingMusic.Reset();
    backgroundAudioSource->Stop();
}

void SoundManager::FadeInBackgroundMusicToVolume(float target) {
    FadeMusic(target, kFadeInSeconds);
}

void SoundManager::FadeOutBackBackgroundToVolume(float target) {
    FadeMusic(target, kFadeOutSeconds);
}

void SoundManager::FadeMusic(float target, float seconds) {
    AudioSource* music = &*backgroundAudioSource;
    // Ends a running fade first, or two tweens would write the volume at once. The new one reads
    // its start from the source: a fade stopped at 0.5 continues from 0.5.
    mMusicFade.Kill();
    mMusicFade = ValueTo(
        music, [music] { return music->volume; }, [music](float volume) { music->volume = volume; }, target,
        seconds);
}

}  // namespace TileGame::Scripts
