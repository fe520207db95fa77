/*
 * Plays clips through AudioSystem in a headless world and judges them by the engine's clock rather
 * than by ear. The AudioWorld fixture gives each test a fresh world and audio system; Source makes
 * a source with its clip set, and Run steps frames to just before or just after a clip should end.
 * Expected lengths come from clips.json beside the sounds. The script tests at the end build their
 * own world, add the audio commands to a ScriptRunner and compare the failure text it returns.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommands.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;

// The environment variable wins; without it the source tree's own assets are used.
std::string AssetsDir() {
  const char* a = std::getenv("NS_ASSETS_DIR");
  return a ? a : NS_SOURCE_DIR "/assets";
}

engine::WorldOptions Options() {
  engine::WorldOptions o;
  o.assetsDir = AssetsDir();
  return o;
}

struct AudioWorld : ::testing::Test {
  engine::World world{Options()};
  AudioSystem* audio = nullptr;
  // The world owns the system, and `audio` is only a pointer into it.
  void SetUp() override { audio = &world.AddSystem(std::make_unique<AudioSystem>(world, true)); }
  // Nothing sounds yet: the test has to call Play itself.
  AudioSource& Source(const char* name, const char* clip) {
    auto& o = world.CreateObject(name);
    auto& s = o.AddComponent<AudioSource>();
    s.SetClip(audio->LoadClip(clip));
    return s;
  }
  // Steps whole frames of 1/60 s until `seconds` of real time have passed.
  void Run(double seconds) {
    // Rounds to the nearest frame, so 0.1 s is 6 frames and less than 1/120 s is none. Cutting off
    // instead could lose a frame when the product falls just under a whole number.
    const int frames = int(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  }
};

TEST_F(AudioWorld, HeadlessRunsUseTheDummyDriverAndClipsKnowTheirLength) {
  // Either the dummy driver or no device at all will do, so the checks must hold for both.
  EXPECT_NE(audio->device(), AudioSystem::DeviceKind::Real);
  auto clip = audio->LoadClip("audio/clips/click");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip, audio->LoadClip("audio/clips/click")) << "loaded once";
  // The generator's own record of the length.
  std::ifstream in(AssetsDir() + "/audio/clips.json");
  const auto doc = nlohmann::json::parse(in);
  const double expected = doc["clips"]["click"]["seconds"].get<double>();
  EXPECT_NEAR(clip->length(), expected, 0.01);
  // Without any device the file is measured instead of decoded: same answer.
  const std::string path = AssetsDir() + "/audio/clips/click.ogg";
  EXPECT_NEAR(engine::AudioClip::FileLength(path), expected, 0.01);
  // A negative length marks a file that could not be measured.
  EXPECT_LT(engine::AudioClip::FileLength("/no/such/file.ogg"), 0.0);
}

// A missing file, a step out of the folder, an absolute path and an empty path segment all give
// the same null, so a caller cannot tell them apart by the result.
TEST_F(AudioWorld, MissingAndRefusedClipsGiveNull) {
  EXPECT_EQ(audio->LoadClip("audio/clips/nosuch"), nullptr);
  EXPECT_EQ(audio->LoadClip("../secrets"), nullptr);
  EXPECT_EQ(audio->LoadClip("/etc/passwd"), nullptr);
  EXPECT_EQ(audio->LoadClip("audio//clips/click"), nullptr);
}

TEST_F(AudioWorld, IsPlayingFollowsTheClipLengthOnTheEngineClock) {
  auto& s = Source("Ui", "audio/clips/confirm");
  ASSERT_TRUE(s.clip());
  const double len = s.clip()->length();
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_TRUE(audio->IsClipPlaying("confirm")) << "the clip folder may be left out";
  EXPECT_TRUE(audio->IsClipPlaying("audio/clips/confirm"));
  // "firm" is the tail of "confirm": a short name must match from a folder boundary, not just any
  // ending.
  EXPECT_FALSE(audio->IsClipPlaying("firm"));
  // Stops about 3 frames early, more than the half frame that Run may round by; the next 6 frames
  // then carry it past the end.
  Run(len - 0.05);
  EXPECT_TRUE(s.isPlaying());
  Run(0.1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(audio->AnyPlaying());
  // Play restarts from the beginning.
  s.Play();
  // Half plus three quarters is 1.25 lengths since the first Play. A 2 s clip would have ended by
  // 2.5 s, so it is still playing only if the second Play went back to the start.
  Run(len * 0.5);
  s.Play();
  Run(len * 0.75);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioWorld, GameTimeFrozenStillPlaysOnRealTime) {
  auto& s = Source("Ui", "audio/clips/click");
  // At scale 0 game time stands still, and a source timed by it would never end.
  world.time().SetTimeScale(0.f);
  s.Play();
  Run(s.clip()->length() + 0.05);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioWorld, LoopsPlayUntilStopped) {
  auto& s = Source("Music", "audio/clips/BGM0");
  s.SetLoop(true);
  s.Play();
  Run(s.clip()->length() + 1.0);
  EXPECT_TRUE(s.isPlaying());
  // The position wraps at the clip's end, so a length plus 1 s reads as about 1.0; the 0.1 either
  // side takes up frame rounding.
  EXPECT_GE(s.time(), 0.9);
  EXPECT_LT(s.time(), 1.1);
  s.Stop();
  EXPECT_FALSE(audio->AnyPlaying());
}

// Music is opened as a stream (not decoded whole) yet knows its length; the stream is one,
// so a second track stops the first.
TEST_F(AudioWorld, MusicStreamsFromItsFileAndOneTrackPlaysAtATime) {
  auto music = audio->LoadMusic("audio/clips/BGM0");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music, audio->LoadMusic("audio/clips/BGM0")) << "opened once";
  EXPECT_TRUE(music->streamed());
  EXPECT_EQ(music->chunk(), nullptr) << "nothing decoded ahead";
  // Only an opened device gives a music handle; without one the length must still be known.
  if (audio->device() != AudioSystem::DeviceKind::None) {
    EXPECT_NE(music->music(), nullptr);
  }
  std::ifstream in(AssetsDir() + "/audio/clips.json");
  const auto doc = nlohmann::json::parse(in);
  EXPECT_NEAR(music->length(), doc["clips"]["BGM0"]["seconds"].get<double>(), 0.01);
  EXPECT_EQ(audio->LoadMusic("audio/clips/nosuch"), nullptr);
  EXPECT_EQ(audio->LoadMusic("../secrets"), nullptr);

  auto& first = world.CreateObject("Music").AddComponent<AudioSource>();
  first.SetClip(music);
  first.SetLoop(true);
  first.Play();
  Run(0.5);
  EXPECT_TRUE(audio->IsClipPlaying("BGM0"));
  auto& second = world.CreateObject("Race").AddComponent<AudioSource>();
  second.SetClip(audio->LoadMusic("audio/clips/BGM1"));
  second.Play();
  EXPECT_TRUE(second.isPlaying());
  EXPECT_FALSE(first.isPlaying()) << "the stream went to the second track";
  second.Stop();
  // Stopping the second track does not bring the first one back.
  EXPECT_FALSE(audio->AnyPlaying());
}

TEST_F(AudioWorld, DisabledInactiveAndDestroyedSourcesAreSilent) {
  auto& s = Source("Fx", "audio/clips/click");
  s.SetEnabled(false);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  s.SetEnabled(true);
  s.Play();
  s.sceneObject().SetActive(false);
  EXPECT_FALSE(s.isPlaying()) << "deactivation stops it";
  s.sceneObject().SetActive(true);
  s.Play();
  ASSERT_TRUE(audio->AnyPlaying());
  // The source goes with its object, so `s` must not be used after this; only the system is asked.
  world.DestroyImmediate(s.sceneObject());
  EXPECT_FALSE(audio->AnyPlaying());
}

TEST_F(AudioWorld, PlayOnAwakeStartsWhenEnabledAndMuteKeepsTheClock) {
  auto& o = world.CreateObject("Engine");
  // Stays inactive until clip, loop and play-on-awake are set, so that activation is what starts
  // the sound.
  o.SetActive(false);
  auto& s = o.AddComponent<AudioSource>();
  s.SetClip(audio->LoadClip("audio/clips/loop/engine"));
  s.SetLoop(true);
  s.SetPlayOnAwake(true);
  EXPECT_FALSE(s.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.SetMute(true);  // muted sources still play, silently
  EXPECT_TRUE(s.isPlaying());
  s.SetPitch(1.6f);
  EXPECT_FLOAT_EQ(s.pitch(), 1.6f);
  // Pitch is held to an upper limit of 4; 1.6 above went through unchanged.
  s.SetPitch(100.f);
  EXPECT_FLOAT_EQ(s.pitch(), 4.f);
}

}  // namespace

namespace {

// "expect playing CLIP" and "expect silent" read the sources on the engine's clock.
std::string RunAudioScript(const std::string& text, bool playClick) {
  engine::World world{Options()};
  auto& audio = world.AddSystem(std::make_unique<AudioSystem>(world, true));
  auto& src = world.CreateObject("Ui").AddComponent<AudioSource>();
  src.SetClip(audio.LoadClip("audio/clips/click"));
  std::string error;
  auto runner = engine::ScriptRunner::FromText(text, "audio.script", error);
  if (!runner) return error;
  engine::AddAudioCommands(*runner, audio);
  // The end of the script then does not ask the world to quit, and the loop stops on finished(). A
  // failing script still stops it through quitRequested(), with 600 frames, or 10 s, as the limit.
  runner->SetKeepRunning(true);
  auto& r = world.AddSystem(std::move(runner));
  if (playClick) src.Play();
  for (int i = 0; i < 600 && !r.finished() && !world.quitRequested(); ++i) world.Step(1.0 / 60.0);
  return r.failure();
}

TEST(AudioScript, PlayingAndSilent) {
  EXPECT_EQ(RunAudioScript("expect playing click\nwait 1\nexpect silent\n", true), "");
  EXPECT_EQ(RunAudioScript("expect silent\n", false), "");
  // A failed expectation must name the clip it found playing, not just say that it failed.
  const std::string f = RunAudioScript("expect silent\n", true);
  EXPECT_NE(f.find("found playing audio/clips/click"), std::string::npos) << f;
  const std::string g = RunAudioScript("expect playing confirm\n", true);
  EXPECT_NE(g.find("expect playing confirm: found playing audio/clips/click"), std::string::npos)
      << g;
}

}  // namespace
