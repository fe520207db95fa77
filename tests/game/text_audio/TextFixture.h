#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageType.h"
#include "game/text_audio/TextLuangerManager.h"

namespace gametest {

inline std::string ShippedAssets() {
  const char* dir = std::getenv("NS_ASSETS_DIR");
  return dir ? dir : NS_SOURCE_DIR "/assets";
}

// A row of a text sheet whose text in each language is "<prefix>-<column>".
inline nlohmann::json TextRow(int key, const std::string& prefix) {
  nlohmann::json row = {{"languageKey", key}};
  for (int i = 0; i < game::kLanguageCount; ++i) {
    auto column = std::string(game::LanguageColumn(static_cast<game::LanguageType>(i)));
    row[column] = prefix + "-" + column;
  }
  return row;
}

// An assets folder of the test's own, removed at the end.
class TempAssets {
 public:
  TempAssets() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("ns-gameui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "data");
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  void Write(const std::string& relative, const std::string& text) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void Write(const std::string& relative, const nlohmann::json& doc) const {
    Write(relative, doc.dump(1));
  }
  std::string dir() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

// A world with the text tables loaded from `assetsDir`, and labels made on request.
class LabelWorld {
 public:
  explicit LabelWorld(const std::string& assetsDir)
      : world(engine::WorldOptions{assetsDir}), resources(assetsDir) {
    game::TextLuangerManager::Reset();
    game::TextLuangerManager::Init(resources, nullptr);
  }
  ~LabelWorld() { game::TextLuangerManager::Reset(); }

  // An active label with a Text showing `initial`, plus the component T.
  template <typename T>
  T& Label(const std::string& name, const std::string& initial = "scene text") {
    auto& object = world.CreateObject(name, nullptr, std::make_unique<engine::RectTransform>());
    object.AddComponent<engine::Text>().SetText(initial);
    return object.AddComponent<T>();
  }
  static const std::string& TextOf(engine::Component& c) {
    return c.GetComponent<engine::Text>()->text();
  }
  void Frame() { world.Step(1.0 / 60.0); }

  engine::World world;
  engine::Resources resources;
};

}  // namespace gametest
