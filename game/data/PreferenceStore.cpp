/*
 * Adds bools, colours and numbered keys to the engine's preferences, which know only ints, floats
 * and strings here. Plain values pass straight through, a bool becomes a string, and a colour is
 * split into four float entries. The object holds just a pointer to the Prefs, so copies share one
 * store and the Prefs must outlive them all.
 */
#include "game/data/PreferenceStore.h"

#include "engine/prefs/Prefs.h"

namespace game {

namespace {
// In the component order of glm::vec4, since the loop index picks both the suffix and the
// component.
constexpr const char* kColorSuffix[4] = {"STR_COLOR_R", "STR_COLOR_G", "STR_COLOR_B",
                                         "STR_COLOR_A"};

// Key "Paint" with component 2 gives "PaintSTR_COLOR_B".
std::string ColorKey(std::string_view key, int component) {
  std::string k(key);
  k += kColorSuffix[component];
  return k;
}
}  // namespace

// Nothing separates prefix and id, so a prefix should not end in a digit: "A1" with 2 and "A" with
// 12 both give "A12".
std::string PreferenceStore::Key(std::string_view prefix, int id) {
  std::string k(prefix);
  k += std::to_string(id);
  return k;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return prefs_->HasKey(key);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return prefs_->GetInt(key, defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
  prefs_->SetInt(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return prefs_->GetFloat(key, defaultValue);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  prefs_->SetFloat(key, value);
}

std::string PreferenceStore::GetString(std::string_view key) const {
  return prefs_->GetString(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  prefs_->SetString(key, value);
}

void PreferenceStore::SetBool(std::string_view key, bool value) {
  prefs_->SetString(key, value ? "true" : "false");
}

bool PreferenceStore::GetBool(std::string_view key, bool defaultValue) const {
  // A missing string reads as empty, which would count as false, so the key is tested first to let
  // a default of true through.
  if (!prefs_->HasKey(key)) return defaultValue;
  return prefs_->GetString(key) == "true";
}

void PreferenceStore::SetColor(std::string_view key, const glm::vec4& color) {
  for (int i = 0; i < 4; ++i) prefs_->SetFloat(ColorKey(key, i), color[i]);
}

glm::vec4 PreferenceStore::GetColor(std::string_view key, const glm::vec4& color) const {
  glm::vec4 out = color;
  for (int i = 0; i < 4; ++i) out[i] = prefs_->GetFloat(ColorKey(key, i), color[i]);
  return out;
}

void PreferenceStore::DeleteAll() {
  prefs_->DeleteAll();
}

void PreferenceStore::Flush() {
  prefs_->Flush();
}

}  // namespace game
