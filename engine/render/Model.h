#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Mesh;

// A model file's node tree (assets/models/<name>.glb), in the game's axes: each node has a
// name, a local pose, and optionally a mesh drawn with one material per sub-mesh. Meshes and
// materials are shared by every instance; ModelInstance places a model in a scene.
class Model {
 public:
  struct Node {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};
    std::shared_ptr<Mesh> mesh;                        // null for an empty node (a marker)
    std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh of `mesh`
  };

  explicit Model(std::string file) : file_(std::move(file)) {}

  // The file it came from ("models/Apex.glb"), for messages.
  const std::string& file() const { return file_; }
  const std::vector<Node>& nodes() const { return nodes_; }
  const std::vector<int>& roots() const { return roots_; }
  // The first node with this name, or -1.
  int Find(std::string_view name) const;
  // True for the stand-in given for a missing or broken file.
  bool standIn() const { return standIn_; }
  std::size_t triangleCount() const;

  // Building (the loader, tests): a node under `parent` (-1: a root); returns its index.
  int AddNode(Node node, int parent = -1);

  // A visible stand-in: one node `nodeName` with a box in `material` (RenderAssets gives a
  // flat magenta one), so a missing part shows where it should be.
  static std::shared_ptr<Model> StandIn(std::string file, std::string nodeName,
                                        std::shared_ptr<Material> material);
  // The stand-in's box, to put where a node is missing.
  static Node StandInNode(std::string nodeName, std::shared_ptr<Material> material);

 private:
  std::string file_;
  std::vector<Node> nodes_;
  std::vector<int> roots_;
  bool standIn_ = false;
};

}  // namespace engine
