#include "engine/render/Model.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"

namespace engine {

int Model::Find(std::string_view name) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::size_t Model::triangleCount() const {
  std::size_t n = 0;
  for (const auto& node : nodes_)
    if (node.mesh) n += node.mesh->triangleCount();
  return n;
}

int Model::AddNode(Node node, int parent) {
  const int index = static_cast<int>(nodes_.size());
  node.parent = parent;
  // Any children passed in are dropped, because each child enters itself in this list when it is
  // added with this node's index.
  node.children.clear();
  nodes_.push_back(std::move(node));
  if (parent < 0)
    roots_.push_back(index);
  else
    nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
  return index;
}

Model::Node Model::StandInNode(std::string nodeName, std::shared_ptr<Material> material) {
  Node node;
  node.name = std::move(nodeName);
  node.mesh = RenderAssets::Primitive("Cube");
  node.materials = {std::move(material)};
  return node;
}

std::shared_ptr<Model> Model::StandIn(std::string file, std::string nodeName,
                                      std::shared_ptr<Material> material) {
  auto model = std::make_shared<Model>(std::move(file));
  model->AddNode(StandInNode(std::move(nodeName), std::move(material)));
  model->standIn_ = true;
  return model;
}

}  // namespace engine
