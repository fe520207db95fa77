/*
 * Holds what visible UI elements share: the hit test against their rectangle and the loading of
 * the colour and raycastTarget settings.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return RectTransform::Of(sceneObject().transform());
}

bool Graphic::Raycast(glm::vec2 screen) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->ContainsScreenPoint(screen);
}

bool Graphic::ReadColor(const nlohmann::json& s, std::string_view key, LoadContext& ctx,
                        glm::vec4& out) {
  auto it = s.find(key);
  // A missing key is no error: `out` stays untouched, so Configure keeps the current colour.
  if (it == s.end()) return false;
  if (it->is_string()) {
    if (RichText::ParseColor(it->get<std::string>(), out)) return true;
  } else if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
    // Starting from ones gives a three-number array full opacity: [1, 0, 0] becomes (1, 0, 0, 1).
    // An array reaches `out` only when all its entries are numbers.
    glm::vec4 c{1.f};
    bool ok = true;
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (!(*it)[i].is_number())
        ok = false;
      else
        c[int(i)] = (*it)[i].get<float>();
    }
    if (ok) {
      out = c;
      return true;
    }
  }
  ctx.Error(std::string(key) + ": expected [r,g,b(,a)] in 0..1, \"#RRGGBB(AA)\" or a colour name");
  return false;
}

void Graphic::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ReadColor(s, "color", ctx, color_);
  ctx.Read(s, "raycastTarget", raycastTarget_);
  if (!RectTransform::Of(sceneObject().transform()))
    ctx.Error("a UI element needs a RectTransform (\"transform\": {\"type\": \"RectTransform\"})");
}

}  // namespace engine
