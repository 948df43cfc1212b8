/*
 * Stands between the notifications and `SoundManager`, and asks for the player's switches each
 * time one arrives, so a changed switch counts from the next notification on. Sounds pass through
 * `PlaySound`, which wraps the sender's callback so that the path's playing flag is cleared; music
 * passes through `PlayMusic`.
 */
#include "framework/sound/SoundPlayMediator.h"

#include "framework/constants/ConstDefine.h"
#include "framework/constants/Res.h"
#include "framework/core/GameFacade.h"
#include "player/UserProxy.h"

namespace TileGame::Scripts {
namespace {

// Until the player record has loaded nobody knows the switches, so nothing plays.
bool SoundOn() {
    const UserProxy* player = GameFacade::Instance().UserProxy();
    return player && player->SoundOpened();
}

bool MusicOn() {
    const UserProxy* player = GameFacade::Instance().UserProxy();
    return player && player->MusicOpened();
}

}  // namespace

SoundPlayMediator::SoundPlayMediator(SoundManager& manager) : ViewMediator("SoundManager", manager) {
    On<std::string>(NotiName::PLAY_SOUND, [this](const std::string& path) { PlaySound({path}, false); });
    On<SoundParam>(NotiName::PLAY_SOUND_ONCE, [this](const SoundParam& sound) { PlaySound(sound, true); });
    // The home and game notifications ask for the same track, so going from one screen to the
    // other leaves it running.
    On(NotiName::PLAY_HOME_BG_MUSIC, [this] { PlayMusic(); });
    On(NotiName::PLAY_GAME_BG_MUSIC, [this] { PlayMusic(); });
    // Not tied to the switch, so the music can still be stopped once the switch is off.
    On(NotiName::PAUSE_BG_MUSIC, [this] { View().PauseBackgroundMusic(); });
    On(NotiName::FADE_IN_GAME_BG_MUSIC, [this] {
        if (MusicOn()) View().FadeInBackgroundMusicToVolume(ConstDefine::IN_GAME_MUSIC_BG_VOL);
    });
    On<float>(NotiName::FADE_OUT_GAME_BG_MUSIC, [this](float target) {
        if (MusicOn()) View().FadeOutBackBackgroundToVolume(target);
    });
}

void SoundPlayMediator::PlaySound(const SoundParam& sound, bool onceAtTheSameTime) {
    if (!SoundOn()) return;
    // The callback is kept by one of the manager's own players, so it cannot outlive the manager.
    View().PlaySound(
        sound.soundPath, SoundManager::PlayMode::Simple, 1.0f, onceAtTheSameTime,
        [&manager = View(), then = sound.playCompleteCallback](const auto& path, const auto& clip) {
            // Cleared before the sender's callback runs, so that the callback can play the same
            // path "once" again without being skipped.
            manager.SoundPlayFinished(path, clip);
            // Empty for `PLAY_SOUND`, which supplies a path only.
            if (then) then(path, clip);
        });
}

void SoundPlayMediator::PlayMusic() {
    if (MusicOn() && !View().IsSameBackgroundMusic(Res::MUSIC_BG_LEVEL)) {
        View().PlayBackgroundMusic(Res::MUSIC_BG_LEVEL, true, 1.0f);
    }
}

}  // namespace TileGame::Scripts
