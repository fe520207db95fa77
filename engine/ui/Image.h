#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite or a plain colour filling the element's rectangle.
//   Simple: the sprite stretched (or fitted, with preserveAspect).
//   Sliced: corners kept at their pixel size, edges and centre stretched (sprite border).
//   Filled: a part of the sprite by fillAmount 0..1: Horizontal (fillOrigin 0 left,
//     1 right), Vertical (0 bottom, 1 top) or Radial360 (0 bottom, 1 right, 2 top, 3 left;
//     clockwise unless fillClockwise is false).
// Authored settings, besides Graphic's: "sprite" (a SpriteStore name), "imageType" ("Simple",
// "Sliced", "Filled"), "fillMethod" ("Horizontal", "Vertical", "Radial360"), "fillOrigin",
// "fillAmount", "fillClockwise", "fillCenter", "preserveAspect", "nativeSize" (true: the
// rectangle takes the sprite's size).
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // By name through the UI's sprite store; false (logged) when it cannot be loaded.
  bool SetSprite(std::string_view name);

  ImageType type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool c) { fillClockwise_ = c; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) { preserveAspect_ = p; }
  // The rectangle takes the sprite's pixel size.
  void SetNativeSize();

  void Draw(UiDrawContext& ctx) override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  void DrawSimple(UiDrawContext& ctx, const glm::vec4& r);
  void DrawSliced(UiDrawContext& ctx, const glm::vec4& r);
  void DrawFilled(UiDrawContext& ctx, const glm::vec4& r);

  std::shared_ptr<Sprite> sprite_;
  std::string spriteName_;
  bool spriteTried_ = false;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.f;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
