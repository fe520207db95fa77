/*
 * Gives the UI tests a fresh world per test, helpers that create objects in it, and control over
 * time, which advances only through Frames or Seconds. Construction order matters: component types
 * are registered first, then the systems are added, then the first objects are created. The world
 * owns the systems and objects, so the raw pointers kept here are valid only while it lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/TimeWJ.h"
#include "game/ui/UiComponents.h"

namespace gametest {

// The environment variable wins when set. The fallback relies on literal concatenation, so
// NS_SOURCE_DIR must be a string literal macro.
inline std::string ShippedAssets() {
  const char* dir = std::getenv("NS_ASSETS_DIR");
  return dir ? dir : NS_SOURCE_DIR "/assets";
}

// A world with the shipped assets, the UI and audio systems (headless), the game's UI types
// registered, a canvas, a TimeWJ and, on request, a sound manager. Frames are 1/60 s.
class UiWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  UiWorld() : world(engine::WorldOptions{ShippedAssets()}) {
    auto& reg = world.registry();
    engine::RegisterUiComponents(reg);
    engine::RegisterAudioComponents(reg);
    game::RegisterUiComponents(reg);
    ui = &world.AddSystem(std::make_unique<engine::UiSystem>(world, nullptr));
    audio = &world.AddSystem(std::make_unique<engine::AudioSystem>(world, true));
    world.Provide<engine::UiSystem>(ui);
    // The canvas pointer is still null during this call, so the canvas itself is created without a
    // parent and later elements default to it.
    canvas = &Element("Canvas");
    canvas->AddComponent<engine::Canvas>();
    world.CreateObject("Clock").AddComponent<game::TimeWJ>();
  }
  ~UiWorld() override {
    // The destructor body runs before the members are destroyed, so the sound manager goes while
    // the world and its audio system still exist.
    if (auto* s = game::SoundManager::Instance.get()) world.DestroyImmediate(s->sceneObject());
  }

  // An element with a RectTransform, under `parent` (default: the canvas).
  engine::SceneObject& Element(const std::string& name, engine::SceneObject* parent = nullptr) {
    return world.CreateObject(name, parent ? parent : canvas,
                              std::make_unique<engine::RectTransform>());
  }
  engine::RectTransform& Rect(engine::SceneObject& o) {
    // The cast is unchecked, so pass only objects made by Element, which gives them a
    // RectTransform.
    return static_cast<engine::RectTransform&>(o.transform());
  }
  game::SoundManager& Sound() {
    auto& o = world.CreateObject("GameContext1");
    auto& s = o.AddComponent<game::SoundManager>();
    s.Init();
    return s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Whole frames for `seconds`.
  void Seconds(double seconds) { Frames(int(seconds / kFrame + 0.5)); }

  engine::World world;
  engine::UiSystem* ui = nullptr;
  engine::AudioSystem* audio = nullptr;
  engine::SceneObject* canvas = nullptr;
};

}  // namespace gametest
