#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Template documents (object trees) by name: assets/templates/<name>.json, read once and
// kept for the run. Code may also add templates in memory (generated content, tests).
class TemplateStore {
 public:
  explicit TemplateStore(std::string assetsDir);
  ~TemplateStore();

  // The parsed template, or null (with one log line) when missing or unparsable.
  const nlohmann::json* Get(std::string_view name);
  void Add(std::string name, nlohmann::json document);
  // Every template file under the folder, by name (for the "instantiate all" test).
  std::vector<std::string> ListFiles() const;
  const std::string& assetsDir() const { return assetsDir_; }
  std::string FileFor(std::string_view name) const;

 private:
  std::string assetsDir_;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache_;
};

}  // namespace engine
