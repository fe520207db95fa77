/*
 * Decides at release whether a press was a tap and passes it to the object under it. The press
 * stores its position, Update adds up the time held, and Click tests both before casting the ray.
 */
#include "game/screens/TouchMap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/IClick.h"

namespace game {

void TouchMap::OnPointerDown(engine::PointerEventData& data) {
  downPos = lastPos = data.position;
  isDown = true;
}

void TouchMap::OnDrag(engine::PointerEventData& data) {
  lastPos = data.position;
}

void TouchMap::OnPointerUp(engine::PointerEventData& data) {
  isDown = false;
  Click(data.position);
}

void TouchMap::Update() {
  if (isDown) timer += world().time().deltaTime();
}

bool TouchMap::IsTap(glm::vec2 up) const {
  const glm::vec2 d = up - downPos;
  // Both sides are squared, which saves a root: a move of (3, 0) gives 9 and is a tap, (3, 1)
  // gives 10 and is not.
  return timer < kTapSeconds && glm::dot(d, d) < kTapSlop2;
}

bool TouchMap::Execute(engine::SceneObject& go) {
  for (const auto& c : go.components())
    if (auto* click = dynamic_cast<IClick*>(c.get())) {
      if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::click);
      click->OnClick();
      return true;
    }
  return false;
}

void TouchMap::Click(glm::vec2 up) {
  const bool tap = IsTap(up);
  // Cleared after IsTap has read it and before any return; otherwise one long press would make the
  // taps after it fail.
  timer = 0.f;
  if (!tap) return;
  // A camera assigned to MainCamera takes precedence over the world's main one.
  auto* cam = MainCamera ? MainCamera.get() : engine::Camera::Main(world());
  auto* physics = world().GetSystem<engine::Physics>();
  if (!cam || !physics) return;
  glm::vec3 origin, dir;
  cam->ScreenPointToRay(up, origin, dir);
  engine::RaycastHit hit;
  if (!physics->Raycast(origin, dir, hit)) return;
  if (auto* col = hit.collider.get()) Execute(col->sceneObject());
}

}  // namespace game
