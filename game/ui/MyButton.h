#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/ui/IClick.h"

namespace game {

// A tap target on a 3D scene object: a tap runs the action registered last, if any.
class MyButton : public engine::Component, public IClick {
 public:
  std::function<void()> Click;

  // Replaces any earlier action.
  void RegisterClick(std::function<void()> action) { Click = std::move(action); }
  void OnClick() override;
};

}  // namespace game
