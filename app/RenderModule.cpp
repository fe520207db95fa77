#include <memory>
#include <string>

#include "app/AppModule.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

constexpr const char* kFullscreenPref = "render.fullscreen";
constexpr const char* kRenderScalePref = "render.scale";
constexpr const char* kQualityPref = "render.quality";

// Asks for the screenshot during frame N (1-based), so the PNG shows that frame.
class ScreenshotAtFrame : public engine::System {
 public:
  ScreenshotAtFrame(engine::Renderer& renderer, std::string path, std::int64_t frame)
      : renderer_(renderer), path_(std::move(path)), frame_(frame) {}
  void AfterLateUpdate(engine::World& world) override {
    if (requested_ || static_cast<std::int64_t>(world.time().frameCount()) + 1 != frame_) return;
    requested_ = true;
    renderer_.RequestScreenshot(path_, [this, &world](bool ok, const std::string&) {
      written_ = ok;
      if (!ok) world.Quit(1);
    });
  }
  bool requested() const { return requested_; }
  bool written() const { return written_; }

 private:
  engine::Renderer& renderer_;
  std::string path_;
  std::int64_t frame_;
  bool requested_ = false;
  bool written_ = false;
};

class RenderModule : public AppModule {
 public:
  const char* name() const override { return "render"; }

  void AddOptions(CLI::App& cli) override {
    cli.add_option("--screenshot", screenshot_,
                   "Write a PNG of frame N (--frames N; frame 1 without it)")
        ->type_name("FILE");
    cli.add_flag("--stats", stats_,
                 "Print fps, CPU ms per frame (update, render), draw calls and triangles every "
                 "second and at exit");
    cli.add_option("--render-scale", renderScale_,
                   "Draw 3D at this fraction of the window size (0.25..1)")
        ->check(CLI::Range(0.25f, 1.f));
    cli.add_option("--quality", quality_,
                   "Graphics quality, remembered: high, or low for weak machines (no shadows, "
                   "bloom or most particles, half the render scale)")
        ->check(CLI::IsMember({"low", "high"}));
    cli.add_flag("--fullscreen,!--windowed", fullscreen_, "Start fullscreen (F11 toggles)");
    cli.add_flag("--no-vsync", noVsync_, "Do not wait for the display's refresh");
    cli.add_flag("--debug-draw", debugDraw_, "Show debug lines (F3 toggles)");
    cli.add_flag("--gles", gles_, "Use an OpenGL ES 3.0 context and shaders, as on Android");
  }

  bool Install(AppContext& context) override {
    engine::World& world = *context.world;
    engine::RegisterRenderComponents(world.registry());
    engine::Prefs* prefs = context.prefs;

    std::shared_ptr<engine::Window> window;
    engine::RendererOptions options;
    options.debugDraw = debugDraw_;
    options.renderScale = renderScale_ > 0.f ? renderScale_
                          : prefs            ? prefs->GetFloat(kRenderScalePref, 1.f)
                                             : 1.f;
    if (!quality_.empty() && prefs) prefs->SetString(kQualityPref, quality_);
    const std::string quality = !quality_.empty() ? quality_
                                : prefs           ? prefs->GetString(kQualityPref, "high")
                                                  : "high";
    options.quality = quality == "low" ? engine::RenderQuality::Low : engine::RenderQuality::High;
    if (!context.headless) {
      engine::WindowOptions wo;
      wo.fullscreen =
          fullscreen_ ? *fullscreen_ : (prefs && prefs->GetInt(kFullscreenPref, 0) != 0);
      wo.vsync = !noVsync_;
      wo.gles = gles_;
      window = engine::Window::Create(wo);
      if (!window) {
        engine::Log::Error("render: no window could be opened (--headless runs without one)");
        return false;
      }
      // F11 is handled by the window; the setting follows it.
      if (prefs)
        fullscreenSaved_ = window->OnFullscreenChanged().Connect(
            [prefs](bool on) { prefs->SetInt(kFullscreenPref, on ? 1 : 0); });
    } else if (!screenshot_.empty()) {
      engine::Log::Error("--screenshot {}: a headless run draws nothing (drop --headless)",
                         screenshot_);
      return false;
    }
    // Kept here too: the window outlives the world, so systems added after the renderer
    // (input) can still remove their listeners while the world tears down.
    window_ = window;
    renderer_ =
        &world.AddSystem(std::make_unique<engine::Renderer>(world, std::move(window), options));
    if (!screenshot_.empty()) {
      const std::int64_t frame = context.frames >= 1 ? context.frames : 1;
      shot_ = &world.AddSystem(std::make_unique<ScreenshotAtFrame>(*renderer_, screenshot_, frame));
    }
    if (stats_) stats_system_ = &world.AddSystem(std::make_unique<engine::FrameStats>(*renderer_));
    if (auto* runner = world.GetSystem<engine::ScriptRunner>()) AddScriptCommands(*runner);
    return true;
  }

  void Shutdown(AppContext&) override {
    if (stats_system_) stats_system_->PrintTotal();
    if (shot_ && !shot_->written())
      engine::Log::Error("--screenshot {}: the run ended before the frame was written",
                         screenshot_);
  }

 private:
  // "screenshot FILE": a PNG of the next rendered frame, at a relative path inside the
  // working folder.
  void AddScriptCommands(engine::ScriptRunner& runner) {
    engine::Renderer* renderer = renderer_;
    auto state = std::make_shared<int>(0);  // 0 waiting, 1 written, 2 failed
    runner.AddCommand("screenshot", [renderer, state](engine::ScriptCall& call) {
      if (call.first()) {
        if (!call.ArgCount(1, 1)) return engine::ScriptStatus::Failed;
        const std::string path(call.arg(0));
        if (std::string why = engine::RenderAssets::CheckName(path); !why.empty())
          return call.Fail("screenshot " + path + ": " + why);
        if (renderer->headless()) return call.Fail("screenshot: a headless run draws nothing");
        *state = 0;
        renderer->RequestScreenshot(path,
                                    [state](bool ok, const std::string&) { *state = ok ? 1 : 2; });
        return engine::ScriptStatus::Running;
      }
      if (*state == 0) return engine::ScriptStatus::Running;
      if (*state == 2) return call.Fail("screenshot " + std::string(call.arg(0)) + ": not written");
      return engine::ScriptStatus::Done;
    });
  }

  std::string screenshot_;
  std::string quality_;
  bool stats_ = false;
  float renderScale_ = 0.f;
  std::optional<bool> fullscreen_;
  bool noVsync_ = false;
  bool debugDraw_ = false;
  bool gles_ = false;
  std::shared_ptr<engine::Window> window_;
  engine::Connection fullscreenSaved_;
  engine::Renderer* renderer_ = nullptr;
  ScreenshotAtFrame* shot_ = nullptr;
  engine::FrameStats* stats_system_ = nullptr;
};

}  // namespace

std::unique_ptr<AppModule> MakeRenderModule() {
  return std::make_unique<RenderModule>();
}
