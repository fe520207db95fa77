#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Material;
class Model;

// Places a model file's nodes as scene objects under its object, while the template is read,
// so the whole tree (named "Body", "Window", wheels ...) exists before any Awake and code
// finds the parts by name. Each node with a mesh gets a MeshFilter and a MeshRenderer.
// Authored settings:
//   "model"      the model's name (assets/models/<name>.glb)
//   "node"       optional: only this node and its subtree, placed at this object's origin
//                (keeping the node's own rotation and scale), e.g. one wheel under its
//                wheel collider; without it every root node is placed with its own pose
//   "skip"       optional: names of nodes (with their subtrees) not to place
//   "materials"  optional: {"<node>": material name | [names or inline materials]}, the
//                node's materials instead of the file's (paint, shared glass)
// A missing or broken file, or a named node the file lacks, is a load error naming the file
// and the node, and a magenta stand-in box is placed instead, so the gap shows.
class ModelInstance : public Component {
 public:
  const std::shared_ptr<Model>& model() const { return model_; }
  // The objects placed for the model's nodes (in node order; for "node", only its subtree).
  std::size_t placedCount() const { return placed_; }

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  std::shared_ptr<Model> model_;
  std::size_t placed_ = 0;
};

}  // namespace engine
