/*
 * Reads JSON template documents from disk and keeps them in one map for later requests. Get
 * answers from the map first and goes to the file only for a name it has not met, storing the
 * outcome either way. Add writes to the same map, so a document added under a name stands in for
 * its file, while ListFiles looks at the folder alone.
 */
#include "engine/core/TemplateStore.h"
#include "engine/core/AssetName.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

TemplateStore::TemplateStore(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
TemplateStore::~TemplateStore() = default;

std::string TemplateStore::FileFor(std::string_view name) const {
  return assetsDir_ + "/templates/" + std::string(name) + ".json";
}

const nlohmann::json* TemplateStore::Get(std::string_view name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
  std::unique_ptr<nlohmann::json> doc;
  if (!AssetName::IsPlain(name)) {
    Log::Error("template '{}' refused: not a plain name under templates/", name);
  } else {
    const std::string file = FileFor(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      Log::Error("template '{}' not found ({})", name, file);
    } else {
      std::stringstream text;
      text << in.rdbuf();
      // With exceptions turned off, bad text comes back as a discarded value.
      auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
      if (parsed.is_discarded() || !parsed.is_object())
        Log::Error("template '{}': {} is not a JSON object", name, file);
      else
        doc = std::make_unique<nlohmann::json>(std::move(parsed));
    }
  }
  // Cache failures too, so a broken template costs one log line per run.
  auto& slot = cache_[std::string(name)];
  slot = std::move(doc);
  // Points into a heap cell, so later insertions leave it valid; Add under the same name frees it.
  return slot.get();
}

void TemplateStore::Add(std::string name, nlohmann::json document) {
  cache_[std::move(name)] = std::make_unique<nlohmann::json>(std::move(document));
}

std::vector<std::string> TemplateStore::ListFiles() const {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  const fs::path root = fs::path(assetsDir_) / "templates";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return names;
  for (auto it = fs::recursive_directory_iterator(root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file() && it->path().extension() == ".json") {
      // props/crate.json is listed as props/crate, the form FileFor turns back into a path.
      auto rel = fs::relative(it->path(), root, ec).replace_extension();
      names.push_back(rel.generic_string());
    }
  }
  // Directory order is unspecified.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
