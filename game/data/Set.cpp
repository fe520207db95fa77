/*
 * Holds the player's settings in memory and writes each change through to the preference store.
 * The constructor loads every setting or its default, and the device's language tag supplies the
 * default language. Setters store at once but tell nobody; SetManager adds the notifications.
 */
#include "game/data/Set.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {
constexpr const char* kMute = "Mute";
constexpr const char* kBlur = "STR_BLUR";
constexpr const char* kControl = "STR_CONTROL";
constexpr const char* kCamera = "STR_CAMERA";
constexpr const char* kLanguage = "STR_LANGUAGE";
constexpr const char* kMusic = "STR_MUSIC_VOLUME";
constexpr const char* kSound = "STR_SOUND_VOLUME";
}  // namespace

// Cuts the tag at its first separator, lowers the case and looks for an exact match: "PT_br"
// becomes "pt" and gives Portuguese, while "fra" matches no code and gives English.
LanguageType Set::DefaultLanguage(std::string_view tag) {
  std::string lang;
  for (char c : tag) {
    if (c == '-' || c == '_' || c == '.' || c == '@') break;
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  struct Entry {
    const char* code;
    LanguageType type;
  };
  static constexpr Entry kTable[] = {
      {"ar", LanguageType::Arabic},     {"zh", LanguageType::Chinese},
      {"fr", LanguageType::French},     {"de", LanguageType::German},
      {"ja", LanguageType::Japanese},   {"ko", LanguageType::Korean},
      {"pt", LanguageType::Portuguese}, {"ru", LanguageType::Russian},
      {"es", LanguageType::Spainish},
  };
  for (const auto& e : kTable)
    if (lang == e.code) return e.type;
  // Also reached by an empty tag.
  return LanguageType::English;
}

Set::Set(PreferenceStore prefs, std::string_view systemLanguage) : prefs_(prefs) {
  mute = prefs.GetBool(kMute, false);
  blur = prefs.GetBool(kBlur, true);
  controlType = prefs.GetInt(kControl, 0);
  cameraPoint = prefs.GetInt(kCamera, 0);
  // The device's choice is not stored, so the language follows the device from start to start
  // until SetLanguage is called.
  language = prefs.GetInt(kLanguage, static_cast<int>(DefaultLanguage(systemLanguage)));
  musicVolume = prefs.GetFloat(kMusic, 0.5f);
  soundVolume = prefs.GetFloat(kSound, 1.f);
}

void Set::SetMute(bool v) {
  mute = v;
  prefs_.SetBool(kMute, v);
}
void Set::SetBlur(bool v) {
  blur = v;
  prefs_.SetBool(kBlur, v);
}
void Set::SetControlType(int v) {
  controlType = v;
  prefs_.SetInt(kControl, v);
}
void Set::SetCameraPoint(int v) {
  cameraPoint = v;
  prefs_.SetInt(kCamera, v);
}
void Set::SetLanguage(LanguageType v) {
  // The enum's number is what gets saved, so renumbering LanguageType would change the meaning of
  // saved settings.
  language = static_cast<int>(v);
  prefs_.SetInt(kLanguage, language);
}
void Set::SetMusicVolume(float v) {
  musicVolume = v;
  prefs_.SetFloat(kMusic, v);
}
void Set::SetSoundVolume(float v) {
  soundVolume = v;
  prefs_.SetFloat(kSound, v);
}

}  // namespace game
