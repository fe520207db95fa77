#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

namespace game {

// Bool and colour entries on top of the engine's preferences; both write the same store.
// Bools are the strings "true" and "false"; a colour is four floats under the key followed
// by "STR_COLOR_R", "STR_COLOR_G", "STR_COLOR_B" and "STR_COLOR_A". Every set is durable
// when it returns. A read never writes a missing key.
class PreferenceStore {
 public:
  explicit PreferenceStore(engine::Prefs& prefs) : prefs_(&prefs) {}

  // A numbered key: the prefix followed directly by the decimal id ("STR_STAR" 12 ->
  // "STR_STAR12").
  static std::string Key(std::string_view prefix, int id);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  void SetFloat(std::string_view key, float value);
  // A missing string reads as empty.
  std::string GetString(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);

  void SetBool(std::string_view key, bool value);
  // True exactly when the entry is "true"; a missing key gives the default.
  bool GetBool(std::string_view key, bool defaultValue = false) const;

  void SetColor(std::string_view key, const glm::vec4& color);
  // Each missing component takes the matching component of `color`.
  glm::vec4 GetColor(std::string_view key, const glm::vec4& color) const;

  void DeleteAll();
  void Flush();

  engine::Prefs& prefs() const { return *prefs_; }

 private:
  engine::Prefs* prefs_;
};

}  // namespace game
