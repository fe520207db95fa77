#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Batch2D;
class Canvas;
class Graphic;
class Renderer;
class SpriteStore;
class World;

// The UI canvases of the world: their layout against the screen, their drawing as the
// renderer's overlay after the 3D image, and hit testing for the event system. Without a
// renderer, or in headless runs, the canvases are laid out at the headless screen size
// (1280x720 unless set) and nothing is drawn, unless drawing is asked for (tests read the
// recorded quads). Provides itself to the world's systems (world.GetSystem<UiSystem>()).
class UiSystem : public System {
 public:
  // `renderer` may be null. The sprite store reads from the world's assets folder.
  UiSystem(World& world, Renderer* renderer);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  SpriteStore& sprites();

  // Screen size in pixels: the renderer's, else the one set here.
  glm::vec2 screenSize() const;
  void SetScreenSize(glm::ivec2 size);
  // Draw the canvases even into a headless renderer's recording batch.
  void SetDrawHeadless(bool on);

  // Canvases register while enabled; nested canvases (below another) count as elements.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Root canvases in draw order.
  const std::vector<Canvas*>& canvases();

  // Lays out every canvas for the current screen.
  void LayoutAll();
  // The topmost raycast-target graphic under a screen point (y up), or null. Lays out first.
  Graphic* Raycast(glm::vec2 screen);
  // Draws every canvas into `batch`.
  void Draw(Batch2D& batch);

  void SceneUnloading(World& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
