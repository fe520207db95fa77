#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/ui/AnimationCurve.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The scene's tween runner, reached through Instance. Each operation starts one timed
// sequence on this component and returns at once; sequences on the same element run side by
// side. Tweens are linear in game time: after the delay (at least until the next frame) they
// step once a frame and end exactly on their target; an element keeps its value until the
// first frame after the delay. A tween whose element is destroyed stops. All sequences stop
// when this component's object is deactivated or destroyed (scene changes).
// Authored settings: "anic" (curve of the tip pop's scale), "tipTime".
class UIAnimation : public engine::Component {
 public:
  static inline engine::Ref<UIAnimation> Instance;

  AnimationCurve anic = AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 0.f);
  float tipTime = 0.5f;

  void TransfromPosition(engine::RectTransform* rct, glm::vec3 from, glm::vec3 to, float time,
                         float waitTime);
  // Also activates the element while it moves, and deactivates it at the end when `hide`.
  void TransfromPosition(engine::RectTransform* rct, glm::vec3 from, glm::vec3 to, float time,
                         float waitTime, bool hide);
  void TransfromScale(engine::RectTransform* rct, glm::vec3 from, glm::vec3 to, float time,
                      float waitTime);
  // Sets the local angles to `from` at once, then turns them (each angle as a plain number).
  void TransfromRatote(engine::Transform* tran, glm::vec3 from, glm::vec3 to, float time,
                       float waitTime);
  void TransfromColor(engine::Image* img, glm::vec4 from, glm::vec4 to, float time, float waitTime);
  void TransFontSize(engine::Text* txt, float from, float to, float time, bool hide);
  // Counts the label's number from `from` to `to`; nothing at all when they are equal.
  void TransFontNum(engine::Text* txt, float from, float to, float time, float waitTime);
  void ShowOrHideObject(engine::SceneObject* go, float time, bool show);
  // The tip pop, unless one runs.
  void TipViewAni(engine::RectTransform* rct);
  bool showing() const { return showing_; }

  // The sequences themselves, not started (the race intro starts TransPos itself).
  engine::Sequence TransPos(engine::Ref<engine::RectTransform> rct, glm::vec3 from, glm::vec3 to,
                            float t, float waitTime);
  engine::Sequence TransPos(engine::Ref<engine::RectTransform> rct, glm::vec3 from, glm::vec3 to,
                            float t, float waitTime, bool hide);
  engine::Sequence TransScale(engine::Ref<engine::RectTransform> rct, glm::vec3 from, glm::vec3 to,
                              float t, float waitTime);
  engine::Sequence TransRotate(engine::Ref<engine::Transform> tran, glm::vec3 from, glm::vec3 to,
                               float t, float waitTime);
  engine::Sequence TransColor(engine::Ref<engine::Image> img, glm::vec4 from, glm::vec4 to, float t,
                              float waitTime);
  engine::Sequence TransSize(engine::Ref<engine::Text> txt, float from, float to, float t,
                             float waitTime, bool hide);
  engine::Sequence TransNum(engine::Ref<engine::Text> txt, float from, float to, float t,
                            float waitTime);
  engine::Sequence ShowOrHideObj(engine::Ref<engine::SceneObject> go, float waittime, bool show);
  engine::Sequence Ani(engine::Ref<engine::RectTransform> rct);

  void Awake() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  // The common tween: wait, then write(fraction) once a frame until the time is up, then
  // end(). `write` returns false when its element is gone, which ends the tween.
  engine::Sequence Tween(float waitTime, float t, std::function<bool(float)> write,
                         std::function<void()> end);

  bool showing_ = false;
};

}  // namespace game
