/*
 * Keeps the enabled canvases, lays them out, draws them and finds the graphic under a point. Sort
 * turns the registered list into the sorted list of root canvases, and LayoutAll refreshes that
 * list before each use. Draw walks it forwards and Raycast backwards, so what is painted last is
 * hit first. With a renderer, drawing is triggered by an overlay callback added in the
 * constructor.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

namespace {

// A canvas below an enabled one is reached by DrawTree from that ancestor; listing it as a root
// too would draw it twice. A disabled ancestor canvas does not count.
bool Nested(const Canvas& c) {
  for (const SceneObject* o = c.sceneObject().parent(); o; o = o->parent())
    if (const Canvas* up = o->GetComponent<Canvas>(); up && up->isActiveAndEnabled()) return true;
  return false;
}

// Paints an object's own graphics before its children, so children cover parents and later
// siblings cover earlier ones. An inactive object hides its whole subtree.
void DrawTree(SceneObject& o, UiDrawContext& ctx) {
  if (!o.activeInHierarchy()) return;
  for (std::size_t i = 0; i < o.components().size(); ++i)
    if (auto* g = dynamic_cast<Graphic*>(o.components()[i].get()); g && g->isActiveAndEnabled())
      g->Draw(ctx);
  for (std::size_t i = 0; i < o.childCount(); ++i) DrawTree(o.child(i), ctx);
}

// Mirrors DrawTree in reverse: last child first, then the object's own graphics from last to
// first. Children are tested even when the point misses the parent. Keep the two orders in step,
// or touches land on something other than the visible top.
Graphic* RaycastTree(SceneObject& o, glm::vec2 p) {
  if (!o.activeInHierarchy()) return nullptr;
  for (std::size_t i = o.childCount(); i-- > 0;)
    if (Graphic* g = RaycastTree(o.child(i), p)) return g;
  const auto comps = o.components();
  for (std::size_t i = comps.size(); i-- > 0;)
    if (auto* g = dynamic_cast<Graphic*>(comps[i].get());
        g && g->isActiveAndEnabled() && g->raycastTarget() && g->Raycast(p))
      return g;
  return nullptr;
}

}  // namespace

struct UiSystem::Impl {
  World& world;
  // May be null; `screen` then supplies the size.
  Renderer* renderer;
  SpriteStore sprites;
  glm::ivec2 screen{1280, 720};
  bool drawHeadless = false;
  std::vector<Ref<Canvas>> registered;  // in the order they were enabled
  // Raw pointers, good only until canvases change; Sort rebuilds the list.
  std::vector<Canvas*> sorted;
  // Sole strong reference: it goes with Impl, after which the overlay's lock() fails.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  Impl(World& w, Renderer* r) : world(w), renderer(r), sprites(w.options().assetsDir) {}

  void Sort() {
    sorted.clear();
    // Destroyed canvases go first, because the loop below dereferences every entry. Orders 0, 5, 0
    // for A, B, C come out as A, C, B.
    std::erase_if(registered, [](const Ref<Canvas>& c) { return !c; });
    for (auto& r : registered)
      if (!Nested(*r)) sorted.push_back(r.get());
    // Insertion sort: stable, and no scratch allocation each frame.
    for (std::size_t i = 1; i < sorted.size(); ++i)
      for (std::size_t j = i; j > 0 && sorted[j - 1]->sortingOrder() > sorted[j]->sortingOrder();
           --j)
        std::swap(sorted[j - 1], sorted[j]);
  }
};

UiSystem::UiSystem(World& world, Renderer* renderer)
    : impl_(std::make_unique<Impl>(world, renderer)) {
  if (renderer) {
    // The renderer may outlive this system: the overlay checks that it still exists.
    std::weak_ptr<bool> alive = impl_->alive;
    renderer->AddOverlay(100, [this, alive](Batch2D& batch) {
      if (alive.lock()) Draw(batch);
    });
  }
}

UiSystem::~UiSystem() {
  *impl_->alive = false;
}

SpriteStore& UiSystem::sprites() {
  return impl_->sprites;
}

glm::vec2 UiSystem::screenSize() const {
  if (impl_->renderer) return glm::vec2(impl_->renderer->screenSize());
  return glm::vec2(impl_->screen);
}

void UiSystem::SetScreenSize(glm::ivec2 size) {
  // A zero or negative side is ignored and the previous size stays.
  if (size.x > 0 && size.y > 0) impl_->screen = size;
}

void UiSystem::SetDrawHeadless(bool on) {
  impl_->drawHeadless = on;
}

void UiSystem::Register(Canvas& canvas) {
  // Registering twice keeps the first position, which decides the order among equal sorting
  // orders.
  for (auto& r : impl_->registered)
    if (r.get() == &canvas) return;
  impl_->registered.push_back(Ref<Canvas>(canvas));
}

void UiSystem::Unregister(Canvas& canvas) {
  std::erase_if(impl_->registered, [&](const Ref<Canvas>& r) { return r.get() == &canvas || !r; });
}

const std::vector<Canvas*>& UiSystem::canvases() {
  impl_->Sort();
  return impl_->sorted;
}

void UiSystem::LayoutAll() {
  const glm::vec2 screen = screenSize();
  for (Canvas* c : canvases()) c->Layout(screen);
}

Graphic* UiSystem::Raycast(glm::vec2 screen) {
  LayoutAll();
  const auto& list = impl_->sorted;
  for (std::size_t i = list.size(); i-- > 0;)
    if (Graphic* g = RaycastTree(list[i]->sceneObject(), screen)) return g;
  return nullptr;
}

void UiSystem::Draw(Batch2D& batch) {
  // Headless without drawing nothing is shown, so nothing is laid out; Raycast lays out first.
  if (impl_->renderer && impl_->renderer->headless() && !impl_->drawHeadless) return;
  LayoutAll();
  for (Canvas* c : impl_->sorted) {
    UiDrawContext ctx{batch, c->scaleFactor()};
    DrawTree(c->sceneObject(), ctx);
  }
}

void UiSystem::SceneUnloading(World&) {
  // Drops the raw pointers before their canvases go; the Refs in `registered` are pruned by Sort.
  impl_->sorted.clear();
}

}  // namespace engine
