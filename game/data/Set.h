#pragma once

#include <string_view>

#include "game/data/LanguageType.h"
#include "game/data/PreferenceStore.h"

namespace game {

// The player's settings; every set stores its key at once.
class Set {
 public:
  // `systemLanguage` is the device's preferred language ("zh-Hans", "pt_BR", "it" ...),
  // used while no language is stored.
  Set(PreferenceStore prefs, std::string_view systemLanguage);

  // The default language for a system language tag (its language part decides; Chinese in
  // any script is Chinese; anything not in the table is English).
  static LanguageType DefaultLanguage(std::string_view systemLanguage);

  bool Mute() const { return mute; }
  void SetMute(bool v);
  bool Blur() const { return blur; }
  void SetBlur(bool v);
  int ControlType() const { return controlType; }
  void SetControlType(int v);
  int CameraPoint() const { return cameraPoint; }
  void SetCameraPoint(int v);
  LanguageType Language() const { return LanguageFromInt(language); }
  void SetLanguage(LanguageType v);
  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float v);
  float SoundVolume() const { return soundVolume; }
  void SetSoundVolume(float v);

  bool mute;
  bool blur;
  int controlType;
  int cameraPoint;
  int language;
  float musicVolume;
  float soundVolume;

 private:
  PreferenceStore prefs_;
};

}  // namespace game
