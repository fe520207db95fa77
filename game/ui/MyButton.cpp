/*
 * Passes a tap on to the stored action; calling an empty std::function would throw, hence the
 * test.
 */
#include "game/ui/MyButton.h"

namespace game {

void MyButton::OnClick() {
  if (Click) Click();
}

}  // namespace game
