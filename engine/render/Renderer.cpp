/*
 * Draws a World's frames with OpenGL and keeps the lists of mesh renderers, cameras, lights and
 * particle systems that take part. Components enter and leave through Register and Unregister;
 * BeginFrame pumps window events, Render draws, EndFrame passes the frame time to the debug
 * drawing. Render first merges dirty static geometry, then draws the cameras by depth into one
 * offscreen target, each followed by its image effects, then bloom, debug lines, the blit to the
 * window and the 2D overlays. Without a window the overlays still record their quads and nothing
 * is drawn. GL work needs the window's context current.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <tuple>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PartBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Window.h"
#include "engine/render/detail/Gl.h"
#include "engine/render/detail/ParticleBatch.h"
#include "engine/render/detail/ShadowMap.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
// Side of the x/z cells that split static batches. Larger cells give fewer draw calls but bigger
// boxes, so frustum culling drops less.
constexpr float kBatchCellSize = 128.f;
constexpr int kShadowMapSize = 2048;
// Boxes thinner than this (ground, road, markings) receive shadows but cast none, and parts
// smaller than kMinCasterSize every way (wheels, lamps, badges) cast none worth a draw: the
// body's shadow and the contact shadow beneath already cover them.
constexpr float kMinCasterHeight = 0.03f;
// Compared with the largest side of the part's own box: one of 0.7 x 0.7 x 0.3 casts nothing, one
// of 0.8 x 0.1 x 0.1 does, if it is also high enough.
constexpr float kMinCasterSize = 0.75f;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The six clip planes of a view-projection matrix, normals pointing inwards. The clip rule -w <= x
// <= w gives x + w >= 0, hence row 3 plus row 0 for the left plane, and w - x >= 0, row 3 minus
// row 0, for the right one; y and z follow the same pattern. The planes are not normalised, so
// they give a sign but no true distance.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    // Rows of the matrix (glm is column-major).
    glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    glm::vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    glm::vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    glm::vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
  }
  // Tests the box corner that lies furthest along the plane's normal: d is the centre's value, r
  // the box's reach. With the plane (1, 0, 0, 10) and extents of 2, a centre at x = -11 gives -1 +
  // 2 = 1 and stays, one at -13 gives -3 + 2 = -1 and is culled. Both terms scale with the
  // normal's length, so the sign holds without normalising. A box outside near a frustum corner
  // can still pass, which costs a draw but drops nothing visible.
  bool Visible(const Bounds& b) const {
    if (b.empty()) return false;
    for (const glm::vec4& p : planes) {
      glm::vec3 n(p);
      float d = glm::dot(n, b.center) + p.w;
      float r = glm::dot(glm::abs(n), b.extents);
      if (d + r < 0.f) return false;
    }
    return true;
  }
};

// One sub-mesh to draw for the camera at hand. The pointers are borrowed from the renderers and
// batches, so the lists are refilled per camera and must not be used once a renderer or batch has
// gone.
struct DrawItem {
  const Mesh* mesh;
  Material* material;
  int subMesh;
  int queue;
  float distance;
  glm::mat4 model;
  const MeshRenderer* owner;  // null for a static batch
};

// Static geometry merged by RebuildStaticBatches: one material, one layer, one grid cell. The
// vertices are already in world space, so it is drawn with an identity matrix.
struct StaticBatch {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  int layer = 0;
};

struct LineVertex {
  glm::vec3 position;
  glm::vec4 color;
};

// Applies a scene's "render" block when the scene becomes active.
class SettingsContent : public SceneContent {
 public:
  SettingsContent(RenderSettings settings, RenderSettings* target, std::vector<std::string> errors)
      : settings_(std::move(settings)), target_(target), errors_(std::move(errors)) {}
  // Replaces the whole struct, so nothing of the previous scene's settings, nor a change made to
  // them by code, carries over. Load errors are reported here rather than during preparation,
  // since this is where the World is at hand.
  bool Activate(World& world, Scene&) override {
    *target_ = settings_;
    for (auto& e : errors_) world.AddLoadError(e);
    return true;
  }

 private:
  RenderSettings settings_;
  RenderSettings* target_;
  std::vector<std::string> errors_;
};

// Reads an optional colour or direction. `out` is written only on success, so a missing key or a
// malformed value leaves the default in place; the two differ in that a malformed value adds an
// error. Whole numbers pass too: [1, 0, 0] is accepted, [1, 0] and [1, 0, "0"] are not.
bool ReadVec3(const nlohmann::json& obj, const char* key, glm::vec3& out,
              std::vector<std::string>& errors, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
      !(*it)[2].is_number()) {
    errors.push_back(fmt::format("{}: render.{} must be [r, g, b]", where, key));
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  return true;
}

// Same contract as ReadVec3: a missing key is silent, a wrong type adds an error, and both keep
// the default. Ranges are left to the caller.
bool ReadFloat(const nlohmann::json& obj, const char* key, float& out,
               std::vector<std::string>& errors, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_number()) {
    errors.push_back(fmt::format("{}: render.{} must be a number", where, key));
    return false;
  }
  out = it->get<float>();
  return true;
}

// Takes a JSON true or false; 0 and 1 are numbers and are reported as errors.
bool ReadBool(const nlohmann::json& obj, const char* key, bool& out,
              std::vector<std::string>& errors, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_boolean()) {
    errors.push_back(fmt::format("{}: render.{} must be true or false", where, key));
    return false;
  }
  out = it->get<bool>();
  return true;
}

}  // namespace

struct Renderer::Impl {
  World& world;
  std::shared_ptr<Window> window;
  RendererOptions options;
  std::unique_ptr<Graphics> graphics;
  std::unique_ptr<RenderAssets> assets;
  DebugDraw debug;
  RenderSettings settings;
  RenderStats stats;
  ShaderDialect dialect = ShaderDialect::Glsl330;

  // Borrowed pointers. A renderer's slot_ is its index here, which Unregister relies on; inserting
  // or sorting without updating the slots would make it remove the wrong entry.
  std::vector<MeshRenderer*> renderers;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Camera*> sortedCameras;
  std::vector<DrawItem> opaque, transparent;
  std::vector<ImageEffect*> effects;

  // A 2D drawing callback with the id that RemoveOverlay takes; the list is kept sorted by
  // `order`, lowest drawn first.
  struct OverlayEntry {
    int id;
    int order;
    Overlay fn;
  };
  std::vector<OverlayEntry> overlays;
  int nextOverlay = 1;
  Batch2D batch;

  // A request waiting for the next drawn frame. A set `capture` marks a request for pixels;
  // otherwise the image goes to `path`, and `done`, if given, hears the outcome.
  struct Shot {
    std::string path;  // empty for a capture
    ScreenshotDone done;
    CaptureDone capture;
  };
  std::vector<Shot> shots;
  std::vector<std::uint8_t> shotPixels;

  std::vector<StaticBatch> batches;
  // Set by whatever can change the merged geometry; the next Render rebuilds the batches and
  // clears it.
  bool staticDirty = true;
  bool batchesUploaded = false;  // every batch is on the GPU, seen or not

  Clock::time_point frameStart{};
  bool frameStarted = false;
  // Number of the current view. A shader program holding the same number already has this view's
  // uniforms, so it must be raised before drawing with another camera or matrix.
  std::uint64_t viewStamp = 0;
  int drawCalls = 0;
  int shadowDrawCalls = 0;
  std::int64_t triangles = 0;

  std::shared_ptr<Shader> skyShader, lineShader;
  std::shared_ptr<Material> skyMaterial, lineMaterial;
  // GL names made on first use by DrawDebugLines and valid only while lineGeneration equals
  // gl::Generation().
  GLuint lineVao = 0, lineVbo = 0;
  // Size of the line buffer in bytes, not in vertices.
  std::size_t lineCapacity = 0;
  std::uint32_t lineGeneration = 0;
  std::vector<LineVertex> lineStaging;
  Connection debugKeyListener;
  // View-projection of the camera drawn last in this frame, used to place the debug lines; it
  // counts only while haveLastView is true.
  glm::mat4 lastViewProj{1.f};
  bool haveLastView = false;
  ShadowMap shadow;
  bool shadowActive = false;  // the shadow map holds this view's casters
  std::vector<ParticleSystem*> particleSystems;
  // Renderers registered since the last frame: their meshes upload before drawing starts, so
  // a car or mark first seen later in a race does not upload (and allocate) mid-race.
  std::vector<MeshRenderer*> newRenderers;
  std::vector<std::pair<float, ParticleSystem*>> particleDraws;
  std::unique_ptr<ParticleBatch> particleBatch;
  std::shared_ptr<Shader> particleShader;
  std::shared_ptr<Material> bloomMaterial;
  // Scratch space refilled for every part batch drawn, so its contents hold only until the next
  // PartBatch::Fill.
  PartBatch::Palette palette;  // the part batch being drawn

  explicit Impl(World& w) : world(w) {}

  glm::ivec2 ScreenSize() const { return window ? window->size() : options.headlessSize; }
  // Scale of the scene target against the window. Low quality halves the chosen scale, with a
  // floor of 0.25: 1 becomes 0.5, while 0.4 would give 0.2 and becomes 0.25.
  float EffectiveScale() const {
    return std::max(0.25f,
                    options.renderScale * (options.quality == RenderQuality::Low ? 0.5f : 1.f));
  }
  // Rounded to whole pixels and at least 1 x 1, so a tiny window still gives a target that can be
  // created. A 1366 x 768 window at scale 0.5 gives 683 x 384.
  glm::ivec2 SceneSize() const {
    glm::vec2 s = glm::vec2(ScreenSize()) * EffectiveScale();
    return {std::max(1, static_cast<int>(std::lround(s.x))),
            std::max(1, static_cast<int>(std::lround(s.y)))};
  }

  void RebuildStaticBatches();
  void RenderFrame();
  void RenderCamera(Camera& cam, RenderTexture& target);
  void RenderShadows(Camera& cam, const glm::vec3& camPos, const glm::vec3& camFwd);
  void DrawParticles(Camera& cam, const Frustum& frustum, const glm::mat4& viewProj,
                     const glm::vec3& camPos, RenderTexture& target);
  void DrawItemNow(const DrawItem& item, const glm::mat4& viewProj, const glm::vec3& camPos);
  void SetViewUniforms(Shader::Gpu::Program& p, const glm::mat4& viewProj, const glm::vec3& camPos);
  void DrawSky(const glm::mat4& viewProj);
  void DrawDebugLines(RenderTexture& target);
  void ApplyBloom(RenderTexture& scene);
  void TakeScreenshots();
  bool ReadScreen(std::vector<std::uint8_t>& rgba, glm::ivec2& size);
  void ApplyLight(glm::vec3& dir, glm::vec3& color) const;
};

Renderer::Renderer(World& world, std::shared_ptr<Window> window, RendererOptions options)
    : impl_(std::make_unique<Impl>(world)) {
  Impl& m = *impl_;
  m.window = std::move(window);
  m.options = options;
  m.options.renderScale = std::clamp(options.renderScale, 0.25f, 1.f);
  m.assets = std::make_unique<RenderAssets>(world.options().assetsDir);
  m.debug.SetEnabled(options.debugDraw);
  // Room for usual scenes up front, so that filling these lists during play seldom allocates;
  // larger scenes still grow them.
  m.renderers.reserve(1024);
  m.newRenderers.reserve(256);
  m.opaque.reserve(1024);
  m.transparent.reserve(256);
  m.cameras.reserve(8);
  m.sortedCameras.reserve(8);
  m.effects.reserve(8);
  m.particleSystems.reserve(256);
  m.particleDraws.reserve(256);
  m.shots.reserve(4);
  // Makes the assets and debug drawing reachable through the World. It gets plain pointers, so the
  // destructor has to withdraw them.
  world.Provide<RenderAssets>(m.assets.get());
  world.Provide<DebugDraw>(&m.debug);
  if (m.window) {
    // The context must be current before Graphics and the other GL users below are made.
    m.window->MakeCurrent();
    m.dialect = m.window->gles() ? ShaderDialect::GlslEs300 : ShaderDialect::Glsl330;
    m.graphics = std::make_unique<Graphics>();
    m.batch.EnableGpu(true);
    // F3 toggles the debug drawing; key repeats are ignored, or holding the key would make it
    // flicker. The listener captures `this`, so the destructor disconnects it.
    m.debugKeyListener = m.window->OnEvent().Connect([this](const SDL_Event& e) {
      if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F3)
        impl_->debug.Toggle();
    });
    m.skyShader = m.assets->FindShader("Hidden/Sky");
    m.particleShader = m.assets->FindShader("Hidden/Particles");
    // A shader that cannot be found leaves its material null, and the step using it is skipped
    // later: no sky, bloom, particles or lines, but the rest of the frame is drawn.
    if (auto bloom = m.assets->FindShader("Hidden/Bloom"))
      m.bloomMaterial = std::make_shared<Material>(bloom, "bloom");
    m.particleBatch = std::make_unique<ParticleBatch>();
    m.lineShader = m.assets->FindShader("Hidden/Lines");
    if (m.skyShader) m.skyMaterial = std::make_shared<Material>(m.skyShader, "sky");
    if (m.lineShader) m.lineMaterial = std::make_shared<Material>(m.lineShader, "debug lines");
  }
  // Each scene's "render" block (ambient, fog, sky); a scene without one gets the defaults.
  Impl* impl = impl_.get();
  RenderAssets* assets = m.assets.get();
  // The preparer may run on a worker thread while the current scene is still being drawn. It
  // therefore fills a local RenderSettings and touches impl->settings only by address; the write
  // happens in SettingsContent::Activate.
  world.AddScenePreparer([impl, assets](const nlohmann::json& doc, const std::string& scene,
                                        std::atomic<float>&) -> std::unique_ptr<SceneContent> {
    RenderSettings s;
    std::vector<std::string> errors;
    const std::string where = "scenes/" + scene + ".json";
    auto it = doc.find("render");
    if (it != doc.end()) {
      if (!it->is_object()) {
        errors.push_back(where + ": \"render\" must be an object");
      } else {
        const auto& r = *it;
        ReadVec3(r, "ambientSky", s.ambientSky, errors, where);
        ReadVec3(r, "ambientGround", s.ambientGround, errors, where);
        ReadVec3(r, "fogColor", s.fogColor, errors, where);
        ReadFloat(r, "fogStart", s.fogStart, errors, where);
        ReadFloat(r, "fogEnd", s.fogEnd, errors, where);
        ReadBool(r, "fog", s.fog, errors, where);
        // Checked after both values are read, because one of them may be a default: a scene giving
        // only fogStart 500 meets the default fogEnd of 400, gets an error and runs with 501. The
        // gap keeps the fog range from being zero or negative.
        if (s.fogEnd <= s.fogStart) {
          errors.push_back(fmt::format("{}: render.fogEnd {} must be past fogStart {}", where,
                                       s.fogEnd, s.fogStart));
          s.fogEnd = s.fogStart + 1.f;
        }
        ReadVec3(r, "skyTop", s.skyTop, errors, where);
        ReadVec3(r, "skyHorizon", s.skyHorizon, errors, where);
        ReadVec3(r, "skyBottom", s.skyBottom, errors, where);
        ReadVec3(r, "lightDirection", s.defaultLightDirection, errors, where);
        ReadVec3(r, "lightColor", s.defaultLightColor, errors, where);
        ReadFloat(r, "sunSize", s.sunSize, errors, where);
        ReadFloat(r, "sunHalo", s.sunHalo, errors, where);
        ReadBool(r, "shadows", s.shadows, errors, where);
        ReadFloat(r, "shadowDistance", s.shadowDistance, errors, where);
        ReadFloat(r, "shadowStrength", s.shadowStrength, errors, where);
        ReadBool(r, "bloom", s.bloom, errors, where);
        ReadFloat(r, "bloomThreshold", s.bloomThreshold, errors, where);
        ReadFloat(r, "bloomIntensity", s.bloomIntensity, errors, where);
        // Unlike the silent clamps below, a distance out of range is reported as well as
        // corrected: 1000 adds an error and becomes 500.
        if (s.shadowDistance < 5.f || s.shadowDistance > 500.f) {
          errors.push_back(fmt::format("{}: render.shadowDistance {} must be 5 to 500 metres",
                                       where, s.shadowDistance));
          s.shadowDistance = std::clamp(s.shadowDistance, 5.f, 500.f);
        }
        s.sunSize = std::clamp(s.sunSize, 0.f, 20.f);
        s.shadowStrength = std::clamp(s.shadowStrength, 0.f, 1.f);
        s.bloomThreshold = std::clamp(s.bloomThreshold, 0.f, 1.f);
        s.bloomIntensity = std::clamp(s.bloomIntensity, 0.f, 4.f);
        // The cube map is loaded here, during preparation, rather than on activation. If it fails,
        // skybox stays null and DrawSky falls back to the gradient.
        if (auto sb = r.find("skybox"); sb != r.end()) {
          if (!sb->is_string()) {
            errors.push_back(where + ": render.skybox must be a cube map name");
          } else if (!(s.skybox = assets->LoadCubeMap(sb->get<std::string>()))) {
            errors.push_back(
                fmt::format("{}: render.skybox: no cube map '{}'", where, sb->get<std::string>()));
          }
        }
      }
    }
    return std::make_unique<SettingsContent>(std::move(s), &impl->settings, std::move(errors));
  });
}

Renderer::~Renderer() {
  Impl& m = *impl_;
  // Components may outlive the renderer. Clearing their back pointers keeps them from reaching a
  // destroyed object, and clearing batched_ lets another renderer draw the meshes on their own.
  for (MeshRenderer* r : m.renderers) r->renderer_ = nullptr, r->batched_ = false;
  for (Camera* c : m.cameras) c->renderer_ = nullptr;
  for (Light* l : m.lights) l->renderer_ = nullptr;
  for (ParticleSystem* p : m.particleSystems) p->renderer_ = nullptr;
  // Withdraws a service only if it is still this renderer's; another one may have been provided in
  // its place since.
  if (m.world.Service<RenderAssets>() == m.assets.get()) m.world.Provide<RenderAssets>(nullptr);
  if (m.world.Service<DebugDraw>() == &m.debug) m.world.Provide<DebugDraw>(nullptr);
  if (m.window) {
    m.window->MakeCurrent();
    m.debugKeyListener.Disconnect();
    // After a context change the old names mean nothing, or belong to other objects, so they are
    // queued for deletion only within the generation that made them.
    if (m.lineGeneration == gl::Generation()) {
      gl::QueueDeleteVertexArray(m.lineVao);
      gl::QueueDeleteBuffer(m.lineVbo);
    }
    m.batches.clear();
    m.particleBatch.reset();
    m.bloomMaterial.reset();
    m.graphics.reset();
    // Last, so that names queued by the lines above and by the render targets Graphics releases
    // are deleted while the context is still current.
    gl::FlushDeletes();
  }
}

bool Renderer::headless() const {
  return !impl_->window;
}
Window* Renderer::window() const {
  return impl_->window.get();
}
Graphics* Renderer::graphics() const {
  return impl_->graphics.get();
}
RenderAssets& Renderer::assets() const {
  return *impl_->assets;
}
DebugDraw& Renderer::debugDraw() const {
  return impl_->debug;
}
RenderSettings& Renderer::settings() {
  return impl_->settings;
}
const RenderStats& Renderer::stats() const {
  return impl_->stats;
}
glm::ivec2 Renderer::screenSize() const {
  return impl_->ScreenSize();
}
float Renderer::renderScale() const {
  return impl_->options.renderScale;
}
// Takes effect at the next frame, as the scene target is requested anew each time with the size
// from SceneSize.
void Renderer::SetRenderScale(float scale) {
  impl_->options.renderScale = std::clamp(scale, 0.25f, 1.f);
}
RenderQuality Renderer::quality() const {
  return impl_->options.quality;
}
void Renderer::SetQuality(RenderQuality quality) {
  impl_->options.quality = quality;
}
// The share of particles that systems should use at this quality. DrawParticles does not apply it:
// it draws what the systems hold.
float Renderer::particleShare() const {
  return impl_->options.quality == RenderQuality::Low ? 0.3f : 1.f;
}

// The stable sort keeps overlays of equal order in the sequence they were added: orders 10, 0, 10
// with ids 1, 2, 3 are drawn as 2, 1, 3. Ids start at 1 and are not reused after a removal.
int Renderer::AddOverlay(int order, Overlay overlay) {
  Impl& m = *impl_;
  const int id = m.nextOverlay++;
  m.overlays.push_back({id, order, std::move(overlay)});
  std::stable_sort(
      m.overlays.begin(), m.overlays.end(),
      [](const Impl::OverlayEntry& a, const Impl::OverlayEntry& b) { return a.order < b.order; });
  return id;
}

void Renderer::RemoveOverlay(int id) {
  std::erase_if(impl_->overlays, [id](const Impl::OverlayEntry& e) { return e.id == id; });
}

// The image is taken at the end of the next drawn frame, so `done` normally comes later. In a
// headless run it is called at once, with false, before this function returns.
void Renderer::RequestScreenshot(std::string path, ScreenshotDone done) {
  if (!impl_->window) {
    Log::Error("screenshot {}: there is no window in a headless run", path);
    if (done) done(false, path);
    return;
  }
  impl_->shots.push_back({std::move(path), std::move(done), nullptr});
}

// In a headless run the request is dropped and the callback is not called; nor is it called if the
// pixels cannot be read. A caller must not wait for it without checking headless().
void Renderer::RequestCapture(CaptureDone done) {
  if (!impl_->window || !done) return;
  impl_->shots.push_back({std::string(), nullptr, std::move(done)});
}

bool Renderer::ReadScreen(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  return impl_->ReadScreen(rgba, size);
}

// Reads the window's back buffer, so it belongs after drawing and before Swap, which leaves that
// buffer undefined. `rgba` is resized to width * height * 4 and keeps its capacity between calls.
bool Renderer::Impl::ReadScreen(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  if (!window) return false;
  window->MakeCurrent();
  size = window->size();
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  rgba.resize(row * static_cast<std::size_t>(size.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows are packed without padding, to match the stride of `row` bytes used by the flip below and
  // by WritePng.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL rows run bottom to top; images top to bottom.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(
        rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
        rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
        rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)));
  // The alpha left in the window by blending has no meaning for the image and would make parts of
  // a PNG see-through.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

// Expects tightly packed RGBA rows from top to bottom, as ReadScreen delivers them. An empty size
// or too short a buffer is refused before stb reads from it; the product is computed in size_t so
// that large sizes do not overflow an int.
bool Renderer::WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba,
                        const glm::ivec2& size) {
  if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<std::size_t>(size.x) * size.y * 4) {
    Log::Error("{}: no image to write", path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
    Log::Error("{}: cannot write the PNG", path);
    return false;
  }
  return true;
}

// Only sets a flag, so many changes within a frame cost one rebuild, at the next Render.
void Renderer::MarkStaticDirty() {
  impl_->staticDirty = true;
}
int Renderer::staticBatchCount() const {
  return static_cast<int>(impl_->batches.size());
}
int Renderer::rendererCount() const {
  return static_cast<int>(impl_->renderers.size());
}
int Renderer::cameraCount() const {
  return static_cast<int>(impl_->cameras.size());
}
int Renderer::particleSystemCount() const {
  return static_cast<int>(impl_->particleSystems.size());
}

// Registering again with the same renderer does nothing, which keeps the list free of duplicates.
// The renderer must unregister before it is destroyed, since the list holds its address.
void Renderer::Register(MeshRenderer& r) {
  if (r.renderer_ == this) return;
  r.renderer_ = this;
  r.slot_ = impl_->renderers.size();
  impl_->renderers.push_back(&r);
  // Without a window no frame would empty this list, so it would only grow.
  if (impl_->window) impl_->newRenderers.push_back(&r);
  if (r.sceneObject().isStatic()) impl_->staticDirty = true;
}

// Also takes the renderer off the upload list, as it may go before its first frame.
void Renderer::Unregister(MeshRenderer& r) {
  if (r.renderer_ != this) return;
  std::erase(impl_->newRenderers, &r);
  auto& list = impl_->renderers;
  // Swap-remove through the slot index: O(1), order does not matter.
  MeshRenderer* last = list.back();
  // If `r` is itself the last entry, both assignments write back what is there and pop_back
  // removes it. Otherwise, removing slot 1 of [A, B, C, D] gives [A, D, C] and D gets slot 1.
  list[r.slot_] = last;
  last->slot_ = r.slot_;
  list.pop_back();
  r.renderer_ = nullptr;
  // Its triangles are baked into a batch and would stay on screen, so the batches must be rebuilt
  // without it.
  if (r.batched_) {
    r.batched_ = false;
    impl_->staticDirty = true;
  }
}

void Renderer::Register(Camera& c) {
  if (c.renderer_ == this) return;
  c.renderer_ = this;
  impl_->cameras.push_back(&c);
}
// The erase keeps the order of the rest, unlike the swap-remove for mesh renderers: cameras of
// equal depth are drawn in the order they registered.
void Renderer::Unregister(Camera& c) {
  if (c.renderer_ != this) return;
  std::erase(impl_->cameras, &c);
  c.renderer_ = nullptr;
}
void Renderer::Register(Light& l) {
  if (l.renderer_ == this) return;
  l.renderer_ = this;
  impl_->lights.push_back(&l);
}
// Keeps the order too, since ApplyLight settles equal brightness in favour of the light registered
// first.
void Renderer::Unregister(Light& l) {
  if (l.renderer_ != this) return;
  std::erase(impl_->lights, &l);
  l.renderer_ = nullptr;
}

void Renderer::Register(ParticleSystem& p) {
  if (p.renderer_ == this) return;
  p.renderer_ = this;
  impl_->particleSystems.push_back(&p);
}
void Renderer::Unregister(ParticleSystem& p) {
  if (p.renderer_ != this) return;
  std::erase(impl_->particleSystems, &p);
  p.renderer_ = nullptr;
}

// Call before the frame's updates: the time from here to Render is reported as updateMs. A request
// to close the window is cleared once passed on to World::Quit, so it is handled once.
void Renderer::BeginFrame(World& world) {
  Impl& m = *impl_;
  m.frameStart = Clock::now();
  m.frameStarted = true;
  if (m.window) {
    m.window->PumpEvents();
    if (m.window->quitRequested()) {
      m.window->ClearQuitRequest();
      world.Quit(0);
    }
  }
}

// Drops the batches, which share ownership of the scene's materials. Renderers that stay keep
// batched_ and would not be drawn at all, so a rebuild has to follow.
void Renderer::SceneUnloading(World&) {
  impl_->batches.clear();
  impl_->staticDirty = true;
}

void Renderer::SceneActivated(World&) {
  impl_->staticDirty = true;
}

// Uses the unscaled frame time, so that debug drawing does not depend on how fast game time runs.
void Renderer::EndFrame(World& world) {
  impl_->debug.EndFrame(world.time().unscaledDeltaTime());
}

// Draws one frame, in order: debug sources, static rebuild, drawing, figures, screenshots, swap.
// The debug sources run before the clock is read, so their cost counts as update time, and
// renderMs ends before screenshots and the swap.
void Renderer::Render(World&) {
  Impl& m = *impl_;
  m.debug.RunSources();
  const Clock::time_point start = Clock::now();
  // If Render is called without BeginFrame, updateMs becomes 0 instead of reaching back to an old
  // start.
  if (!m.frameStarted) m.frameStart = start;
  m.frameStarted = false;
  m.drawCalls = 0;
  m.shadowDrawCalls = 0;
  m.triangles = 0;
  // Counted per camera and per batch: a renderer seen by two cameras adds 2, a static batch of
  // fifty objects adds 1.
  m.stats.visibleRenderers = 0;
  m.stats.culledRenderers = 0;
  if (m.staticDirty) m.RebuildStaticBatches();

  if (!m.window) {
    // Headless: the UI still lays out and records its quads; nothing is drawn.
    m.batch.Begin(m.ScreenSize());
    for (std::size_t i = 0; i < m.overlays.size(); ++i) m.overlays[i].fn(m.batch);
  } else if (m.window->minimized()) {
    SDL_Delay(10);  // nothing to show; do not spin
  } else {
    m.window->MakeCurrent();
    m.RenderFrame();
  }
  const Clock::time_point end = Clock::now();
  m.stats.frame = m.world.time().frameCount();
  m.stats.updateMs = Ms(start - m.frameStart);
  m.stats.renderMs = Ms(end - start);
  m.stats.drawCalls = m.drawCalls;
  m.stats.shadowDrawCalls = m.shadowDrawCalls;
  m.stats.triangles = m.triangles;
  if (m.window && !m.window->minimized()) {
    // Before Swap, while the back buffer still holds the finished frame.
    m.TakeScreenshots();
    m.window->Swap();
  }
}

// ---------------------------------------------------------------- static batches

void Renderer::Impl::RebuildStaticBatches() {
  staticDirty = false;
  batchesUploaded = false;
  batches.clear();
  // Cleared first because membership is worked out afresh: a renderer that no longer qualifies
  // must go back to being drawn on its own.
  for (MeshRenderer* r : renderers) r->batched_ = false;
  struct Key {
    Material* material;
    int layer;
    int cx, cz;
    bool operator<(const Key& o) const {
      return std::tie(material, layer, cx, cz) < std::tie(o.material, o.layer, o.cx, o.cz);
    }
  };
  struct Group {
    std::shared_ptr<Material> material;
    MeshData data;
    int members = 0;
  };
  std::map<Key, Group> groups;
  for (MeshRenderer* r : renderers) {
    SceneObject& o = r->sceneObject();
    if (!o.isStatic() || !r->visible()) continue;
    Mesh* mesh = r->mesh();
    // Dynamic meshes stay out because a batch holds a copy of the vertices and would not follow
    // later edits.
    if (!mesh || mesh->dynamic() || mesh->data().positions.empty()) continue;
    // A renderer with its own copy of a material shares it with no other, so merging would save
    // little.
    if (std::find(r->ownCopy_.begin(), r->ownCopy_.end(), true) != r->ownCopy_.end()) continue;
    if (r->materials_.empty()) continue;
    const glm::mat4 model = r->transform().localToWorldMatrix();
    const Bounds wb = mesh->bounds().Transformed(model);
    // floor rather than a plain cast, which rounds towards zero and would join the cells on both
    // sides of the axis: x = 200 falls in cell 1, x = 100 in 0 and x = -5 in -1. The box centre
    // decides, so a large mesh may reach beyond its cell.
    const int cx = static_cast<int>(std::floor(wb.center.x / kBatchCellSize));
    const int cz = static_cast<int>(std::floor(wb.center.z / kBatchCellSize));
    const MeshData& src = mesh->data();
    // Sub-meshes can land in different groups, as each has its own material. With fewer materials
    // than sub-meshes the last one serves the rest: of three sub-meshes with two materials, the
    // third uses the second.
    for (int s = 0; s < src.subMeshCount(); ++s) {
      const auto& mat =
          r->materials_[static_cast<std::size_t>(std::min(s, r->materialCount() - 1))];
      if (!mat) continue;
      Group& g = groups[Key{mat.get(), o.layer(), cx, cz}];
      g.material = mat;
      ++g.members;
      // Copy one sub-mesh's triangles in world space.
      MeshData part;
      MeshData::SubMesh range = src.subMesh(s);
      // The vertex arrays are copied whole, since the indices refer to positions in them; only the
      // index list is cut down to the sub-mesh.
      part.positions = src.positions;
      part.normals = src.normals;
      part.uvs = src.uvs;
      part.colors = src.colors;
      part.indices.assign(src.indices.begin() + range.indexStart,
                          src.indices.begin() + range.indexStart + range.indexCount);
      g.data.Append(part, model);
    }
    // From here on RenderCamera and RenderShadows skip this renderer and draw the batch instead.
    r->batched_ = true;
  }
  for (auto& [key, g] : groups) {
    StaticBatch b;
    b.material = g.material;
    b.layer = key.layer;
    b.mesh = std::make_shared<Mesh>(std::move(g.data), "static batch");
    batches.push_back(std::move(b));
  }
}

// ---------------------------------------------------------------- drawing

void Renderer::Impl::ApplyLight(glm::vec3& dir, glm::vec3& color) const {
  const Light* best = nullptr;
  float bestPower = -1.f;
  for (const Light* l : lights) {
    float power = l->intensity() * std::max({l->color().r, l->color().g, l->color().b});
    if (power > bestPower) best = l, bestPower = power;
  }
  if (best) {
    dir = best->direction();
    color = best->color() * best->intensity();
  } else {
    dir = settings.defaultLightDirection;
    color = settings.defaultLightColor;
  }
  // Shaders and the shadow fit expect a unit vector. A near-zero direction, which a scene's
  // lightDirection may hold, becomes straight down instead of a division by zero.
  float len = glm::length(dir);
  dir = len > 1e-6f ? dir / len : glm::vec3(0, -1, 0);
}

// Uploads what stays the same for a whole view, once per program and view. Uniform values stay
// with a GL program, so later items using it can skip this. The program must be current, and
// viewStamp must have been raised since the view or the settings changed. A location below 0 means
// the shader does not use that value.
void Renderer::Impl::SetViewUniforms(Shader::Gpu::Program& p, const glm::mat4& viewProj,
                                     const glm::vec3& camPos) {
  if (p.frameStamp == viewStamp) return;
  p.frameStamp = viewStamp;
  glm::vec3 ldir, lcol;
  ApplyLight(ldir, lcol);
  if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  if (p.cameraPos >= 0) glUniform3fv(p.cameraPos, 1, &camPos[0]);
  if (p.lightDir >= 0) glUniform3fv(p.lightDir, 1, &ldir[0]);
  if (p.lightColor >= 0) glUniform3fv(p.lightColor, 1, &lcol[0]);
  if (p.ambientSky >= 0) glUniform3fv(p.ambientSky, 1, &settings.ambientSky[0]);
  if (p.ambientGround >= 0) glUniform3fv(p.ambientGround, 1, &settings.ambientGround[0]);
  // The fourth component switches the fog on or off in the shader, so one shader serves both.
  if (p.fogColor >= 0)
    glUniform4f(p.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b,
                settings.fog ? 1.f : 0.f);
  if (p.fogRange >= 0) glUniform2f(p.fogRange, settings.fogStart, settings.fogEnd);
  if (p.time >= 0) glUniform1f(p.time, static_cast<float>(world.time().time()));
  if (p.invViewProj >= 0) {
    glm::mat4 inv = glm::inverse(viewProj);
    glUniformMatrix4fv(p.invViewProj, 1, GL_FALSE, &inv[0][0]);
  }
  if (p.shadowMatrix >= 0)
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &shadow.textureMatrix()[0][0]);
  // Strength 0 turns shadows off when no map was drawn for this view, so an old map does no harm.
  // The second value is the size of one texel in texture coordinates: 1/2048 for the full map.
  if (p.shadowParams >= 0)
    glUniform4f(p.shadowParams, shadowActive ? settings.shadowStrength : 0.f,
                1.f / static_cast<float>(std::max(shadow.size(), 1)), shadow.depthBias(),
                shadow.texelWorld() * 1.5f);
}

// Draws the depth of what casts shadows, as seen from the light, fitted to this camera. It runs
// before the camera's own drawing because it binds a different target, and because SetViewUniforms
// needs the new matrix and shadowActive. The early return leaves shadowActive false.
void Renderer::Impl::RenderShadows(Camera& cam, const glm::vec3& camPos, const glm::vec3& camFwd) {
  shadowActive = false;
  if (!settings.shadows || settings.shadowStrength <= 0.f ||
      options.quality == RenderQuality::Low || !shadow.Ensure(kShadowMapSize))
    return;
  glm::vec3 ldir, lcol;
  ApplyLight(ldir, lcol);
  shadow.Fit(camPos, camFwd, ldir, settings.shadowDistance);
  shadow.Begin();
  const std::uint32_t mask = cam.cullingMask();
  // `size`: the part's own size (turning does not make a wheel bigger).
  auto casts = [&](const Bounds& wb, const glm::vec3& size) {
    return wb.extents.y * 2.f > kMinCasterHeight &&
           glm::max(size.x, glm::max(size.y, size.z)) > kMinCasterSize && shadow.Visible(wb);
  };
  // Blended surfaces (glass, light pools, decals) let the light through.
  auto solid = [](const Material* mat) {
    if (!mat || mat->transparent()) return false;
    const Shader* sh = mat->shader().get();
    return sh && sh->passCount() > 0 && sh->pass(0).blend == BlendMode::Off;
  };
  auto draw = [&](const Mesh& mesh, int sub, const glm::mat4& model) {
    const MeshData::SubMesh range = mesh.data().subMesh(sub);
    if (range.indexCount == 0) return;
    shadow.Draw(mesh, range, model);
    ++drawCalls;
    ++shadowDrawCalls;
    triangles += range.indexCount / 3;
  };
  for (const StaticBatch& b : batches) {
    if (!((mask >> b.layer) & 1u) || !solid(b.material.get()) ||
        !casts(b.mesh->bounds(), b.mesh->bounds().size()))
      continue;
    draw(*b.mesh, 0, glm::mat4(1.f));
  }
  // Renderers with merged_ set are not skipped here, though RenderCamera leaves them out: a part
  // batch draws their colour, they draw their own shadow.
  for (MeshRenderer* r : renderers) {
    // A part batch's parts cast their own shadows.
    if (r->batched_ || !r->visible_ || !r->parts_.empty() ||
        !((mask >> r->sceneObject().layer()) & 1u))
      continue;
    Mesh* mesh = r->mesh();
    if (!mesh || r->materials_.empty()) continue;
    const glm::mat4 model = r->transform().localToWorldMatrix();
    // The part's size is its local box times its scale, without rotation; the absolute value
    // covers mirrored, negative scales.
    if (!casts(mesh->bounds().Transformed(model),
               glm::abs(mesh->bounds().size() * r->transform().lossyScale())))
      continue;
    const int subs = mesh->data().subMeshCount();
    auto material = [&](int s) {
      return r->materials_[static_cast<std::size_t>(std::min(s, r->materialCount() - 1))].get();
    };
    int solidSubs = 0;
    for (int s = 0; s < subs; ++s) solidSubs += solid(material(s)) ? 1 : 0;
    // A body with four solid sub-meshes thus costs one draw call instead of four. With glass among
    // them the loop below draws the solid ones singly.
    if (solidSubs == subs && subs > 1) {
      // Depth needs no materials: the whole mesh in one draw.
      const auto count = static_cast<std::uint32_t>(mesh->data().indices.size());
      shadow.Draw(*mesh, MeshData::SubMesh{0, count}, model);
      ++drawCalls;
      ++shadowDrawCalls;
      triangles += count / 3;
      continue;
    }
    for (int s = 0; s < subs; ++s)
      if (solid(material(s))) draw(*mesh, s, model);
  }
  shadow.End();
  shadowActive = true;
}

// Draws one sub-mesh with every pass of its shader. A shader that is missing or does not compile
// makes the item disappear without stopping the frame.
void Renderer::Impl::DrawItemNow(const DrawItem& item, const glm::mat4& viewProj,
                                 const glm::vec3& camPos) {
  Shader* shader = item.material->shader().get();
  if (!shader || !shader->Compile(dialect)) return;
  gl::EnsureUploaded(*item.mesh);
  const MeshData::SubMesh range = item.mesh->data().subMesh(item.subMesh);
  if (range.indexCount == 0) return;
  const bool parts = item.owner && !item.owner->parts_.empty();
  if (parts) {
    static const int kMaps[2] = {Material::PropertyToID("_ReflectionMap"),
                                 Material::PropertyToID("_ReflectionMap2")};
    // The palette must be filled before ApplyMaterial below, since the reflection maps it names go
    // into the material. They are set only when they differ from what is there, so an unchanged
    // batch leaves the material untouched.
    PartBatch::Fill(*item.owner, palette);
    for (int k = 0; k < 2; ++k) {
      if (!palette.maps[k]) continue;
      const Material::Property* now = item.material->Find(kMaps[k]);
      if (!now || now->texture != *palette.maps[k])
        item.material->SetTexture(kMaps[k], *palette.maps[k]);
    }
  }
  glBindVertexArray(item.mesh->gpu().vao);
  for (int p = 0; p < shader->passCount(); ++p) {
    auto& prog = shader->gpu().programs[static_cast<std::size_t>(p)];
    glUseProgram(prog.program);
    SetViewUniforms(prog, viewProj, camPos);
    gl::ApplyMaterial(*shader, prog, *item.material);
    gl::ApplyPassState(shader->pass(p), item.material->transparent());
    if (prog.model >= 0) glUniformMatrix4fv(prog.model, 1, GL_FALSE, &item.model[0][0]);
    if (prog.normalMatrix >= 0) {
      // The inverse transpose keeps normals perpendicular under uneven scaling: with x stretched
      // by 2, a normal's x part is multiplied by 0.5. A matrix with a zero scale has no inverse.
      glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix3fv(prog.normalMatrix, 1, GL_FALSE, &nm[0][0]);
    }
    if (parts && palette.count > 0) {
      if (prog.parts >= 0)
        glUniformMatrix4fv(prog.parts, palette.count, GL_FALSE, &palette.matrices[0][0][0]);
      if (prog.partDiffuse >= 0)
        glUniform4fv(prog.partDiffuse, palette.count, &palette.diffuse[0][0]);
      if (prog.partEmission >= 0)
        glUniform4fv(prog.partEmission, palette.count, &palette.emission[0][0]);
      if (prog.partParams >= 0) glUniform4fv(prog.partParams, palette.count, &palette.params[0][0]);
    }
    // GL takes the start as a byte offset into the index buffer: indexStart 300 with 4-byte
    // indices is 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) *
                                           sizeof(std::uint32_t)));
    ++drawCalls;
    triangles += range.indexCount / 3;
  }
}

// Fills the background with one triangle that has no vertex buffer; core GL still wants a vertex
// array bound, hence the empty one. It comes before the scene's geometry, which then covers it.
// The settings are copied to the material per call, so changes by code show at once.
void Renderer::Impl::DrawSky(const glm::mat4& viewProj) {
  if (!skyMaterial || !skyShader->Compile(dialect)) return;
  skyMaterial->SetVector("_SkyTop", glm::vec4(settings.skyTop, 1.f));
  skyMaterial->SetVector("_SkyHorizon", glm::vec4(settings.skyHorizon, 1.f));
  skyMaterial->SetVector("_SkyBottom", glm::vec4(settings.skyBottom, 1.f));
  skyMaterial->SetFloat("_UseCube", settings.skybox ? 1.f : 0.f);
  skyMaterial->SetTexture("_SkyCube", settings.skybox);
  // The disc's edge is passed as a cosine, to compare with a dot product: 1.5 degrees gives about
  // 0.99966. Size 0 gives 1, and the halo is set to 0 with it so that nothing of the sun remains.
  skyMaterial->SetVector("_Sun",
                         glm::vec4(std::cos(glm::radians(settings.sunSize)),
                                   settings.sunSize > 0.f ? settings.sunHalo : 0.f, 0.f, 0.f));
  auto& prog = skyShader->gpu().programs[0];
  glUseProgram(prog.program);
  SetViewUniforms(prog, viewProj, glm::vec3(0.f));
  gl::ApplyMaterial(*skyShader, prog, *skyMaterial);
  gl::ApplyPassState(skyShader->pass(0), false);
  glBindVertexArray(gl::EmptyVertexArray());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls;
  ++triangles;
}

// Draws one camera's view into its part of the target: shadows, clear, sky, opaque items, blended
// items, particles. The target keeps what earlier cameras drew except where the clear flags remove
// it.
void Renderer::Impl::RenderCamera(Camera& cam, RenderTexture& target) {
  const glm::vec3 camPos = cam.transform().position();
  const glm::vec3 camFwd = cam.transform().forward();
  RenderShadows(cam, camPos, camFwd);
  // Bound once for the whole view on a unit of its own; unit 0 is made active again for the code
  // that follows.
  glActiveTexture(GL_TEXTURE0 + gl::kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadow.texture());
  glActiveTexture(GL_TEXTURE0);
  const glm::vec4 rect = cam.rect();
  // The rect holds fractions of the target: (0.5, 0, 0.5, 1) on 1920 x 1080 gives x 960 and 960 x
  // 1080 pixels. Width and height are at least 1, which also keeps the aspect division below from
  // a zero.
  const glm::ivec4 vp{static_cast<int>(rect.x * static_cast<float>(target.width())),
                      static_cast<int>(rect.y * static_cast<float>(target.height())),
                      std::max(1, static_cast<int>(rect.z * static_cast<float>(target.width()))),
                      std::max(1, static_cast<int>(rect.w * static_cast<float>(target.height())))};
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(vp.x, vp.y, vp.z, vp.w);
  // glClear ignores the viewport but obeys the scissor box; without it a split-screen camera would
  // wipe its neighbour's half.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.z, vp.w);
  // The depth mask applies to glClear as well: if an earlier pass left it off, the depth buffer
  // would not be cleared.
  glDepthMask(GL_TRUE);
  switch (cam.clearFlags()) {
    case CameraClear::Sky:
      glClearColor(settings.skyHorizon.r, settings.skyHorizon.g, settings.skyHorizon.b, 1.f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::SolidColor: {
      const glm::vec4 c = cam.backgroundColor();
      glClearColor(c.r, c.g, c.b, c.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClear::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClear::Nothing:
      break;
  }
  glDisable(GL_SCISSOR_TEST);

  const float aspect = static_cast<float>(vp.z) / static_cast<float>(vp.w);
  const glm::mat4 viewProj = cam.projectionMatrix(aspect) * cam.viewMatrix();
  // Raised after the shadows are done and before the first draw, so each program picks up this
  // camera's matrices and shadow values.
  ++viewStamp;
  lastViewProj = viewProj;
  haveLastView = true;
  if (cam.clearFlags() == CameraClear::Sky) DrawSky(viewProj);

  const Frustum frustum(viewProj);
  const std::uint32_t mask = cam.cullingMask();
  opaque.clear();
  transparent.clear();
  auto push = [&](const Mesh* mesh, const std::shared_ptr<Material>& mat, int sub,
                  const glm::mat4& model, const Bounds& wb, const MeshRenderer* owner) {
    if (!mat) return;
    // Distance is measured along the view direction, not as a straight line, so items side by side
    // on a plane facing the camera sort as equally far.
    DrawItem item{mesh,  mat.get(), sub, mat->renderQueue(), glm::dot(wb.center - camPos, camFwd),
                  model, owner};
    (item.queue >= Material::kQueueTransparent ? transparent : opaque).push_back(item);
  };
  for (const StaticBatch& b : batches) {
    if (!((mask >> b.layer) & 1u)) continue;
    if (!frustum.Visible(b.mesh->bounds())) {
      ++stats.culledRenderers;
      continue;
    }
    ++stats.visibleRenderers;
    push(b.mesh.get(), b.material, 0, glm::mat4(1.f), b.mesh->bounds(), nullptr);
  }
  for (MeshRenderer* r : renderers) {
    // Batched renderers are covered by the static batches above and merged ones by their part
    // batch; drawing them here too would show them twice.
    if (r->batched_ || r->merged_ || !r->visible_) continue;
    SceneObject& o = r->sceneObject();
    if (!((mask >> o.layer()) & 1u)) continue;
    Mesh* mesh = r->mesh();
    if (!mesh || r->materials_.empty()) continue;
    const glm::mat4 model = r->transform().localToWorldMatrix();
    const Bounds wb = mesh->bounds().Transformed(model);
    if (!frustum.Visible(wb)) {
      ++stats.culledRenderers;
      continue;
    }
    ++stats.visibleRenderers;
    const int subs = mesh->data().subMeshCount();
    for (int s = 0; s < subs; ++s)
      push(mesh, r->materials_[static_cast<std::size_t>(std::min(s, r->materialCount() - 1))], s,
           model, wb, r);
  }
  // Grouping by shader and then material saves state changes; the pointer order itself has no
  // meaning. Near items first within a material lets the depth test reject hidden pixels early.
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    const Shader* sa = a.material->shader().get();
    const Shader* sb = b.material->shader().get();
    if (sa != sb) return sa < sb;
    if (a.material != b.material) return a.material < b.material;
    return a.distance < b.distance;  // front to back within a material
  });
  // Blending depends on order, so distance comes before any grouping by material. The queue still
  // ranks first: a lower queue is drawn earlier even when it is nearer.
  std::sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance > b.distance;  // back to front
  });
  // Makes clockwise triangles the front faces, which back-face culling in the passes relies on.
  glFrontFace(GL_CW);
  for (const DrawItem& item : opaque) DrawItemNow(item, viewProj, camPos);
  for (const DrawItem& item : transparent) DrawItemNow(item, viewProj, camPos);
  // After the blended items, so particles lie over glass even when they are behind it, as far as
  // the depth test lets them through.
  DrawParticles(cam, frustum, viewProj, camPos, target);
  glBindVertexArray(0);
  glUseProgram(0);
  // Puts back the state that blended passes may have changed, before image effects or the next
  // camera draw.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Draws the living particle systems in view, furthest first. All are put in one upload and then
// drawn range by range, as blend modes differ. The shader needs two passes, 0 for ordinary and 1
// for additive blending.
void Renderer::Impl::DrawParticles(Camera& cam, const Frustum& frustum, const glm::mat4& viewProj,
                                   const glm::vec3& camPos, RenderTexture& target) {
  if (particleSystems.empty() || !particleBatch || !particleShader ||
      !particleShader->Compile(dialect) || particleShader->passCount() < 2)
    return;
  particleDraws.clear();
  const std::uint32_t mask = cam.cullingMask();
  for (ParticleSystem* p : particleSystems) {
    if (p->aliveCount() == 0 || !((mask >> p->sceneObject().layer()) & 1u)) continue;
    if (!frustum.Visible(p->bounds())) continue;
    particleDraws.emplace_back(glm::length(p->bounds().center - camPos), p);
  }
  if (particleDraws.empty()) return;
  // Whole systems are ordered by the centre of their bounds, so two overlapping systems are not
  // interleaved particle by particle.
  std::sort(particleDraws.begin(), particleDraws.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  particleBatch->Begin(cam.viewMatrix(), camPos);
  for (const auto& d : particleDraws) particleBatch->Add(*d.second);
  particleBatch->Upload();

  // Soft edges against the scenery read a copy of the scene's depth (a target cannot be
  // sampled while it is drawn into).
  RenderTexture* depthCopy = nullptr;
  if (options.quality == RenderQuality::High && target.hasDepth()) {
    depthCopy =
        graphics->GetTemporary(target.width(), target.height(), RenderTextureFormat::RGBA8, true);
    // Source and destination have equal size, and depth can only be copied with GL_NEAREST.
    // Binding GL_FRAMEBUFFER afterwards sets both the read and draw targets back to the scene.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthCopy->framebuffer());
    glBlitFramebuffer(0, 0, target.width(), target.height(), 0, 0, target.width(), target.height(),
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glActiveTexture(GL_TEXTURE0 + gl::kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, depthCopy->depthTexture());
    glActiveTexture(GL_TEXTURE0);
  }
  for (const ParticleBatch::Range& r : particleBatch->ranges()) {
    const int pass = r.system->blend == ParticleSystem::Blend::Additive ? 1 : 0;
    auto& prog = particleShader->gpu().programs[static_cast<std::size_t>(pass)];
    glUseProgram(prog.program);
    SetViewUniforms(prog, viewProj, camPos);
    // The near and far planes let the shader turn stored depth back into distance; the third value
    // tells it whether a depth copy is bound.
    if (prog.depthParams >= 0)
      glUniform4f(prog.depthParams, cam.nearClipPlane(), cam.farClipPlane(), depthCopy ? 1.f : 0.f,
                  0.f);
    if (prog.screenSize >= 0)
      glUniform2f(prog.screenSize, static_cast<float>(target.width()),
                  static_cast<float>(target.height()));
    gl::ApplyPassState(particleShader->pass(pass), true);
    particleBatch->DrawRange(r);
    ++drawCalls;
    // Two triangles per particle: a range of 50 adds 100.
    triangles += r.count * 2;
  }
  if (depthCopy) graphics->ReleaseTemporary(depthCopy);
}

// Takes the bright parts of the scene into `a`, blurs across into `b`, blurs down back into `a`,
// and puts the result over the scene with pass 2. Two one-way blurs cost far less than a square
// one of the same reach. A 1280 x 720 scene works at 320 x 180.
void Renderer::Impl::ApplyBloom(RenderTexture& scene) {
  if (!settings.bloom || settings.bloomIntensity <= 0.f || options.quality == RenderQuality::Low ||
      !bloomMaterial || sortedCameras.empty())
    return;
  // A quarter of the size: cheap, and the blur reaches far.
  const int w = std::max(1, scene.width() / 4), h = std::max(1, scene.height() / 4);
  RenderTexture* a = graphics->GetTemporary(w, h);
  RenderTexture* b = graphics->GetTemporary(w, h);
  Material& m = *bloomMaterial;
  m.SetFloat("_Threshold", settings.bloomThreshold);
  m.SetFloat("_Intensity", settings.bloomIntensity);
  graphics->Blit(scene, *a, m, 0);
  m.SetVector("_Direction", glm::vec4(1.f, 0.f, 0.f, 0.f));
  graphics->Blit(*a, *b, m, 1);
  m.SetVector("_Direction", glm::vec4(0.f, 1.f, 0.f, 0.f));
  graphics->Blit(*b, *a, m, 1);
  graphics->Blit(*a, scene, m, 2);
  graphics->ReleaseTemporary(b);
  graphics->ReleaseTemporary(a);
}

// Draws the collected lines with the last camera's matrix, so nothing appears in a frame without
// cameras. It comes after bloom and image effects, which therefore do not alter the lines.
void Renderer::Impl::DrawDebugLines(RenderTexture& target) {
  auto lines = debug.lines();
  if (!debug.enabled() || lines.empty() || !haveLastView || !lineMaterial ||
      !lineShader->Compile(dialect))
    return;
  // A new context has none of the old objects: the names are forgotten, not deleted, and capacity
  // 0 forces a new allocation below.
  if (lineGeneration != gl::Generation()) {
    lineVao = lineVbo = 0;
    lineCapacity = 0;
    lineGeneration = gl::Generation();
  }
  if (!lineVao) {
    glGenVertexArrays(1, &lineVao);
    glGenBuffers(1, &lineVbo);
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
    gl::FloatAttribute(0, 3, sizeof(LineVertex), offsetof(LineVertex, position));
    gl::FloatAttribute(3, 4, sizeof(LineVertex), offsetof(LineVertex, color));
    lineStaging.reserve(DebugDraw::kCapacity * 2);
  }
  lineStaging.clear();
  for (const auto& l : lines) {
    lineStaging.push_back({l.a, l.color});
    lineStaging.push_back({l.b, l.color});
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glViewport(0, 0, target.width(), target.height());
  glBindVertexArray(lineVao);
  glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
  const std::size_t bytes = lineStaging.size() * sizeof(LineVertex);
  // The buffer grows but does not shrink, and starts with room for 4096 vertices, or 2048 lines,
  // so small changes in the count do not reallocate it.
  if (bytes > lineCapacity) {
    lineCapacity = std::max(bytes, sizeof(LineVertex) * 4096);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lineStaging.data());
  // A new number makes SetViewUniforms upload even if the program has seen the last camera's
  // stamp.
  ++viewStamp;
  auto& prog = lineShader->gpu().programs[0];
  glUseProgram(prog.program);
  SetViewUniforms(prog, lastViewProj, glm::vec3(0.f));
  gl::ApplyMaterial(*lineShader, prog, *lineMaterial);
  gl::ApplyPassState(lineShader->pass(0), false);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineStaging.size()));
  ++drawCalls;
  glBindVertexArray(0);
  glUseProgram(0);
}

// Draws the frame into a pooled target and brings it to the window. The context must be current,
// as Render ensures. Targets taken from the pool are handed back before TrimPool runs.
void Renderer::Impl::RenderFrame() {
  gl::FlushDeletes();
  // Uploads batches outside the view too, so that turning the camera does not cause a hitch at
  // first sight.
  if (!batchesUploaded) {
    for (const StaticBatch& b : batches) gl::EnsureUploaded(*b.mesh);
    batchesUploaded = true;
  }
  for (MeshRenderer* r : newRenderers)
    if (Mesh* mesh = r->mesh()) gl::EnsureUploaded(*mesh);
  newRenderers.clear();
  const glm::ivec2 screen = ScreenSize();
  const glm::ivec2 size = SceneSize();
  RenderTexture* scene = graphics->GetTemporary(size.x, size.y, RenderTextureFormat::RGBA8, true);
  haveLastView = false;

  // Insertion sort by depth: stable, and unlike std::stable_sort it never allocates.
  sortedCameras.assign(cameras.begin(), cameras.end());
  for (std::size_t i = 1; i < sortedCameras.size(); ++i)
    for (std::size_t j = i; j > 0 && sortedCameras[j]->depth() < sortedCameras[j - 1]->depth(); --j)
      std::swap(sortedCameras[j], sortedCameras[j - 1]);
  // Pooled targets keep old contents; with no camera to clear this one, a stale image would show.
  if (sortedCameras.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, scene->framebuffer());
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* cam : sortedCameras) {
    RenderCamera(*cam, *scene);
    // Image effects of this camera, in component order, each reading the previous result.
    effects.clear();
    cam->sceneObject().GetComponents<ImageEffect>(effects);
    RenderTexture* src = scene;
    // Each enabled effect writes to a new target, and the one it read goes back to the pool, so at
    // most two are held besides the scene. The scene target itself is spared, as it is needed to
    // the end.
    for (ImageEffect* e : effects) {
      if (!e->isActiveAndEnabled()) continue;
      RenderTexture* dst = graphics->GetTemporary(size.x, size.y, RenderTextureFormat::RGBA8);
      e->OnRenderImage(*graphics, *src, *dst);
      if (src != scene) graphics->ReleaseTemporary(src);
      src = dst;
    }
    // The result returns to the scene target, because the next camera draws on top of it and the
    // later steps read from there. With no active effect src is still the scene and no copy is
    // made.
    if (src != scene) {
      graphics->Blit(*src, *scene);
      graphics->ReleaseTemporary(src);
    }
  }
  ApplyBloom(*scene);
  DrawDebugLines(*scene);

  // Up to the window, then the 2D overlays at full resolution.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the stretch, as from 960
  // x 540 to 1920 x 1080.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, screen.x, screen.y, GL_COLOR_BUFFER_BIT,
                    size == screen ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  graphics->ReleaseTemporary(scene);

  batch.Begin(screen);
  for (std::size_t i = 0; i < overlays.size(); ++i) overlays[i].fn(batch);
  drawCalls += batch.Flush();
  // Adds the draws Graphics counted for its own blits, taken after the last of them.
  drawCalls += graphics->TakeDrawCalls();
  graphics->TrimPool();
}

// Reads the screen once and serves all waiting requests from the same pixels. A file request hears
// of failure through `done`, whereas a capture is dropped. Requests made inside a callback wait
// for the next drawn frame.
void Renderer::Impl::TakeScreenshots() {
  if (shots.empty()) return;
  glm::ivec2 size;
  bool ok = ReadScreen(shotPixels, size);
  // Move out first: a callback may ask for another screenshot.
  std::vector<Shot> pending;
  pending.swap(shots);
  for (auto& s : pending) {
    if (s.capture) {
      if (ok) s.capture(shotPixels, size);
      continue;
    }
    bool written = ok && WritePng(s.path, shotPixels, size);
    if (written) Log::Info("screenshot written to {}", s.path);
    if (s.done) s.done(written, s.path);
  }
}

}  // namespace engine
