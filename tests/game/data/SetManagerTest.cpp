/*
 * Checks the player's settings in SetManager: defaults, storage, change signals and the muting of
 * audio sources. A setter is expected to update the value, write it to the preferences and, where
 * a signal is connected here, pass the new value on at once. Persistence is shown by destroying
 * the manager, calling Restart and building another.
 */
#include "game/data/SetManager.h"

#include "ProgressFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace gametest {
namespace {

class SetManagerTest : public ProgressFixture {
 protected:
  std::unique_ptr<game::SetManager> Make(const char* systemLanguage = "en-US") {
    return std::make_unique<game::SetManager>(store(), systemLanguage);
  }
};

TEST_F(SetManagerTest, DefaultsWhenNothingIsStored) {
  auto sm = Make();
  EXPECT_FALSE(sm->SoundMute());
  EXPECT_TRUE(sm->Blur());
  EXPECT_EQ(sm->ControlType(), 0);
  EXPECT_EQ(sm->CameraType(), 0);
  EXPECT_FLOAT_EQ(sm->MusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sm->SoundVolume(), 1.f);
  EXPECT_EQ(sm->Language(), game::LanguageType::English);
  // The language worked out from the system is not stored, so a later change of system language
  // still takes effect until the player picks one.
  EXPECT_FALSE(prefs->HasKey("STR_LANGUAGE"));
}

// Only the part before the first '-' or '_' decides, in either letter case: "DE_de.UTF-8" gives
// German and "zh_TW" Chinese. Codes without a match, such as "it" or an empty text, give English.
TEST_F(SetManagerTest, DefaultLanguageFromTheSystemLanguage) {
  struct Case {
    const char* system;
    game::LanguageType expected;
  } cases[] = {
      {"zh-Hans", game::LanguageType::Chinese},    {"zh_TW", game::LanguageType::Chinese},
      {"zh", game::LanguageType::Chinese},         {"ar", game::LanguageType::Arabic},
      {"fr_CA", game::LanguageType::French},       {"de", game::LanguageType::German},
      {"ja", game::LanguageType::Japanese},        {"ko_KR", game::LanguageType::Korean},
      {"pt-BR", game::LanguageType::Portuguese},   {"ru", game::LanguageType::Russian},
      {"es-419", game::LanguageType::Spainish},    {"it", game::LanguageType::English},
      {"", game::LanguageType::English},           {"EN_gb.UTF-8", game::LanguageType::English},
      {"DE_de.UTF-8", game::LanguageType::German},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    EXPECT_EQ(Make(c.system)->Language(), c.expected);
  }
}

TEST_F(SetManagerTest, AStoredLanguageWinsOverTheSystem) {
  auto sm = Make("zh-Hans");
  EXPECT_EQ(sm->Language(), game::LanguageType::Chinese);
  std::vector<game::LanguageType> switched;
  engine::Connection c =
      sm->languageChanged.Connect([&](game::LanguageType t) { switched.push_back(t); });
  sm->SetLanguage(game::LanguageType::Korean);
  EXPECT_EQ(switched, (std::vector<game::LanguageType>{game::LanguageType::Korean}));
  sm.reset();
  Restart();
  // The system still says Chinese, so Korean can only come from the store.
  EXPECT_EQ(Make("zh-Hans")->Language(), game::LanguageType::Korean);
}

TEST_F(SetManagerTest, VolumeChangesApplyAtOnceAndAreStored) {
  auto sm = Make();
  // No setter below passes -1, so a value left at -1 means its signal never fired.
  float music = -1, sound = -1;
  int control = -1, camera = -1;
  engine::Connection c1 = sm->musicVolumeChanged.Connect([&](float v) { music = v; });
  engine::Connection c2 = sm->soundVolumeChanged.Connect([&](float v) { sound = v; });
  engine::Connection c3 = sm->controlTypeChanged.Connect([&](int v) { control = v; });
  engine::Connection c4 = sm->cameraTypeChanged.Connect([&](int v) { camera = v; });
  sm->SetMusicVolume(0.2f);
  sm->SetSoundVolume(0.7f);
  EXPECT_FLOAT_EQ(music, 0.2f);
  EXPECT_FLOAT_EQ(sound, 0.7f);
  EXPECT_FLOAT_EQ(prefs->GetFloat("STR_MUSIC_VOLUME"), 0.2f);
  EXPECT_FLOAT_EQ(prefs->GetFloat("STR_SOUND_VOLUME"), 0.7f);
  sm->SetControlType(1);
  sm->SetCameraType(1);
  sm->SetBlur(false);
  EXPECT_EQ(control, 1);
  EXPECT_EQ(camera, 1);
  sm.reset();
  Restart();
  sm = Make();
  EXPECT_EQ(sm->ControlType(), 1);
  EXPECT_EQ(sm->CameraType(), 1);
  EXPECT_FALSE(sm->Blur());
}

TEST_F(SetManagerTest, MuteSkipsAudioSourcesThatWereDestroyed) {
  engine::World world;
  auto& a = world.CreateObject("A").AddComponent<engine::AudioSource>();
  auto& b = world.CreateObject("B").AddComponent<engine::AudioSource>();
  auto sm = Make();
  // The list holds Ref handles rather than plain pointers, which lets the manager notice that a
  // source is gone.
  sm->audioList = {engine::Ref<engine::AudioSource>(a), engine::Ref<engine::AudioSource>(b)};
  // From here on b refers to a destroyed component and must not be touched; muting has to pass
  // over its entry and still reach the live one.
  world.DestroyImmediate(b.sceneObject());
  sm->SetSoundMute(true);
  EXPECT_TRUE(a.mute());
  EXPECT_TRUE(sm->SoundMute());
  EXPECT_EQ(prefs->GetString("Mute"), "true");
  // SetMetu works on the same state as SetSoundMute: it unmutes the live source and overwrites the
  // same "Mute" entry.
  sm->SetMetu(false);
  EXPECT_FALSE(a.mute());
  EXPECT_EQ(prefs->GetString("Mute"), "false");
}

}  // namespace
}  // namespace gametest
