/*
 * Feeds pointer movement to the camera's Move as steps: press, differences, release.
 */
#include "game/screens/TouchRotate.h"

#include "engine/ui/PointerEventData.h"
#include "game/screens/Move.h"

namespace game {

void TouchRotate::Awake() {
  Instance = engine::Ref<TouchRotate>(this);
}

void TouchRotate::OnPointerDown(engine::PointerEventData& data) {
  isDown = true;
  LastPos = data.position;
  if (auto* m = cameraMove.get()) m->Down();
}

void TouchRotate::OnDrag(engine::PointerEventData& data) {
  if (!isDown) return;
  // The difference is taken from the previous event, not from the press: x going 100, 110, 115
  // sends 10 and then 5, so LastPos must be updated after each drag.
  InputX = data.position.x - LastPos.x;
  InputY = data.position.y - LastPos.y;
  if (auto* m = cameraMove.get()) m->Drag(InputX, InputY);
  LastPos = data.position;
}

void TouchRotate::OnPointerUp(engine::PointerEventData&) {
  InputX = InputY = 0.f;
  isDown = false;
  if (auto* m = cameraMove.get()) m->Up();
}

}  // namespace game
