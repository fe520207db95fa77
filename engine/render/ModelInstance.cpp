/*
 * Turns a model's nodes into scene objects while settings are being read. Configure loads the
 * model, collects the skipped names and the material overrides, then hands them to a Placer, which
 * creates objects depth first under this component's object. Most faults are reported through the
 * load context and placing goes on, so one bad material does not cost the whole model. The
 * overrides are checked against the file last, once the Placer has noted which of them it used.
 */
#include "engine/render/ModelInstance.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

using Overrides = std::map<std::string, std::vector<std::shared_ptr<Material>>, std::less<>>;

// The state of one placing run. It holds references to Configure's locals, so it must not outlive
// that call.
struct Placer {
  World& world;
  const Model& model;
  const std::set<std::string, std::less<>>& skip;
  const Overrides& overrides;
  std::set<std::string, std::less<>> used;
  std::size_t placed = 0;

  // Creates the object for a node and then, by recursion, its children that are not skipped. The
  // caller tests the first node against the skip list, as this method looks only at the children.
  SceneObject& Place(const Model::Node& node, SceneObject& parent, bool atOrigin) {
    SceneObject& o = world.CreateObject(node.name, &parent);
    // Static flag and layer are copied from the parent before the children are placed, so the
    // values of the component's object pass down the whole tree.
    o.SetStatic(parent.isStatic());
    o.SetLayer(parent.layer());
    o.transform().SetLocalPosition(atOrigin ? glm::vec3(0.f) : node.position);
    o.transform().SetLocalRotation(node.rotation);
    o.transform().SetLocalScale(node.scale);
    ++placed;
    if (node.mesh) {
      o.AddComponent<MeshFilter>().SetSharedMesh(node.mesh);
      // A copy, because the node's own list belongs to the model that other instances share.
      auto mats = node.materials;
      if (auto it = overrides.find(node.name); it != overrides.end()) {
        used.insert(node.name);
        // Overrides replace by index, and a null entry keeps the file's material. With file
        // materials [A, B] and overrides [null, C, D] the result is [A, C, D].
        for (std::size_t i = 0; i < it->second.size(); ++i) {
          if (i >= mats.size()) mats.resize(i + 1);
          if (it->second[i]) mats[i] = it->second[i];
        }
      }
      o.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(mats));
    }
    for (int c : node.children) {
      const auto& child = model.nodes()[static_cast<std::size_t>(c)];
      if (!skip.contains(child.name)) Place(child, o, false);
    }
    return o;
  }
};

}  // namespace

void ModelInstance::Configure(const nlohmann::json& s, LoadContext& ctx) {
  Component::Configure(s, ctx);
  // Placing twice would leave a second set of objects beside the first, so a repeated Configure is
  // refused once a model is held.
  if (model_) {
    ctx.Error("the model is already placed (an override cannot place it again)");
    return;
  }
  std::string name, nodeName;
  if (!ctx.Read(s, "model", name) || name.empty()) {
    ctx.Error("\"model\" (a model name) is required");
    return;
  }
  ctx.Read(s, "node", nodeName);
  RenderAssets* assets = ctx.world().Service<RenderAssets>();
  if (!assets) return;  // a program without a renderer draws no models

  std::string error;
  model_ = assets->LoadModel(name, &error);
  if (!error.empty()) ctx.Error(error);
  const std::string file = "models/" + name + ".glb";

  std::set<std::string, std::less<>> skip;
  if (auto it = s.find("skip"); it != s.end()) {
    if (!it->is_array())
      ctx.Error("\"skip\" must be a list of node names");
    else
      for (const auto& n : *it)
        if (n.is_string())
          skip.insert(n.get<std::string>());
        else
          ctx.Error("\"skip\" must be a list of node names");
  }

  Overrides overrides;
  if (auto it = s.find("materials"); it != s.end()) {
    if (!it->is_object()) {
      ctx.Error("\"materials\" must map node names to materials");
    } else {
      for (auto& [node, def] : it->items()) {
        nlohmann::json list = def.is_array() ? def : nlohmann::json::array({def});
        std::vector<std::shared_ptr<Material>> mats;
        for (std::size_t i = 0; i < list.size(); ++i) {
          const auto& m = list[i];
          // Stays null for a JSON null and for an entry that fails. It is still pushed, so that
          // later entries keep their sub-mesh index.
          std::shared_ptr<Material> mat;
          if (m.is_string()) {
            mat = assets->LoadMaterial(m.get<std::string>());
            if (!mat)
              ctx.Error(
                  fmt::format("materials.{}[{}]: no material '{}'", node, i, m.get<std::string>()));
          } else if (m.is_object()) {
            std::string why;
            mat = assets->MaterialFromJson(m, fmt::format("{} {} material {}", ctx.file(), node, i),
                                           why);
            if (!mat) ctx.Error(fmt::format("materials.{}[{}]: {}", node, i, why));
          } else if (!m.is_null()) {
            ctx.Error(fmt::format("materials.{}[{}] must be a name or a material object", node, i));
          }
          mats.push_back(std::move(mat));
        }
        overrides[node] = std::move(mats);
      }
    }
  }

  Placer placer{ctx.world(), *model_, skip, overrides, {}, 0};
  // A node asked for by name is placed even if the skip list holds it; only its descendants are
  // tested.
  if (!nodeName.empty() && !model_->standIn()) {
    const int index = model_->Find(nodeName);
    if (index < 0) {
      ctx.Error(fmt::format("{}: no node '{}' (a stand-in box is shown instead)", file, nodeName));
      placer.Place(Model::StandInNode(nodeName, assets->StandInMaterial()), sceneObject(), true);
    } else {
      placer.Place(model_->nodes()[static_cast<std::size_t>(index)], sceneObject(), true);
    }
  } else if (model_->standIn()) {
    // The stand-in box carries the asked-for node's name, so code looking for it finds it.
    placer.Place(Model::StandInNode(nodeName.empty() ? name : nodeName, assets->StandInMaterial()),
                 sceneObject(), true);
  } else {
    for (int r : model_->roots()) {
      const auto& node = model_->nodes()[static_cast<std::size_t>(r)];
      if (!skip.contains(node.name)) placer.Place(node, sceneObject(), false);
    }
  }
  if (!model_->standIn())
    for (const auto& [node, mats] : overrides)
      if (!placer.used.contains(node) && model_->Find(node) < 0)
        ctx.Error(fmt::format("{}: materials name node '{}', which the file lacks", file, node));
  placed_ = placer.placed;
}

}  // namespace engine
