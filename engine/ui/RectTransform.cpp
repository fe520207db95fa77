/*
 * Works out a UI rectangle from its parent's on demand: size() asks the parent, which asks its own
 * parent, so no size is cached. Position is kept differently: localPosition is stored, and Sync()
 * shifts it by however far the anchor point has moved since reference_ was recorded. The anchor
 * setters and position accessors call Sync() first, and Configure leaves the authored offset for
 * Sync() to place.
 */
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

struct AnchorPreset {
  const char* name;
  glm::vec2 min, max;
};

// Equal anchors on an axis pin the element to a point there; differing ones stretch it with the
// parent. "stretch-top" thus follows the parent's width, while its height comes from sizeDelta
// alone.
constexpr AnchorPreset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},   {"top", {0.5f, 1.f}, {0.5f, 1.f}},
    {"bottom", {0.5f, 0.f}, {0.5f, 0.f}},     {"left", {0.f, 0.5f}, {0.f, 0.5f}},
    {"right", {1.f, 0.5f}, {1.f, 0.5f}},      {"top-left", {0.f, 1.f}, {0.f, 1.f}},
    {"top-right", {1.f, 1.f}, {1.f, 1.f}},    {"bottom-left", {0.f, 0.f}, {0.f, 0.f}},
    {"bottom-right", {1.f, 0.f}, {1.f, 0.f}}, {"stretch", {0.f, 0.f}, {1.f, 1.f}},
    {"stretch-top", {0.f, 1.f}, {1.f, 1.f}},  {"stretch-bottom", {0.f, 0.f}, {1.f, 0.f}},
    {"stretch-left", {0.f, 0.f}, {0.f, 1.f}}, {"stretch-right", {1.f, 0.f}, {1.f, 1.f}},
    {"stretch-h", {0.f, 0.5f}, {1.f, 0.5f}},  {"stretch-v", {0.5f, 0.f}, {0.5f, 1.f}},
};

const RectTransform* ParentRect(const SceneObject& o) {
  return o.parent() ? RectTransform::Of(o.parent()->transform()) : nullptr;
}

}  // namespace

// Without a parent rectangle this is zero, so size() is then just sizeDelta_.
glm::vec2 RectTransform::parentSize() const {
  const RectTransform* p = ParentRect(sceneObject());
  return p ? p->size() : glm::vec2(0.f);
}

glm::vec2 RectTransform::size() const {
  return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

// Measured from the parent's pivot, which is the origin of the parent's local space. A 200 x 100
// parent with a centred pivot has its minimum at (-100, -50), so anchors at (1, 1) give (100, 50).
glm::vec2 RectTransform::anchorReference() const {
  const RectTransform* p = ParentRect(sceneObject());
  if (!p) return glm::vec2(0.f);
  const glm::vec2 ps = p->size();
  const glm::vec2 parentMin = -p->pivot_ * ps;
  return parentMin + ps * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

// Only the change of the anchor point is added, so a move made through Transform in between
// survives as a new anchoredPosition. On the first call reference_ is zero and the whole anchor
// point is added: an authored (-10, -10) with the anchor at (100, 50) becomes (90, 40).
void RectTransform::Sync() const {
  const SceneObject* parent = sceneObject().parent();
  const glm::vec2 ref = anchorReference();
  if (synced_ && referenceParent_ && parent != referenceParent_) {
    // Re-parented: the transform code already placed localPosition for the new parent.
    reference_ = ref;
    referenceParent_ = parent;
    return;
  }
  if (!synced_ || ref != reference_) {
    auto* self = const_cast<RectTransform*>(this);
    glm::vec3 lp = localPosition();
    lp.x += ref.x - reference_.x;
    lp.y += ref.y - reference_.y;
    self->SetLocalPosition(lp);
    reference_ = ref;
  }
  referenceParent_ = parent;
  synced_ = true;
}

// Also descends through objects that have no RectTransform, so that rectangles further below them
// are reached.
void RectTransform::OnParentChanged() {
  struct Walk {
    static void Tree(SceneObject& o) {
      if (auto* rt = RectTransform::Of(o.transform())) rt->Sync();
      for (std::size_t i = 0; i < o.childCount(); ++i) Tree(o.child(i));
    }
  };
  Walk::Tree(sceneObject());
}

// The first Sync settles a pending change of parent under the old anchors. Without it the
// re-parenting branch would record the new anchor point as the reference without shifting
// localPosition, and the move from old to new anchor would be lost. The other anchor and pivot
// setters keep the same order.
void RectTransform::SetAnchorMin(glm::vec2 a) {
  Sync();
  anchorMin_ = a;
  Sync();
}
void RectTransform::SetAnchorMax(glm::vec2 a) {
  Sync();
  anchorMax_ = a;
  Sync();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}
// The pivot enters the anchor point only where the anchors differ. With equal anchors
// localPosition stays as it is and the rectangle shifts around it.
void RectTransform::SetPivot(glm::vec2 p) {
  Sync();
  pivot_ = p;
  Sync();
}

glm::vec2 RectTransform::anchoredPosition() const {
  Sync();
  return glm::vec2(localPosition()) - reference_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  Sync();
  glm::vec3 lp = localPosition();
  lp.x = reference_.x + p.x;
  lp.y = reference_.y + p.y;
  SetLocalPosition(lp);
}

// The inverse of size(): under a parent 200 wide with anchors 0 and 1, a width of 150 stores a
// sizeDelta of -50. With stretched anchors the size set here still follows later changes of the
// parent.
void RectTransform::SetSize(glm::vec2 s) {
  sizeDelta_ = s - parentSize() * (anchorMax_ - anchorMin_);
}

glm::vec4 RectTransform::rect() const {
  const glm::vec2 s = size();
  const glm::vec2 min = -pivot_ * s;
  return {min.x, min.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
  Sync();
  const glm::vec4 r = rect();
  const glm::mat4 m = localToWorldMatrix();
  const glm::vec2 local[4] = {
      {r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(local[i], 0.f, 1.f));
}

bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
  Sync();
  // The screen ray runs along +z; intersect it with the element's z = 0 plane.
  const glm::mat4 inv = worldToLocalMatrix();
  const glm::vec3 o = glm::vec3(inv * glm::vec4(screen, 0.f, 1.f));
  // The w of 0 keeps the translation out, since this is a direction and not a point.
  const glm::vec3 d = glm::vec3(inv * glm::vec4(0.f, 0.f, 1.f, 0.f));
  if (std::fabs(d.z) < 1e-6f) return false;
  const float t = -o.z / d.z;
  local = glm::vec2(o + d * t);
  return true;
}

// All four edges count as inside, so a point on the shared edge of two touching elements is in
// both.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec2 p;
  if (!ScreenToLocal(screen, p)) return false;
  const glm::vec4 r = rect();
  return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

glm::vec2 RectTransform::screenCenter() const {
  glm::vec3 c[4];
  GetWorldCorners(c);
  return glm::vec2(c[0] + c[2]) * 0.5f;
}

// The size is divided by the scale that is then applied again: 1920 x 1080 at scale 2 gives a 960
// x 540 rectangle that still covers the whole screen from (0, 0). Setting reference_ to zero and
// synced_ to true keeps a later Sync from shifting a root that has no parent rectangle.
void RectTransform::DriveAsCanvasRoot(glm::vec2 screenSize, float scaleFactor) {
  if (scaleFactor <= 0.f) scaleFactor = 1.f;
  anchorMin_ = anchorMax_ = glm::vec2(0.f);
  pivot_ = glm::vec2(0.5f);
  sizeDelta_ = screenSize / scaleFactor;
  SetLocalPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.f});
  SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  SetLocalScale(glm::vec3(scaleFactor, scaleFactor, scaleFactor));
  reference_ = glm::vec2(0.f);
  referenceParent_ = sceneObject().parent();
  synced_ = true;
}

void RectTransform::Configure(const nlohmann::json& s, LoadContext& ctx) {
  Transform::Configure(s, ctx);
  // "position" and "anchoredPosition" are both the anchored position: keep localPosition as
  // authored and let the first Sync move it onto the anchor point.
  glm::vec2 ap;
  if (ctx.Read(s, "anchoredPosition", ap)) {
    glm::vec3 lp = localPosition();
    SetLocalPosition({ap.x, ap.y, lp.z});
  }
  std::string preset;
  if (ctx.Read(s, "anchor", preset)) {
    bool found = false;
    for (const auto& p : kPresets)
      if (preset == p.name) {
        anchorMin_ = p.min;
        anchorMax_ = p.max;
        found = true;
      }
    if (!found) ctx.Error("unknown anchor preset '" + preset + "'");
  }
  // Read after the preset, so explicit anchors override the preset's values one by one.
  ctx.Read(s, "anchorMin", anchorMin_);
  ctx.Read(s, "anchorMax", anchorMax_);
  ctx.Read(s, "pivot", pivot_);
  ctx.Read(s, "sizeDelta", sizeDelta_);
  glm::vec2 sz;
  if (ctx.Read(s, "size", sz)) sizeDelta_ = sz;  // for fixed anchors the size is sizeDelta
  // A live element measures the authored position from its current anchor point.
  if (synced_ && (s.contains("position") || s.contains("anchoredPosition"))) {
    // Uses the old reference_ even if the anchors were changed above; the next Sync adds the
    // difference to the new anchor point.
    glm::vec3 lp = localPosition();
    SetLocalPosition({lp.x + reference_.x, lp.y + reference_.y, lp.z});
  }
}

}  // namespace engine
