#include "game/data/SetManager.h"

namespace game {

SetManager* SetManager::Instance = nullptr;

SetManager::SetManager(PreferenceStore prefs, std::string_view systemLanguage)
    : set_(std::make_unique<Set>(prefs, systemLanguage)) {
  Instance = this;
}

SetManager::~SetManager() {
  if (Instance == this) Instance = nullptr;
}

void SetManager::SetMetu(bool b) {
  for (const auto& source : audioList)
    if (engine::AudioSource* s = source.get()) s->SetMute(b);
  set_->SetMute(b);
}

void SetManager::SetSoundVolume(float v) {
  set_->SetSoundVolume(v);
  if (soundVolumeChanged) soundVolumeChanged(v);
}

void SetManager::SetMusicVolume(float v) {
  set_->SetMusicVolume(v);
  if (musicVolumeChanged) musicVolumeChanged(v);
}

void SetManager::SetLanguage(LanguageType v) {
  set_->SetLanguage(v);
  if (languageChanged) languageChanged(v);
}

}  // namespace game
