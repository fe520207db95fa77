/*
 * Implements the null-tolerant helpers through which screens play sounds, show notices, and change
 * objects and labels, plus a reader for name lists in settings.
 */
#include "game/screens/ScreenHelpers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/MessageWindow.h"

namespace game {

void Sound(const char* name) {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(name);
}

void Toast(const std::string& text) {
  if (auto* w = MessageWindow::Instance.get()) w->ShowMessageTusi(text);
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& t, std::string_view s) {
  if (auto* p = t.get()) p->SetText(s);
}

engine::RectTransform* Rect(engine::SceneObject* o) {
  // transform() returns a reference; casting its address gives null for a plain Transform, where a
  // reference cast would throw.
  return o ? dynamic_cast<engine::RectTransform*>(&o->transform()) : nullptr;
}

std::vector<std::string> ReadNames(const nlohmann::json& s, const char* key,
                                   engine::LoadContext& ctx) {
  std::vector<std::string> out;
  auto it = s.find(key);
  if (it == s.end()) return out;
  if (!it->is_array()) {
    ctx.Error(fmt::format("{} must be a list of names", key));
    return out;
  }
  // An entry that is not a string keeps its slot, so positions stay as authored: ["a", 5, "b"]
  // reads as "a", "", "b".
  for (const auto& v : *it) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
  return out;
}

}  // namespace game
