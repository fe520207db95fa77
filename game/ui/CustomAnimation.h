#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A curve-driven banner animator, running every frame in game time while its object is
// active and the component enabled. Authored settings: "aniTime", "waitTime", and "img":
// the name of the object (in this subtree) whose Image it drives, default this object.
class CustomAnimation : public engine::Component {
 public:
  float aniTime = 1.f;
  float waitTime = 0.f;

  virtual void ShowAni() = 0;
  virtual void HideAni() = 0;
  bool Showing() const { return showing; }
  engine::Image* image() const { return img.get(); }

  void Awake() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 protected:
  float timer = 0.f;
  bool showing = false;
  engine::Ref<engine::Image> img;

 private:
  std::string imageName_;
};

}  // namespace game
