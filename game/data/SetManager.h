#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/data/LanguageType.h"
#include "game/data/PreferenceStore.h"
#include "game/data/Set.h"

namespace game {

// The settings every screen reads and changes. A change is stored at once and applied at
// once: mute to the game's audio sources; volumes, language, control scheme and camera to
// whoever listens (the sound manager, the text tables, the race input and camera). With
// nothing connected a change only stores.
class SetManager {
 public:
  static SetManager* Instance;

  SetManager(PreferenceStore prefs, std::string_view systemLanguage);
  ~SetManager();
  SetManager(const SetManager&) = delete;
  SetManager& operator=(const SetManager&) = delete;

  bool SoundMute() const { return set_->Mute(); }
  void SetSoundMute(bool b) { SetMetu(b); }
  // Mutes or unmutes every audio source of audioList that still exists, then stores "Mute".
  void SetMetu(bool b);
  bool Blur() const { return set_->Blur(); }
  void SetBlur(bool b) { set_->SetBlur(b); }
  int CameraType() const { return set_->CameraPoint(); }
  void SetCameraType(int v);
  int ControlType() const { return set_->ControlType(); }
  void SetControlType(int v);
  float SoundVolume() const { return set_->SoundVolume(); }
  void SetSoundVolume(float v);
  float MusicVolume() const { return set_->MusicVolume(); }
  void SetMusicVolume(float v);
  LanguageType Language() const { return set_->Language(); }
  void SetLanguage(LanguageType v);

  // The game's audio sources, filled by the sound manager as it creates them.
  std::vector<engine::Ref<engine::AudioSource>> audioList;

  // Each after the new value is stored, with that value.
  engine::Signal<float> soundVolumeChanged;  // the button and effect sources
  engine::Signal<float> musicVolumeChanged;  // the music source
  engine::Signal<LanguageType> languageChanged;
  engine::Signal<int> controlTypeChanged;
  engine::Signal<int> cameraTypeChanged;

 private:
  std::unique_ptr<Set> set_;
};

}  // namespace game
