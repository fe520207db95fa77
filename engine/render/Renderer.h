#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Batch2D;
class Camera;
class DebugDraw;
class Graphics;
class Light;
class MeshRenderer;
class ParticleSystem;
class RenderAssets;
class Window;
class World;

// High draws everything; Low, for weak machines, drops shadows, bloom and most particles
// and draws 3D at half the render scale.
enum class RenderQuality { Low, High };

struct RendererOptions {
  // 3D is drawn at this fraction of the window size (0.25..1) and scaled up.
  float renderScale = 1.f;
  RenderQuality quality = RenderQuality::High;
  // The screen size reported in headless runs (no window).
  glm::ivec2 headlessSize{1280, 720};
  bool debugDraw = false;
};

// The rendering system. Each frame, in Render: every enabled Camera by depth (sky, opaque
// objects by material, transparent ones back to front, frustum- and layer-culled), its image
// effects, debug lines, then the overlays (the UI canvas) at window resolution, then the
// swap. With no window (headless) nothing touches GL: components still exist, register and
// answer (bounds, materials, cameras' matrices), and overlays are still called with a
// recording Batch2D. The window's events are pumped in BeginFrame.
// Provides the services RenderAssets and DebugDraw to the world.
class Renderer : public System {
 public:
  using Overlay = std::function<void(Batch2D&)>;
  using ScreenshotDone = std::function<void(bool ok, const std::string& path)>;

  // `window` null means headless. The window is shared so that whoever made it can keep it
  // past the world (systems added after the renderer may still hold listeners on it).
  Renderer(World& world, std::shared_ptr<Window> window, RendererOptions options = {});
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool headless() const;
  Window* window() const;
  // Null in headless runs.
  Graphics* graphics() const;
  RenderAssets& assets() const;
  DebugDraw& debugDraw() const;
  RenderSettings& settings();
  // The figures of the last rendered frame.
  const RenderStats& stats() const;
  // Window drawable size, or the headless size.
  glm::ivec2 screenSize() const;
  float renderScale() const;
  void SetRenderScale(float scale);
  RenderQuality quality() const;
  void SetQuality(RenderQuality quality);
  // Share of authored particle rates and bursts that quality keeps (1 high, less low).
  float particleShare() const;

  // UI and other 2D drawing after the 3D image, lowest `order` first. Returns an id.
  int AddOverlay(int order, Overlay overlay);
  void RemoveOverlay(int id);

  // Writes a PNG of the next rendered frame (the whole screen, overlays included). In
  // headless runs `done` is called with false at once.
  void RequestScreenshot(std::string path, ScreenshotDone done = {});
  // Hands the next rendered frame's pixels (RGBA, rows top to bottom, overlays included) to
  // `done`, before the swap. In headless runs `done` is never called.
  using CaptureDone = std::function<void(const std::vector<std::uint8_t>& rgba, glm::ivec2 size)>;
  void RequestCapture(CaptureDone done);
  // The back buffer's pixels now (RGBA, rows top to bottom). Defined only before the swap
  // (inside a capture or screenshot callback) or on surfaces that keep their contents after
  // it, as SDL's offscreen driver does. False in headless runs.
  bool ReadScreen(std::vector<std::uint8_t>& rgba, glm::ivec2& size);
  // Writes RGBA rows top to bottom as a PNG; false after logging on failure.
  static bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba,
                       const glm::ivec2& size);

  // Static batches are rebuilt before the next frame (after a static renderer changed).
  void MarkStaticDirty();
  int staticBatchCount() const;

  // Registered (enabled and active) components, for tests and tools.
  int rendererCount() const;
  int cameraCount() const;
  int particleSystemCount() const;

  // ---- System
  void BeginFrame(World& world) override;
  void Render(World& world) override;
  void EndFrame(World& world) override;
  void SceneUnloading(World& world) override;
  void SceneActivated(World& world) override;

  // ---- registration (components call these from OnEnable / OnDisable)
  void Register(MeshRenderer& r);
  void Unregister(MeshRenderer& r);
  void Register(Camera& c);
  void Unregister(Camera& c);
  void Register(Light& l);
  void Unregister(Light& l);
  void Register(ParticleSystem& p);
  void Unregister(ParticleSystem& p);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
