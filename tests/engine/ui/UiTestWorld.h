/*
 * Builds a small UI world that tests fill with elements and tap, without a window or drawing. The
 * constructor adds the UiSystem first, because the EventSystem refers to it, and then the canvas
 * under which elements go by default. Tap hands pointer events straight to the EventSystem. The
 * raw pointers refer to things the world holds, so they must not be used after it is gone.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// A world with the UI systems and one 1280x720 canvas, without a renderer.
struct UiWorld {
  engine::World world;
  engine::UiSystem* ui = nullptr;
  engine::EventSystem* events = nullptr;
  engine::SceneObject* canvas = nullptr;

  explicit UiWorld(glm::ivec2 screen = {1280, 720}) : world(Options()) {
    ui = &world.AddSystem(std::make_unique<engine::UiSystem>(world, nullptr));
    ui->SetScreenSize(screen);
    events = &world.AddSystem(std::make_unique<engine::EventSystem>(*ui, nullptr));
    canvas = &world.CreateObject("Canvas", nullptr, std::make_unique<engine::RectTransform>());
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
  }

  // Static because it runs in the constructor's initialiser list, before any member exists.
  static engine::WorldOptions Options() {
    engine::WorldOptions o;
    const char* a = std::getenv("NS_ASSETS_DIR");
    // The environment variable wins at run time; otherwise the path is the source folder fixed at
    // compile time, which must be a string literal to be joined with "/assets".
    o.assetsDir = a ? a : NS_SOURCE_DIR "/assets";
    return o;
  }

  // An element with a RectTransform: fixed anchors at the parent's centre unless set.
  engine::SceneObject& Element(const std::string& name, engine::SceneObject* parent, glm::vec2 pos,
                               glm::vec2 size) {
    auto& o = world.CreateObject(name, parent ? parent : canvas,
                                 std::make_unique<engine::RectTransform>());
    auto& rt = Rect(o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    return o;
  }
  engine::Button& ButtonAt(const std::string& name, engine::SceneObject* parent, glm::vec2 pos,
                           glm::vec2 size, int* clicks = nullptr) {
    auto& o = Element(name, parent, pos, size);
    o.AddComponent<engine::Image>();
    auto& b = o.AddComponent<engine::Button>();
    // The listener keeps the pointer, so the counter must live for as long as the button can be
    // clicked.
    if (clicks) b.onClick().AddListener([clicks] { ++*clicks; });
    return b;
  }
  static engine::RectTransform& Rect(engine::SceneObject& o) {
    // The cast is unchecked: the object must have been created with a RectTransform, as those from
    // Element are.
    return static_cast<engine::RectTransform&>(o.transform());
  }
  // Both events go out at the same point with no world step between them.
  void Tap(glm::vec2 screen, int id = 0) {
    events->PointerDown(id, screen);
    events->PointerUp(id, screen);
  }
};

}  // namespace uitest
