#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class World;

// Where a template or scene is being read from, and the errors found there. Every error
// names the file and the place ("templates/Car.json: Body/Wheel FL: MeshRenderer: ...").
class LoadContext {
 public:
  LoadContext(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  World& world() const { return world_; }
  const std::string& file() const { return file_; }
  // The object path and component currently being read, for messages.
  void SetPlace(std::string place) { place_ = std::move(place); }
  const std::string& place() const { return place_; }

  void Error(std::string_view message);
  // An error already carrying its file and place (from a nested template).
  void AddRaw(std::string message) { errors_.push_back(std::move(message)); }
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

  // Typed reads of an optional field: absent leaves `out` unchanged; a wrong type is an error.
  bool Read(const nlohmann::json& obj, std::string_view key, float& out);
  bool Read(const nlohmann::json& obj, std::string_view key, double& out);
  bool Read(const nlohmann::json& obj, std::string_view key, int& out);
  bool Read(const nlohmann::json& obj, std::string_view key, bool& out);
  bool Read(const nlohmann::json& obj, std::string_view key, std::string& out);
  bool Read(const nlohmann::json& obj, std::string_view key, glm::vec2& out);
  bool Read(const nlohmann::json& obj, std::string_view key, glm::vec3& out);
  bool Read(const nlohmann::json& obj, std::string_view key, glm::vec4& out);

 private:
  World& world_;
  std::string file_;
  std::string place_;
  std::vector<std::string> errors_;
};

}  // namespace engine
