/*
 * Mirrors the layout below this object left to right when the language switches between
 * left-to-right and right-to-left. Follow compares the current language's direction with mirrored_
 * on each update and calls Reflect only when they differ. Reflect is its own inverse, so the same
 * pass also restores the layout.
 */
#include "game/screens/RtlMirror.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/text_audio/TextDirection.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextInt.h"
#include "game/text_audio/UIWjTextTag.h"

namespace game {

void RtlMirror::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  Component::Configure(settings, ctx);
  // Both keys are optional. A value that is not a list is reported and skipped, and entries that
  // are not strings are dropped silently.
  for (auto [key, names] : {std::pair{"flip", &flip_}, std::pair{"keep", &keep_}}) {
    auto it = settings.find(key);
    if (it == settings.end()) continue;
    if (!it->is_array()) {
      ctx.Error(std::string(key) + " must be a list of object names");
      continue;
    }
    for (const auto& v : *it)
      if (v.is_string()) names->push_back(v.get<std::string>());
  }
}

void RtlMirror::Start() {
  Follow();
}

void RtlMirror::Update() {
  Follow();
}

void RtlMirror::Follow() {
  const bool rtl = TextDirection::RightToLeft(TextLuangerManager::currentLanguage());
  // This guard is essential: a second Reflect in the same direction would undo the first.
  if (rtl == mirrored_) return;
  Reflect(transform());
  mirrored_ = rtl;
}

// Works on the children only, so the object carrying this component keeps its own place.
void RtlMirror::Reflect(engine::Transform& parent) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::Transform& child = parent.GetChild(i);
    engine::SceneObject& o = child.sceneObject();
    if (auto* r = dynamic_cast<engine::RectTransform*>(&child)) {
      const glm::vec2 min = r->anchorMin(), max = r->anchorMax(), pivot = r->pivot();
      const glm::vec2 at = r->anchoredPosition();
      // Left and right swap, so the new minimum comes from the old maximum: anchors 0 to 0.25
      // become 0.75 to 1, a pivot of 0 becomes 1 and an offset of 20 becomes -20. Vertical values
      // stay.
      r->SetAnchors({1.f - max.x, min.y}, {1.f - min.x, max.y});
      r->SetPivot({1.f - pivot.x, pivot.y});
      r->SetAnchoredPosition({-at.x, at.y});
    }
    if (std::find(flip_.begin(), flip_.end(), o.name()) != flip_.end()) {
      // A half turn in the screen's plane: an arrow then points the other way.
      child.SetLocalRotation(child.localRotation() *
                             glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 0.f, 1.f)));
    }
    // Labels that carry either of these two components keep their alignment here.
    auto* label = o.GetComponent<engine::Text>();
    if (label && !o.GetComponent<UIWjTextInt>() && !o.GetComponent<UIWjTextTag>())
      label->SetAlignment(TextDirection::Mirrored(label->alignment()));
    // A name in keep_ stops the descent: that object is itself mirrored, but everything inside it
    // keeps its authored layout.
    if (std::find(keep_.begin(), keep_.end(), o.name()) == keep_.end()) Reflect(child);
  }
}

}  // namespace game
