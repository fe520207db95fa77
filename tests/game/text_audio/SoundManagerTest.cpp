/*
 * Runs the sound manager against an audio system with a dummy device and the shipped clips,
 * stepping the world by hand so that delays and clip lengths elapse in simulated time. Requests go
 * in through the sound manager or through the settings object, and results are read back from the
 * audio system and the channel sources. The settings must exist before the sound manager is
 * initialised, so each test begins with the fixture's start call. Between them the tests fix the
 * rules for interrupting, dropping, delaying, muting and restarting sounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TextFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/data/PreferenceStore.h"
#include "game/data/SetManager.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace gametest {
namespace {

using game::MusicName;
using game::SoundManager;

// A world with the shipped clips, the dummy audio device, settings on a fresh prefs.db and a
// sound manager on a game-context object.
class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : world(engine::WorldOptions{ShippedAssets()}) {
    std::filesystem::create_directories(prefsDir.dir() + "/user");
    prefs = std::make_unique<engine::Prefs>(prefsDir.dir() + "/user");
    audio = &world.AddSystem(std::make_unique<engine::AudioSystem>(world, true));
  }
  // Members die in reverse order of declaration, so the settings and prefs go before the world.
  // Destroying the context object here ends the sound manager while both still exist.
  ~SoundTest() override {
    if (context) world.DestroyImmediate(*context);
  }

  // The mute flag is written to the prefs before the settings object is built on them, so a muted
  // start looks like a choice stored by an earlier run. A test may call this again once it has
  // destroyed the context object.
  void Start(bool mutedBefore = false) {
    if (mutedBefore) game::PreferenceStore(*prefs).SetBool("Mute", true);
    settings = std::make_unique<game::SetManager>(game::PreferenceStore(*prefs), "en");
    context = &world.CreateObject("GameContext1");
    sound = &context->AddComponent<SoundManager>();
    sound->Init();
  }
  // Adding 0.5 rounds to the nearest whole frame: 0.55 s gives 33 steps, and 1/60 s gives exactly
  // one.
  void Seconds(double s) {
    for (int i = 0, n = int(s * 60.0 + 0.5); i < n; ++i) world.Step(1.0 / 60.0);
  }
  bool Playing(const char* clip) const { return audio->IsClipPlaying(clip); }
  // The channel used by PlayAudio, where a new sound replaces the current one.
  engine::AudioSource& btn() const { return *sound->btnAudioSource; }
  // The channel used by PlayAudioUninterrupted, which refuses requests while it is busy.
  engine::AudioSource& fx() const { return *sound->soundAudioSource; }

  // Declared first so that it is destroyed last: the folder is removed only after the prefs stored
  // in it are gone.
  TempAssets prefsDir;
  engine::World world;
  std::unique_ptr<engine::Prefs> prefs;
  // Owned by the world, as are the context object and the sound manager below.
  engine::AudioSystem* audio = nullptr;
  std::unique_ptr<game::SetManager> settings;
  // Null until Start. A test that destroys the object itself must reset this to null, or the
  // destructor would destroy it again.
  engine::SceneObject* context = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(SoundTest, StartUpPlaysTheFrontEndMusicAtTheStoredVolume) {
  Start();
  EXPECT_TRUE(sound->isBGMPlaying());
  EXPECT_TRUE(Playing("BGM0"));
  EXPECT_TRUE(sound->musicAudioCSource->loop());
  EXPECT_FLOAT_EQ(sound->BGMVolume(), settings->MusicVolume());
  EXPECT_FLOAT_EQ(btn().volume(), 1.f);
  EXPECT_EQ(settings->audioList.size(), 3u) << "the three channels are listed for muting";
  EXPECT_EQ(SoundManager::Instance.get(), sound);
}

TEST_F(SoundTest, ASecondInterfaceSoundCutsTheFirst) {
  Start();
  sound->PlayAudio(MusicName::confirm);  // 0.55 s
  Seconds(0.1);
  sound->PlayAudio(MusicName::wrong);
  // Only 0.1 s of the 0.55 s clip has run, so its silence means it was cut and did not simply end.
  EXPECT_FALSE(Playing("confirm"));
  EXPECT_TRUE(Playing("wrong"));
}

TEST_F(SoundTest, AnEffectRequestWhileOnePlaysIsDropped) {
  Start();
  sound->PlayAudioUninterrupted(MusicName::go4);  // 0.95 s
  Seconds(0.2);
  sound->PlayAudioUninterrupted(MusicName::engine);
  EXPECT_TRUE(Playing("go4"));
  EXPECT_FALSE(Playing("engine"));
  Seconds(1.0);  // go4 is over: the channel takes the next request
  // An idle channel also shows that the refused request was not queued to follow go4.
  EXPECT_FALSE(fx().isPlaying());
  sound->PlayAudioUninterrupted(MusicName::engine);
  EXPECT_TRUE(Playing("engine"));
}

TEST_F(SoundTest, MutedAtStartNothingPlays) {
  Start(/*mutedBefore=*/true);
  EXPECT_TRUE(sound->Mute());
  EXPECT_FALSE(sound->isBGMPlaying());
  sound->PlayAudio(MusicName::click);
  sound->PlayAudioUninterrupted(MusicName::engine);
  sound->PlayBGM();
  sound->PlayBGM(MusicName::BGMName0);
  // Six frames give a start that was merely postponed the chance to show up.
  Seconds(0.1);
  EXPECT_FALSE(audio->AnyPlaying());
}

// Unmuting through the settings restarts the music within one frame, whereas SetMute(false) on the
// sound manager leaves it stopped.
TEST_F(SoundTest, UnmutingInTheSettingsBringsSoundBack) {
  Start(/*mutedBefore=*/true);
  settings->SetSoundMute(false);
  Seconds(1.0 / 60.0);
  EXPECT_FALSE(sound->Mute());
  EXPECT_TRUE(Playing("BGM0"));
  sound->PlayAudio(MusicName::click);
  EXPECT_TRUE(Playing("click"));
}

// The sound is due at 0.5 s, the mute comes at 0.2 s and the check at 0.7 s. The 0.55 s clip would
// still be sounding then if the mute had not cancelled it.
TEST_F(SoundTest, ADelayedSoundAfterMuteStaysSilent) {
  struct Case {
    const char* how;
    bool throughSettings;
  } cases[] = {{"sound manager", false}, {"settings", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Start();
    sound->PlayAudio(MusicName::confirm, 0.5f);
    Seconds(0.2);
    if (c.throughSettings)
      settings->SetSoundMute(true);
    else
      sound->SetMute(true);
    Seconds(0.5);
    EXPECT_FALSE(Playing("confirm"));
    EXPECT_FALSE(btn().isPlaying());
    // The next case needs a new sound manager, and the null pointer keeps the destructor away from
    // the destroyed object.
    world.DestroyImmediate(*context);
    context = nullptr;
  }
}

TEST_F(SoundTest, ADelayedSoundWaitsInGameTime) {
  Start();
  sound->PlayAudio(MusicName::reward, 0.5f);
  world.time().SetTimeScale(0.f);
  // Twice the delay passes in frames, but none of it counts while the time scale is 0.
  Seconds(1.0);
  EXPECT_FALSE(Playing("reward"));
  world.time().SetTimeScale(1.f);
  Seconds(0.55);
  EXPECT_TRUE(Playing("reward"));
}

TEST_F(SoundTest, UnknownMusicKeepsThePreviousClipAndPlaysIt) {
  Start();
  sound->PlayBGM("BGM1");
  Seconds(0.5);
  sound->PlayBGM("no_such_track");
  EXPECT_EQ(sound->musicAudioCSource->clip()->name(), "audio/clips/BGM1");
  EXPECT_TRUE(sound->isBGMPlaying());
  EXPECT_LT(sound->musicAudioCSource->time(), 0.1) << "played again from the start";
  // Stopping also drops the clip, so a later PlayBGM without a name has nothing to play. Muting
  // keeps the clip, which is why PlayBGM works after an unmute.
  sound->StopBGM();
  EXPECT_FALSE(sound->isBGMPlaying());
  sound->PlayBGM();  // no clip: nothing
  EXPECT_FALSE(sound->isBGMPlaying());
}

TEST_F(SoundTest, MuteStopsMusicAndUnmuteDoesNotRestartIt) {
  Start();
  sound->SetMute(true);
  EXPECT_FALSE(sound->isBGMPlaying());
  sound->SetMute(false);
  EXPECT_FALSE(sound->isBGMPlaying());
  sound->PlayBGM();
  EXPECT_TRUE(sound->isBGMPlaying());
}

// No frame is stepped between a setting and its check, so the new volume must be applied within
// the setter call. The sound volume drives both the button and the effect channel.
TEST_F(SoundTest, VolumeSettingsReachTheChannelsAtOnce) {
  Start();
  settings->SetMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(sound->BGMVolume(), 0.2f);
  settings->SetSoundVolume(0.3f);
  EXPECT_FLOAT_EQ(btn().volume(), 0.3f);
  EXPECT_FLOAT_EQ(fx().volume(), 0.3f);
}

TEST_F(SoundTest, EveryClipNameHasAClip) {
  Start();
  const char* names[] = {MusicName::BGMName0,
                         "BGM1",
                         "BGM2",
                         "BGM3",
                         MusicName::begin,
                         MusicName::unlock,
                         MusicName::click,
                         MusicName::ClockTicking,
                         MusicName::open,
                         MusicName::lottery,
                         MusicName::start,
                         MusicName::car,
                         MusicName::eat,
                         MusicName::smallnos,
                         MusicName::bignos,
                         MusicName::paint,
                         MusicName::upgrade,
                         MusicName::go1,
                         MusicName::go4,
                         MusicName::wrong,
                         MusicName::lucky,
                         MusicName::result,
                         MusicName::count,
                         MusicName::engine,
                         MusicName::timeout,
                         MusicName::racerout,
                         MusicName::reward,
                         MusicName::confirm,
                         MusicName::fail,
                         MusicName::Horn0,
                         MusicName::Horn1,
                         MusicName::gogogo,
                         MusicName::perfect,
                         MusicName::voice_hey,
                         MusicName::voice_uoh,
                         MusicName::voice_ola,
                         MusicName::voice_wow,
                         MusicName::voice_yaho,
                         MusicName::voice_yahaho,
                         MusicName::voice_yeah};
  for (const char* n : names) {
    auto clip = audio->LoadClip(sound->ResDir + n);
    // A fatal check, because the clip is dereferenced on the next line.
    ASSERT_TRUE(clip) << n;
    EXPECT_GT(clip->length(), 0.0) << n;
  }
}

}  // namespace
}  // namespace gametest
