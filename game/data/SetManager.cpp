/*
 * Passes each settings change to Set, which stores it, and then to whoever must act on it. Mute
 * goes directly to the listed audio sources; the other changes here go out as signals after the
 * store, so a listener that reads the setting back sees the new value.
 */
#include "game/data/SetManager.h"

namespace game {

SetManager* SetManager::Instance = nullptr;

SetManager::SetManager(PreferenceStore prefs, std::string_view systemLanguage)
    : set_(std::make_unique<Set>(prefs, systemLanguage)) {
  Instance = this;
}

SetManager::~SetManager() {
  // Leaves Instance alone if a later manager has replaced this one.
  if (Instance == this) Instance = nullptr;
}

void SetManager::SetMetu(bool b) {
  // The list holds references that do not keep a source alive, so get() may give null for one that
  // is gone.
  for (const auto& source : audioList)
    if (engine::AudioSource* s = source.get()) s->SetMute(b);
  set_->SetMute(b);
}

void SetManager::SetSoundVolume(float v) {
  set_->SetSoundVolume(v);
  soundVolumeChanged.Emit(v);
}

void SetManager::SetMusicVolume(float v) {
  set_->SetMusicVolume(v);
  musicVolumeChanged.Emit(v);
}

void SetManager::SetLanguage(LanguageType v) {
  set_->SetLanguage(v);
  languageChanged.Emit(v);
}

void SetManager::SetControlType(int v) {
  set_->SetControlType(v);
  controlTypeChanged.Emit(v);
}

void SetManager::SetCameraType(int v) {
  set_->SetCameraPoint(v);
  cameraTypeChanged.Emit(v);
}

}  // namespace game
