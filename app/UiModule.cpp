/*
 * Puts input, the UI with its events, and audio into a world, then publishes them as services for
 * other code to look up. Install does this in one pass: component types are registered first, then
 * the systems are created, with the input and the UI ahead of the event system that takes both.
 * The clip loader and the script commands come last, since they hold on to finished systems. A
 * missing window, resource store or script runner only skips the step that needs it.
 */
#include <memory>

#include "app/AppModule.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommands.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCommands.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace {

// Input, the UI canvas with its event system, and audio. Installed after the renderer:
// its window pumps the events that the input reads, in that order within each frame.
class UiModule : public AppModule {
 public:
  const char* name() const override { return "ui"; }

  bool Install(AppContext& context) override {
    engine::World& world = *context.world;
    auto& reg = world.registry();
    engine::RegisterUiComponents(reg);
    engine::RegisterAudioComponents(reg);

    engine::Renderer* renderer = world.GetSystem<engine::Renderer>();
    auto input = std::make_unique<engine::Input>();
    // Without a window there is no SDL source, but the Input is still added. The reference given
    // here outlives the move below, which passes on ownership and leaves the Input at its address.
    if (renderer && renderer->window())
      world.AddSystem(std::make_unique<engine::SdlInputSource>(*renderer->window(), *input));
    engine::Input& in = world.AddSystem(std::move(input));
    engine::UiSystem& ui = world.AddSystem(std::make_unique<engine::UiSystem>(world, renderer));
    engine::EventSystem& events = world.AddSystem(std::make_unique<engine::EventSystem>(ui, &in));
    engine::AudioSystem& audio =
        world.AddSystem(std::make_unique<engine::AudioSystem>(world, context.headless));
    world.Provide<engine::Input>(&in);
    world.Provide<engine::UiSystem>(&ui);
    world.Provide<engine::EventSystem>(&events);
    world.Provide<engine::AudioSystem>(&audio);
    if (context.resources) {
      // The loader is kept after Install returns and calls into this audio system, so the system
      // has to exist whenever a clip is loaded.
      engine::AudioSystem* a = &audio;
      context.resources->RegisterLoader<engine::AudioClip>(
          [a](engine::Resources&, std::string_view name) { return a->LoadClip(name); });
    }
    // The runner is looked up once, here, so it must already be in the world for the commands to
    // be added.
    if (auto* runner = world.GetSystem<engine::ScriptRunner>()) {
      engine::AddUiCommands(*runner, ui, events, in);
      engine::AddAudioCommands(*runner, audio);
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<AppModule> MakeUiModule() {
  return std::make_unique<UiModule>();
}
