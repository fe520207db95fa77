/*
 * Ties a UI tree to the screen: enabling registers the canvas with the UiSystem, disabling
 * unregisters it, and Layout turns a screen size into a scale, applies it to the root rectangle
 * and then syncs the tree below. Without a UiSystem in the world, registration is silently
 * skipped.
 */
#include "engine/ui/Canvas.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Parents sync before their children. An object without a RectTransform is passed over, but its
// children are still visited.
void SyncTree(SceneObject& o) {
  if (auto* rt = RectTransform::Of(o.transform())) rt->Sync();
  for (std::size_t i = 0; i < o.childCount(); ++i) SyncTree(o.child(i));
}

}  // namespace

RectTransform* Canvas::rectTransform() const {
  return RectTransform::Of(sceneObject().transform());
}

void Canvas::Layout(glm::vec2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const CanvasScaler* scaler = sceneObject().GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFor(screen) : 1.f;
  rt->DriveAsCanvasRoot(screen, scaleFactor_);
  for (std::size_t i = 0; i < sceneObject().childCount(); ++i) SyncTree(sceneObject().child(i));
}

void Canvas::OnEnable() {
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
  if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Unregister(*this);
}

void Canvas::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "sortingOrder", sortingOrder_);
  if (!RectTransform::Of(sceneObject().transform()))
    ctx.Error("a Canvas needs a RectTransform (\"transform\": {\"type\": \"RectTransform\"})");
}

}  // namespace engine
