/*
 * Walks the JSON object trees of the templates and scenes and tries out the models and materials
 * that their ModelInstance components ask for, without placing anything. Templates gathers the
 * files of both folders in order and hands each object tree to CheckNode, which calls itself for
 * the children. All faults go into one shared list of messages, so one fault does not hide those
 * in other objects.
 */
#include "engine/render/ModelCheck.h"

#include "engine/core/JsonField.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/Model.h"
#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

// The path holds the names of the ancestors and is empty for a top object. A name of the wrong
// type ends the check of this whole subtree, since nothing below it could be given a proper path.
void CheckNode(const nlohmann::json& node, const std::string& file, const std::string& path,
               RenderAssets& assets, std::vector<std::string>& errors) {
  if (!node.is_object()) return;
  std::string name = "GameObject";
  if (JsonField::Read(node, "name", name) == JsonField::Result::WrongType) {
    errors.push_back(fmt::format("{}: {}: name must be a string", file, path.empty() ? "/" : path));
    return;
  }
  // A child "Body" of a top object "Car" is reported as "Car/Body", and an object without a name
  // appears as "GameObject".
  const std::string here = path.empty() ? name : path + "/" + name;
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    for (const auto& c : *comps) {
      std::string type;
      if (!c.is_object() || JsonField::Read(c, "type", type) == JsonField::Result::WrongType) {
        errors.push_back(fmt::format("{}: {}: a component's type must be a string", file, here));
        continue;
      }
      if (type != "ModelInstance") continue;
      const auto m = c.find("model");
      if (m == c.end() || !m->is_string()) {
        errors.push_back(fmt::format("{}: {}: ModelInstance: \"model\" is required", file, here));
        continue;
      }
      std::string error;
      auto model = assets.LoadModel(m->get<std::string>(), &error);
      const std::string where = fmt::format("{}: {}: ModelInstance", file, here);
      if (!error.empty()) {
        errors.push_back(where + ": " + error);
        continue;
      }
      // Adds a message when the model lacks the node; the second argument tells which setting
      // named it.
      auto need = [&](const std::string& n, const char* what) {
        if (model->Find(n) < 0)
          errors.push_back(fmt::format("{}: {}: models/{}.glb has no node '{}'", where, what,
                                       m->get<std::string>(), n));
      };
      if (auto n = c.find("node"); n != c.end() && n->is_string()) need(*n, "node");
      if (auto mats = c.find("materials"); mats != c.end() && mats->is_object())
        for (auto& [n, def] : mats->items()) {
          need(n, "materials");
          // A single material is wrapped in a list so both authored forms go through one loop.
          // Inline material objects are passed over here, as only names are looked up.
          nlohmann::json list = def.is_array() ? def : nlohmann::json::array({def});
          for (const auto& d : list)
            if (d.is_string() && !assets.LoadMaterial(d.get<std::string>()))
              errors.push_back(fmt::format("{}: materials.{}: no material '{}'", where, n,
                                           d.get<std::string>()));
        }
    }
  }
  if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
    for (const auto& k : *kids) CheckNode(k, file, here, assets, errors);
}

}  // namespace

std::vector<std::string> ModelCheck::Templates(RenderAssets& assets) {
  namespace fs = std::filesystem;
  std::vector<std::string> errors;
  // Templates are object trees; scenes hold theirs under "objects".
  for (const char* folder : {"templates", "scenes"}) {
    const fs::path dir = fs::path(assets.assetsDir()) / folder;
    // With an error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified, so sorting keeps the messages in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& p : files) {
      const std::string file = std::string(folder) + "/" + p.filename().string();
      std::ifstream f(p);
      // The false turns parse exceptions off, so a malformed file comes back as a discarded value
      // that the next line can test.
      nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
      if (doc.is_discarded() || !doc.is_object()) continue;  // their own checks report these
      if (auto objects = doc.find("objects"); objects != doc.end() && objects->is_array()) {
        for (const auto& o : *objects) CheckNode(o, file, "", assets, errors);
      } else {
        CheckNode(doc, file, "", assets, errors);
      }
    }
  }
  return errors;
}

}  // namespace engine
