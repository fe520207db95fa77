/*
 * Steers and flies a camera by splitting the look between two transforms. Start remembers the
 * parent and then calls Up, so the camera begins detached; Down, Up and Drag work through that
 * remembered reference and do nothing once it is gone. Update moves the camera by what Flight
 * reads from stick and keys.
 */
#include "game/screens/Move.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/screens/TouchMove.h"

namespace game {

void Move::Start() {
  float x = transform().localEulerAngles().x;
  // Without this wrap 350 degrees would store -350, and the first drag would clamp it to -85;
  // wrapped to -10, it stores a pitch of 10.
  if (x > 180.f) x -= 360.f;
  rotationY_ = -x;
  parent_ = engine::Ref<engine::Transform>(transform().parent());
  Up();
}

void Move::Up() {
  auto* p = parent_.get();
  if (!p || transform().parent() != p) return;
  transform().SetParent(nullptr, true);
  // Moved after the detach, or the parent would carry the camera along.
  p->SetPosition(transform().position());
}

void Move::Down() {
  auto* p = parent_.get();
  if (!p || transform().parent()) return;
  transform().SetParent(p, true);
}

void Move::Drag(float x, float y) {
  auto* p = parent_.get();
  if (!p) return;
  const glm::vec3 e = p->localEulerAngles();
  p->SetLocalEulerAngles(glm::vec3(0.f, e.y + sensitivityR * x, 0.f));
  rotationY_ = std::clamp(rotationY_ + sensitivityR * y, -kMaxPitch, kMaxPitch);
  if (transform().parent() == p) transform().SetLocalEulerAngles(glm::vec3(-rotationY_, 0.f, 0.f));
}

glm::vec3 Move::Flight() const {
  glm::vec3 v(0.f);
  if (auto* stick = TouchMove::Instance.get(); stick && stick->isDown) {
    const glm::vec2 s = stick->stick();
    v.x += s.x;
    v.z += s.y;
  }
  if (auto* input = world().Service<engine::Input>()) {
    auto key = [input](const char* a, const char* b) {
      return input->GetKey(a) || input->GetKey(b) ? 1.f : 0.f;
    };
    v.x += key("d", "right") - key("a", "left");
    v.z += key("w", "up") - key("s", "down");
    v.y += key("e", "page up") - key("q", "page down");
  }
  // Stick and key together still count as one full push per axis.
  return glm::clamp(v, glm::vec3(-1.f), glm::vec3(1.f));
}

void Move::Update() {
  const glm::vec3 v = Flight();
  if (v == glm::vec3(0.f)) return;
  // Real time: the race's clock stands still in photo mode.
  const float dt = world().time().unscaledDeltaTime();
  transform().Translate(v * dt * moveSpeed * f * 50.f, false);
}

}  // namespace game
