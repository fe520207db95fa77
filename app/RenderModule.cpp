#include <CLI/CLI.hpp>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppModule.h"
#include "app/CliValues.h"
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

constexpr const char* kMaxFpsPref = "render.maxFps";

// --screenshot FILE: with --frames N a PNG of frame N; without it, a PNG of the first frame
// drawn whole (the frame after the first one rendered since the scene became active), and
// then the run ends: a one-shot command.
class ScreenshotAtFrame : public engine::System {
 public:
  // `frame` 0: the first whole frame, then quit.
  ScreenshotAtFrame(engine::Renderer& renderer, std::string path, std::int64_t frame)
      : renderer_(renderer), path_(std::move(path)), frame_(frame) {}
  void SceneActivated(engine::World&) override { renderedSinceActive_ = 0; }
  void Render(engine::World&) override { ++renderedSinceActive_; }
  void AfterLateUpdate(engine::World& world) override {
    if (requested_) return;
    if (frame_ > 0 ? static_cast<std::int64_t>(world.time().frameCount()) + 1 != frame_
                   : renderedSinceActive_ < 1)
      return;
    requested_ = true;
    const bool oneShot = frame_ == 0;
    renderer_.RequestScreenshot(path_, [this, &world, oneShot](bool ok, const std::string&) {
      written_ = ok;
      if (!ok)
        world.Quit(1);
      else if (oneShot)
        world.Quit(0);
    });
  }
  bool requested() const { return requested_; }
  bool written() const { return written_; }

 private:
  engine::Renderer& renderer_;
  std::string path_;
  std::int64_t frame_;
  int renderedSinceActive_ = 0;
  bool requested_ = false;
  bool written_ = false;
};

// True when SDL has no display to open a window on and the player did not choose a video
// driver: SDL would fall back to drawing off screen, an invisible window nobody can close.
// `chosen`: the driver SDL picked, once a window is open.
bool NoDisplay(const char* chosen) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return false;
  if (chosen) return std::string_view(chosen) == "offscreen" || std::string_view(chosen) == "dummy";
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return !(x11 && *x11) && !(wayland && *wayland);
}

// The display's refresh rate, or 60 when it is not known.
double DisplayRate(engine::Window& window) {
  const int rate = window.refreshRate();
  return rate > 0 ? rate : 60.0;
}

constexpr const char* kNoDisplay = "no display: set DISPLAY, or run with --headless";

class RenderModule : public AppModule {
 public:
  const char* name() const override { return "render"; }

  void AddOptions(CLI::App& cli) override {
    cli.add_option("--screenshot", screenshot_,
                   "Write a PNG of frame N (with --frames N) or of the first fully drawn frame, "
                   "then exit")
        ->type_name("FILE");
    cli.add_flag("--stats", stats_,
                 "Print fps, CPU ms per frame (update, render), draw calls and triangles every "
                 "second and at exit");
    cli.add_option("--render-scale", renderScale_,
                   "Draw 3D at this fraction of the window size, 0.25 to 1")
        ->check(CliValues::Number(0.25, 1.0))
        ->type_name("F");
    cli.add_option("--quality", quality_,
                   "Graphics quality, remembered: high, or low for weak machines (no shadows, "
                   "bloom or most particles, half the render scale)")
        ->check(CliValues::OneOf({"low", "high"}))
        ->type_name("LEVEL");
    // Two flags of one choice; only a flag given changes the remembered one.
    cli.add_flag_callback(
        "--fullscreen", [this] { fullscreen_ = true; },
        "Start fullscreen (remembered; F11 toggles)");
    cli.add_flag_callback(
        "--windowed", [this] { fullscreen_ = false; }, "Start in a window (remembered)");
    cli.add_flag("--no-vsync", noVsync_, "Do not wait for the display's refresh");
    cli.add_option("--max-fps", maxFps_,
                   "Windowed runs draw at most N frames a second (remembered; default: the "
                   "display's rate, 0: no limit)")
        ->check(CliValues::Whole(0, 1000))
        ->type_name("N");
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
      if (NoDisplay(nullptr)) {
        engine::Log::Error("{}", kNoDisplay);
        context.startupExit = 2;
        return false;
      }
      engine::WindowOptions wo;
      // The player's last choice sticks: a flag is remembered like F11.
      if (fullscreen_ && prefs) prefs->SetInt(kFullscreenPref, *fullscreen_ ? 1 : 0);
      wo.fullscreen =
          fullscreen_ ? *fullscreen_ : (prefs && prefs->GetInt(kFullscreenPref, 0) != 0);
      wo.vsync = !noVsync_;
      wo.gles = gles_;
      window = engine::Window::Create(wo);
      if (!window) {
        engine::Log::Error("render: no window could be opened (--headless runs without one)");
        return false;
      }
      if (NoDisplay(window->videoDriver().c_str())) {
        engine::Log::Error("{}", kNoDisplay);
        context.startupExit = 2;
        return false;
      }
      if (maxFps_ && prefs) prefs->SetInt(kMaxFpsPref, static_cast<int>(*maxFps_));
      const std::int64_t fps = maxFps_ ? *maxFps_ : prefs ? prefs->GetInt(kMaxFpsPref, -1) : -1;
      context.maxFps = fps >= 0 ? static_cast<double>(fps) : DisplayRate(*window);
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
      const std::int64_t frame = context.frames >= 1 ? context.frames : 0;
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
        if (renderer->headless())
          return call.Fail(
              "screenshot: a headless run draws nothing; run the script without --headless "
              "(SDL_VIDEODRIVER=offscreen draws without a visible window)");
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
  std::optional<std::int64_t> maxFps_;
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
