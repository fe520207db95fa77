#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// The resume countdown 3-2-1 on real time (TimeWJ), so it runs while the game is frozen: one
// digit every third of a second, each shrinking to 0.9 of its size, then the action runs
// with "go4" and the countdown hides. Authored settings: "daosu" (sprite names of the digits
// 1, 2, 3), "img" (the object whose Image shows the digit, default this one).
class PauseAni : public engine::Component {
 public:
  std::function<void()> action;
  std::vector<std::string> daosu;
  float t = 0.f;
  int num = 0;

  void Show(std::function<void()> a);
  engine::Image* image() const { return img_.get(); }

  void Awake() override;
  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  void ShowDigit(int index);

  engine::Ref<engine::Image> img_;
  std::string imageName_;
};

}  // namespace game
