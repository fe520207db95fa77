#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a scene object relative to its parent. Axes follow the
// game's convention: +X right, +Y up, +Z forward. Euler angles are degrees, applied Z, X, Y.
class Transform : public Component {
 public:
  Transform() = default;

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  // World scale, ignoring shear from rotated, non-uniformly scaled parents.
  glm::vec3 lossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  // Turns the object so that forward points along `direction` (world space).
  void SetForward(const glm::vec3& direction);
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  // Rotates by Euler degrees about local axes, or world axes when `world`.
  void Rotate(const glm::vec3& degrees, bool world = false);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void Translate(const glm::vec3& delta, bool world = false);

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  // Directions rotate only; vectors are also scaled.
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
  glm::vec3 TransformVector(const glm::vec3& v) const;
  glm::vec3 InverseTransformVector(const glm::vec3& v) const;

  // Hierarchy (the scene object owns children; these are conveniences over it).
  Transform* parent() const;
  // Re-parents; with keepWorldPose the world position, rotation and scale are kept.
  // A null parent makes the object a root of its current scene. Refuses cycles.
  bool SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  Transform& root() const;

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  // Called right after the object is placed under a new parent or made a root, before any
  // hook that the move causes (a UI rectangle measures itself against its new parent).
  virtual void OnParentChanged() {}

  // Euler helpers with the game's convention (degrees, normalised to [0, 360)).
  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);

  // A UI rectangle (RectTransform::Of casts to it without RTTI).
  bool isRect() const { return rect_; }

 protected:
  bool rect_ = false;

 private:
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
};

}  // namespace engine
