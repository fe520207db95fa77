/*
 * Checks the data the game loads at start and collects the faults as text instead of stopping at
 * the first. Run loads the front-end scene, FindContext picks the GameContext settings out of it,
 * and Names turns its template lists into names whose files are then loaded and checked. What the
 * lists yield goes into a GameDataScope that GameDataCheck takes, so the scene part has to run
 * before the sheet check.
 */
#include "game/shell/StartupCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonField.h"
#include "engine/resources/Resources.h"
#include "game/data/CarTemplate.h"
#include "game/data/GameDataCheck.h"
#include "game/shell/PoolManager.h"

namespace game {

namespace {

// The GameContext settings of the context object among the scene's roots. A root whose
// name, or a component whose type, is not a string is reported and passed over.
const nlohmann::json* FindContext(const nlohmann::json& scene, const std::string& file,
                                  std::vector<std::string>& errors) {
  using engine::JsonField;
  // A scene without an objects array adds no message here; Run reports the null result, so the
  // fault is named once.
  auto objects = scene.find("objects");
  if (objects == scene.end() || !objects->is_array()) return nullptr;
  for (std::size_t i = 0; i < objects->size(); ++i) {
    const nlohmann::json& node = (*objects)[i];
    std::string name = "GameObject";
    if (!node.is_object() || JsonField::Read(node, "name", name) == JsonField::Result::WrongType) {
      errors.push_back(fmt::format("{}: objects[{}]: name must be a string", file, i));
      continue;
    }
    if (name != StartupCheck::kContextObject) continue;
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return nullptr;
    for (std::size_t j = 0; j < components->size(); ++j) {
      const nlohmann::json& c = (*components)[j];
      std::string type;
      if (!c.is_object() || JsonField::Read(c, "type", type) == JsonField::Result::WrongType) {
        errors.push_back(
            fmt::format("{}: {}: components[{}]: type must be a string", file, name, j));
        continue;
      }
      // The result points into the parsed scene and stays valid only while the caller keeps that
      // document.
      if (type == "GameContext") return &c;
    }
  }
  return nullptr;
}

// A missing field gives an empty list and no message, so the caller decides whether the list is
// required. Bad entries are reported and left out: ["A", "", 5] returns one name and adds messages
// for entries 1 and 2.
std::vector<std::string> Names(const nlohmann::json& settings, const char* field,
                               const std::string& place, std::vector<std::string>& errors) {
  std::vector<std::string> names;
  auto it = settings.find(field);
  if (it == settings.end()) return names;
  if (!it->is_array()) {
    errors.push_back(fmt::format("{}: {} must be a list of template names", place, field));
    return names;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    if ((*it)[i].is_string() && !(*it)[i].get<std::string>().empty())
      names.push_back((*it)[i].get<std::string>());
    else
      errors.push_back(fmt::format("{}: {} entry {} must be a template name", place, field, i));
  }
  return names;
}

}  // namespace

std::vector<std::string> StartupCheck::Run(engine::Resources& resources) {
  std::vector<std::string> errors;
  // The .json name is only for messages; LoadJson gets the path without an extension.
  const std::string sceneFile = fmt::format("scenes/{}.json", kFrontEndScene);
  const std::string place = fmt::format("{}: {}: GameContext", sceneFile, kContextObject);
  GameDataScope scope;

  // Held until the end of Run because context points into it.
  auto scene = resources.LoadJson(fmt::format("scenes/{}", kFrontEndScene));
  const nlohmann::json* context = scene ? FindContext(*scene, sceneFile, errors) : nullptr;
  if (!scene) {
    errors.push_back(
        fmt::format("{}: the front-end scene is missing or is not valid JSON", sceneFile));
  } else if (!context) {
    errors.push_back(fmt::format("{}: no object \"{}\" with a GameContext component", sceneFile,
                                 kContextObject));
  } else {
    std::vector<std::string> cars = Names(*context, "carTemplates", place, errors);
    if (cars.empty()) errors.push_back(place + ": carTemplates names no car");
    for (std::size_t i = 0; i < cars.size(); ++i) {
      auto doc = resources.LoadJson("templates/" + cars[i]);
      if (!doc) {
        errors.push_back(fmt::format("{}: carTemplates entry {}: there is no template \"{}\"",
                                     place, i, cars[i]));
        continue;
      }
      std::string error;
      // Only the error text matters here, so the built template is dropped.
      CarTemplate::FromDocument(*doc, resources, &error);
      if (!error.empty()) errors.push_back(fmt::format("templates/{}.json: {}", cars[i], error));
    }
    // Counts the listed names, including those whose template failed above.
    scope.carCount = static_cast<int>(cars.size());
    std::vector<std::string> rivals = Names(*context, "AICars", place, errors);
    for (std::size_t i = 0; i < rivals.size(); ++i) {
      auto doc = resources.LoadJson("templates/" + rivals[i]);
      // Rivals need only a JSON object, not a full CarTemplate parse, and AICars may be empty,
      // unlike carTemplates.
      if (!doc || !doc->is_object()) {
        errors.push_back(
            fmt::format("{}: AICars entry {}: there is no template \"{}\"", place, i, rivals[i]));
        continue;
      }
      // Starts as the template name; a name of the wrong type is reported, yet the rival still
      // enters the scope.
      std::string aiName = rivals[i];
      if (engine::JsonField::Read(*doc, "name", aiName) == engine::JsonField::Result::WrongType)
        errors.push_back(fmt::format("templates/{}.json: name must be a string", rivals[i]));
      scope.aiCarNames.push_back(aiName);
    }
    for (const char* flag : {"isTest", "deleteData"})
      if (auto it = context->find(flag); it != context->end() && !it->is_boolean())
        errors.push_back(fmt::format("{}: {} must be true or false", place, flag));
  }

  // Runs even when the scene or its context failed, with the scope then at its defaults, so one
  // start lists these faults too.
  for (auto& e : GameDataCheck::Run(resources, scope)) errors.push_back(std::move(e));
  for (auto& e : PoolManager::Check(resources)) errors.push_back(std::move(e));
  return errors;
}

}  // namespace game
