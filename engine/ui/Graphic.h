#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class LoadContext;
struct UiDrawContext;

// A visible UI element (Image, Text) on an object with a RectTransform under a Canvas.
// Drawn in sibling order, later siblings and children on top; a raycast target takes
// pointers where it is drawn. Authored settings: "color" ([r,g,b] or [r,g,b,a] in 0..1, or
// "#RRGGBB[AA]" or a colour name), "raycastTarget".
class Graphic : public Component {
 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // A multiplier over the colour that a button's colour tint sets.
  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& t) { tint_ = t; }
  glm::vec4 drawColor() const { return color_ * tint_; }

  // Null (and an error at load) when the object has a plain Transform.
  RectTransform* rectTransform() const;

  virtual void Draw(UiDrawContext& ctx) = 0;
  // Whether a screen point falls on this graphic.
  virtual bool Raycast(glm::vec2 screen) const;

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

  // Reads a colour field in any of the forms above; false (with an error) for a bad one.
  static bool ReadColor(const nlohmann::json& settings, std::string_view key, LoadContext& ctx,
                        glm::vec4& out);

 protected:
  glm::vec4 color_{1.f};
  glm::vec4 tint_{1.f};
  bool raycastTarget_ = true;
};

}  // namespace engine
