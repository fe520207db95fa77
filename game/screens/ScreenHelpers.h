#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class LoadContext;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Small helpers the front-end screens share. Each takes what may already be gone (a
// destroyed object, a missing sound manager or message window) and then does nothing.

// Plays a front-end sound clip (a `MusicName`).
void Sound(const char* name);

// Shows a short notice in the message window.
void Toast(const std::string& text);

// Shows or hides an object, or a component's object.
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on);
template <typename T>
void SetActive(const engine::Ref<T>& c, bool on) {
  if (auto* p = c.get()) p->sceneObject().SetActive(on);
}

// Sets a label's text.
void SetText(const engine::Ref<engine::Text>& t, std::string_view s);

// The object's rect transform, or null when it has none.
engine::RectTransform* Rect(engine::SceneObject* o);

// A component `T` on `root` itself when it is called `name`, else on its first descendant
// of that name; empty when there is none.
template <typename T>
engine::Ref<T> Part(engine::SceneObject& root, const char* name) {
  engine::SceneObject* o = root.name() == name ? &root : root.FindDescendant(name);
  return engine::Ref<T>(o ? o->GetComponent<T>() : nullptr);
}

// A list of names under `key` of a template's settings (empty when absent). Not a list: an
// error on `ctx`, naming the key, and an empty list; an entry that is not a string reads "".
std::vector<std::string> ReadNames(const nlohmann::json& s, const char* key,
                                   engine::LoadContext& ctx);

}  // namespace game
