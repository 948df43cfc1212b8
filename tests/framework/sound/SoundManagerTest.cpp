/*
 * Drives SoundManager mostly as the game does, by notifications, and watches the audio sources
 * under its object. Simulated frames make loads, fades and playback pass, so the waits are chosen
 * against the lengths of the two test sounds. One test listens to the mixed output through a
 * loopback device. Others call the manager or a single SoundPlayer directly, to reach return
 * values, exceptions and positions.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Frame.h"
#include "engine/core/Settings.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/core/GameFacade.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserProxy.h"
#include "support/BuiltContent.h"
#include "support/TempFolder.h"
#include "support/TestSounds.h"

namespace TileGame::Scripts {
namespace {

using namespace TestSounds;
using testing::ElementsAre;
using PlayMode = SoundManager::PlayMode;

constexpr const char* kShort = Res::SOUND_UI_CLICK;  // A tenth of a second.
constexpr const char* kLong = Res::SOUND_UI_HINT;    // Nearly two seconds.
// Music starts only after its load, so a test waits this many seconds before it judges whether it
// plays.
constexpr float kLoadTime = 0.2f;

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The saves go to a temporary folder of this test, set before the user proxy is created.
        Application::Instance().persistentDataPath = mSaves.Path();
        Settings::Load(support::BuildFolder() + "/settings.yaml");
        support::LoadBuiltBundles();
        GameFacade::Instance().RegisterProxy(std::make_shared<UserProxy>());
        Player().SetMusicOpened(true);
        SceneObject& object = SceneObject::Create("Sound");
        music = &object.AddComponent<AudioSource>();
        manager = &object.AddComponent<SoundManager>();
        Frame::Run(0);
    }

    // The body keeps its exact type inside std::any, so a volume is passed as 0.25f, which is a
    // float; 0.25 would arrive as a double.
    static void Send(const char* name, std::any body = {}) {
        GameFacade::Instance().SendNotification(name, std::move(body));
    }
    void PlayOnce(const char* path) {
        Send(NotiName::PLAY_SOUND_ONCE, SoundParam{path, [this](auto&, auto&) { ++finished; }});
    }
    // Names come in the order of the hierarchy, not in the order in which the sounds started. The
    // music source sits on the manager's own object and is left out.
    std::vector<std::string> BusyPlayers() const {
        std::vector<std::string> names;
        for (const AudioSource* source : manager->object().GetComponentsInChildren<AudioSource>()) {
            if (source != music && source->IsPlaying()) names.push_back(source->object().name);
        }
        return names;
    }

    SoundManager* manager = nullptr;
    AudioSource* music = nullptr;
    int finished = 0;

private:
    support::TempFolder mSaves;
};

TEST_F(SoundManagerTest, SoundsAndMusicAreHeardOnlyWhileTheirSwitchIsOn) {
    ASSERT_TRUE(AudioDevice::OpenLoopback());
    Send(NotiName::PLAY_SOUND, kShort);
    EXPECT_GT(Peak(Listen(0.3f)), 0.2f);
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    EXPECT_GT(Peak(Listen(1.0f)), 0.05f);

    Player().SetSoundOpened(false);
    Player().SetMusicOpened(false);
    Send(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.0f);
    Send(NotiName::PAUSE_BG_MUSIC);
    // Lets what was already sounding run out before the silence is measured.
    Listen(0.1f);
    Send(NotiName::PLAY_SOUND, kShort);
    PlayOnce(kLong);
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    EXPECT_EQ(Peak(Listen(1.0f)), 0.0f);
    // The silence comes from the switch and not from a volume left at zero.
    EXPECT_EQ(music->volume, 1.0f);
}

TEST_F(SoundManagerTest, ThePoolGrowsOnDemandAndReusesTheLastPlayerReturned) {
    Send(NotiName::PLAY_SOUND, kShort);
    Send(NotiName::PLAY_SOUND, kLong);
    // The first sound took SoundPlayer4 and the second SoundPlayer3, as players are taken from the
    // end of the pool.
    EXPECT_THAT(BusyPlayers(), ElementsAre("SoundPlayer3", "SoundPlayer4"));
    for (int i = 0; i < 3; ++i) Send(NotiName::PLAY_SOUND, kShort);
    EXPECT_EQ(BusyPlayers().size(), 5u);
    // The fifth sound at once found no idle player, so the pool made SoundPlayer5.
    EXPECT_EQ(BusyPlayers().back(), "SoundPlayer5");

    Frame::Run(3);
    Send(NotiName::PLAY_SOUND, kShort);
    // SoundPlayer3 had the long sound, so it came back last and is the first to be used again.
    EXPECT_THAT(BusyPlayers(), ElementsAre("SoundPlayer3"));
}

TEST_F(SoundManagerTest, PlayOnceIsSkippedUntilTheFirstPlayOfItsPathEnds) {
    Send(NotiName::PLAY_SOUND, kLong);
    Frame::Run(1);
    PlayOnce(kLong);
    EXPECT_EQ(BusyPlayers().size(), 1u);

    // This second play starts at 1 s and ends just before 3 s. At 2 s the first play is over, so
    // PlayOnce is accepted although the same path is still sounding.
    Send(NotiName::PLAY_SOUND, kLong);
    Frame::Run(1);
    PlayOnce(kLong);
    EXPECT_EQ(BusyPlayers().size(), 2u);
    Frame::Run(3);
    // The skipped request never calls back, so only the accepted one counts.
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundManagerTest, ASoundStartedFromACallbackKeepsItsOwnCallback) {
    std::string second;
    const AudioSource* first = manager->_PlaySound(kShort, [&](auto&, auto&) {
        // Getting the same source back shows that the player returns to the pool before its
        // callback runs. The new callback must then survive the end of the old one.
        EXPECT_EQ(manager->_PlaySound(kLong, [&](auto& path, auto&) { second = path; }), first);
    });
    Frame::Run(3);
    EXPECT_EQ(second, kLong);
}

TEST_F(SoundManagerTest, AMissingSoundStillCallsBackButAnEmptyPathDoesNot) {
    PlayOnce("");
    // A callback with no clip adds 10, one with a clip 100, and the empty path would add 1. A
    // total of 10 therefore means exactly one callback, without a clip.
    manager->_PlaySound("Assets/nothing.mp3", [&](auto&, auto& clip) { finished += clip ? 100 : 10; });
    Frame::Run(0.1f);
    EXPECT_EQ(finished, 10);
}

TEST_F(SoundManagerTest, AFailedPlayLeavesNoFlagAndCostsNoPlayer) {
    EXPECT_THROW(manager->PlaySound(kShort, static_cast<PlayMode>(7), 1, false, {}), std::invalid_argument);
    PlayOnce(kShort);
    // The sound plays, so the failed call did not leave its path marked as playing. It plays on
    // SoundPlayer4, the first in line, so no player was lost either.
    EXPECT_THAT(BusyPlayers(), ElementsAre("SoundPlayer4"));

    const ObjectTemplate cramped(
        Value::FromYaml("{name: Cramped, SoundManager: {initialPoolSize: 0, canGrowPool: false}}", "test"));
    SoundManager& other = *cramped.Instantiate().GetComponent<SoundManager>();
    EXPECT_EQ(other.PlaySound(kShort, PlayMode::Simple, 1, true, {}), nullptr);
    // An explicit GrowPool works even where growing on demand is switched off.
    other.GrowPool(1);
    EXPECT_NE(other.PlaySound(kShort, PlayMode::Simple, 1, true, {}), nullptr);
}

TEST_F(SoundManagerTest, APlayerFollowsItsTargetAndAStopCompletesItExactlyOnce) {
    AudioSource& source = SceneObject::Create("Player").AddComponent<AudioSource>();
    SoundManager::SoundPlayer player(source, *manager);
    player.PlaybackComplete.Subscribe(manager, [&](auto) { ++finished; });
    SoundManager::SoundEntity entity{kLong, AssetLoader::LoadAsset<AudioClip>(kLong)};
    Transform& target = SceneObject::Create("Target").transform();

    player.Play(entity, {.playMode = PlayMode::Tracking, .targetTransform = &target});
    target.SetPosition({3, 4, 0});
    Frame::Run(0.1f);
    EXPECT_EQ(source.transform().Position(), Vec3(3, 4, 0));

    player.StopImmediate({1, 1, 0});
    // Runs past the natural end of the sound, where a second completion would show up.
    Frame::Run(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(source.transform().Position(), Vec3(1, 1, 0));
    // Stopping a player that plays nothing is an error.
    EXPECT_THROW(player.StopImmediate({}), std::logic_error);
}

TEST_F(SoundManagerTest, MusicFadesAndIsNotRestartedWhileItPlays) {
    Send(NotiName::PLAY_GAME_BG_MUSIC);
    Send(NotiName::FADE_IN_GAME_BG_MUSIC);
    Frame::Run(0.5f);
    EXPECT_FLOAT_EQ(music->volume, 0.9f);

    Send(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.25f);
    Frame::Run(100);
    Send(NotiName::PLAY_HOME_BG_MUSIC);  // A restart would put the volume back to 1.
    // A restart would take effect only after its load, so the volume is checked once that time has
    // passed.
    Frame::Run(kLoadTime);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
}

TEST_F(SoundManagerTest, APauseDuringTheLoadCancelsTheStart) {
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Send(NotiName::PAUSE_BG_MUSIC);
    Frame::Run(kLoadTime);
    EXPECT_FALSE(music->IsPlaying());

    // The pause cancels only the start that was pending, and a later request plays normally.
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Frame::Run(kLoadTime);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
}  // namespace TileGame::Scripts
