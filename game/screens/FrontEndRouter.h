#pragma once

#include "game/garage/FrontEndRoutes.h"

namespace game {

// The front end's routes as the main menu provides them to the garage: Back opens the main
// menu, Next opens map select.
class FrontEndRouter final : public FrontEndRoutes {
 public:
  void ShowMenu() override;
  void ShowMapSelect() override;
};

}  // namespace game
