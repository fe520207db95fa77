/*
 * Keeps a local pose and works out world values on demand by climbing the parent chain, so nothing
 * is cached and nothing needs refreshing when an ancestor moves. World setters do the reverse:
 * they take the parent's pose out of the given value and store the rest locally. Parent, children
 * and sibling order live in the scene objects, and re-parenting goes through the world's Detach
 * and Attach. Those two transfer ownership, and Attach also runs the hooks the move causes.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Maps -90 to 270, as fmod keeps the sign. Values within 0.0005 of a full turn become 0, so
// rounding noise below zero does not read as 360.
float Normalize360(float deg) {
  float r = std::fmod(deg, 360.f);
  if (r < 0.f) r += 360.f;
  if (r >= 359.9995f) r = 0.f;
  return r;
}

}  // namespace

// The rightmost turn acts first: Z, then X, then Y. ToEuler undoes this same order.
glm::quat Transform::FromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // In this order m[2][1] is -sin(x). The clamp keeps a rounding excess past 1 from making asin
  // return NaN.
  const float sx = glm::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole turn into Y.
    y = std::atan2(-m[0][2], m[0][0]);
    // With X at 90 degrees, Y and Z turn about the same line, so (90, 30, 10) reads back as (90,
    // 20, 0).
    z = 0.f;
  }
  const glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  return {Normalize360(deg.x), Normalize360(deg.y), Normalize360(deg.z)};
}

void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
}
glm::vec3 Transform::localEulerAngles() const {
  return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
  localRotation_ = FromEuler(d);
}

Transform* Transform::parent() const {
  SceneObject* p = sceneObject().parent();
  return p ? &p->transform() : nullptr;
}

// A point is scaled first, then rotated, then moved.
glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& pos) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

// Solves parent * local = q for local.
void Transform::SetRotation(const glm::quat& q) {
  const Transform* p = parent();
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
  return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& d) {
  SetRotation(FromEuler(d));
}

glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(const glm::vec3& direction) {
  if (glm::length(direction) < 1e-6f) return;
  const glm::vec3 f = glm::normalize(direction);
  glm::vec3 up(0, 1, 0);
  // Straight up or down, the usual up vector is parallel to f. The substitute is where up ends
  // after pitching from +Z without roll.
  if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0, 0, f.y > 0 ? -1.f : 1.f);
  SetRotation(glm::quatLookAtLH(f, up));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 d = target - position();
  if (glm::length(d) < 1e-6f) return;
  const glm::vec3 f = glm::normalize(d);
  // SetForward picks its own up when worldUp gives no sideways direction.
  if (std::abs(glm::dot(f, glm::normalize(worldUp))) > 0.9999f) {
    SetForward(f);
    return;
  }
  SetRotation(glm::quatLookAtLH(f, worldUp));
}

void Transform::Rotate(const glm::vec3& degrees, bool world) {
  const glm::quat q = FromEuler(degrees);
  // World turns go on the left of the current rotation, local ones on the right.
  if (world)
    SetRotation(q * rotation());
  else
    localRotation_ = glm::normalize(localRotation_ * q);
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

// A local delta is rotated but not scaled, so its length stays in world units.
void Transform::Translate(const glm::vec3& delta, bool world) {
  SetPosition(position() + (world ? delta : TransformDirection(delta)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
  return rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
  return glm::inverse(rotation()) * d;
}
// w = 0 leaves out the translation that w = 1 adds for points.
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.f));
}

bool Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  SceneObject& self = sceneObject();
  SceneObject* target = newParent ? &newParent->sceneObject() : nullptr;
  if (target == self.parent()) return true;
  if (target && (target == &self || target->IsChildOf(self))) return false;
  // Read before Detach clears the parent these values are worked out from.
  const glm::vec3 pos = position();
  const glm::quat rot = rotation();
  const glm::vec3 scale = lossyScale();
  auto owned = world().Detach(self);
  world().Attach(std::move(owned), target);
  if (keepWorldPose) {
    // Attach has already run its hooks by now, and they saw the old local values under the new
    // parent.
    SetPosition(pos);
    SetRotation(rot);
    const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.f);
    // World scale 6 under a parent scale of 2 gives 3; a zero parent axis gives 0 instead of a
    // division by zero.
    localScale_ = glm::vec3(ps.x != 0 ? scale.x / ps.x : 0.f, ps.y != 0 ? scale.y / ps.y : 0.f,
                            ps.z != 0 ? scale.z / ps.z : 0.f);
  }
  return true;
}

std::size_t Transform::childCount() const {
  return sceneObject().childCount();
}
Transform& Transform::GetChild(std::size_t i) const {
  return sceneObject().child(i).transform();
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* o = sceneObject().FindPath(path);
  return o && o != &sceneObject() ? &o->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  const SceneObject& self = sceneObject();
  if (self.parent_) {
    auto& v = self.parent_->children_;
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i].get() == &self) return int(i);
  } else if (Scene* s = self.scene_) {
    for (std::size_t i = 0; i < s->roots_.size(); ++i)
      if (s->roots_[i].get() == &self) return int(i);
  }
  // An object with neither a parent nor a scene, such as a detached root, counts as first.
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  SceneObject& self = sceneObject();
  std::vector<std::unique_ptr<SceneObject>>* list = nullptr;
  if (self.parent_)
    list = &self.parent_->children_;
  else if (self.scene_)
    list = &self.scene_->roots_;
  if (!list) return;
  const int from = GetSiblingIndex();
  const int last = int(list->size()) - 1;
  // Any index out of range, -1 included, means last.
  const int to = index < 0 || index > last ? last : index;
  if (from == to) return;
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // The index counts after removal: moving A to 2 in [A, B, C, D] gives [B, C, A, D].
  list->insert(list->begin() + to, std::move(owned));
}

Transform& Transform::root() const {
  return sceneObject().root().transform();
}

void Transform::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "position", localPosition_);
  glm::vec3 euler;
  if (ctx.Read(s, "rotation", euler)) localRotation_ = FromEuler(euler);
  glm::vec4 q;
  // Read after the Euler angles, so it wins when both are given; glm's constructor takes w first.
  if (ctx.Read(s, "quaternion", q)) localRotation_ = glm::normalize(glm::quat(q.w, q.x, q.y, q.z));
  ctx.Read(s, "scale", localScale_);
}

}  // namespace engine
