/*
 * Turns a binary glTF file into a Model in two stages: tinygltf parses it into its own structures,
 * then a Reader walks the node tree and builds nodes, meshes, materials and textures on the way.
 * Geometry passes through ReadFloats and ReadIndices, which check accessor ranges before copying,
 * and is mirrored in X as it is appended. The Reader keeps maps keyed by glTF index, so nodes that
 * share a mesh, material or image share one object. Failures travel up as false or null with an
 * error string, to which the outer levels add the mesh and node names.
 */
#include "engine/render/GltfLoader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// glTF's mode number for plain triangle lists. MeshFor skips the other modes, strips and fans
// included.
constexpr int kModeTriangles = 4;
// Together with the depth limit in AddNode, this ends the walk when the node graph loops or fans
// out without bound.
constexpr int kMaxNodes = 10000;

// Reads accessor elements as floats (normalised integers scaled to 0..1), `width` components
// each. False when the accessor is malformed or its data lies outside its buffer.
bool ReadFloats(const tinygltf::Model& m, int accessorIndex, int width, std::vector<float>& out,
                std::size_t& count, std::string& error) {
  if (accessorIndex < 0 || accessorIndex >= static_cast<int>(m.accessors.size())) {
    error = fmt::format("accessor {} does not exist", accessorIndex);
    return false;
  }
  // The index checks go from accessor to view to buffer, because each one is used to look up the
  // next.
  const auto& a = m.accessors[static_cast<std::size_t>(accessorIndex)];
  const int comps = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  if (comps < 1 || size < 1 || a.bufferView < 0 ||
      a.bufferView >= static_cast<int>(m.bufferViews.size())) {
    error = fmt::format("accessor {} has no usable data", accessorIndex);
    return false;
  }
  const auto& view = m.bufferViews[static_cast<std::size_t>(a.bufferView)];
  if (view.buffer < 0 || view.buffer >= static_cast<int>(m.buffers.size())) {
    error = fmt::format("accessor {} names no buffer", accessorIndex);
    return false;
  }
  const auto& buffer = m.buffers[static_cast<std::size_t>(view.buffer)].data;
  const std::size_t elem = static_cast<std::size_t>(comps * size);
  // A stride of 0 means tightly packed elements. A nonzero stride is the distance between elements
  // of interleaved attributes: 12-byte positions in a 32-byte vertex lie 32 bytes apart.
  const std::size_t stride = view.byteStride ? view.byteStride : elem;
  const std::size_t start = view.byteOffset + a.byteOffset;
  count = a.count;
  // The last element needs only its own size, not a full stride. With stride 32, count 3 and elem
  // 12 the data ends at start + 76, not start + 96. Both the buffer and the view must hold it, so
  // an accessor cannot run on into a neighbouring view.
  if (count > 0 && (start + stride * (count - 1) + elem > buffer.size() ||
                    a.byteOffset + stride * (count - 1) + elem > view.byteLength)) {
    error = fmt::format("accessor {} reaches past the end of its buffer", accessorIndex);
    return false;
  }
  // Components the accessor lacks keep this 1, so an RGB colour read with width 4 gets alpha 1.
  // Components beyond `width` are dropped by the min below.
  out.assign(count * static_cast<std::size_t>(width), 1.f);
  const int n = std::min(comps, width);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned char* p = buffer.data() + start + stride * i;
    for (int c = 0; c < n; ++c) {
      const unsigned char* q = p + c * size;
      float v = 0.f;
      switch (a.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          // memcpy rather than a pointer cast, since the offsets and stride from the file need not
          // be aligned for the type.
          std::memcpy(&v, q, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          v = a.normalized ? q[0] / 255.f : q[0];
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, q, 2);
          v = a.normalized ? s / 65535.f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE:
          // Signed normalised values have one more negative step than positive ones: -128 / 127 is
          // about -1.008, which the max brings back to -1.
          v = a.normalized ? std::max(static_cast<std::int8_t>(q[0]) / 127.f, -1.f)
                           : static_cast<std::int8_t>(q[0]);
          break;
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          std::int16_t s;
          std::memcpy(&s, q, 2);
          v = a.normalized ? std::max(s / 32767.f, -1.f) : s;
          break;
        }
        default:
          error = fmt::format("accessor {}: component type {} is not a vertex attribute",
                              accessorIndex, a.componentType);
          return false;
      }
      out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
    }
    if (comps < width && width == 4 && comps == 3) out[i * 4 + 3] = 1.f;
  }
  return true;
}

// Reads the indices of a primitive as 32-bit numbers, whatever their stored width. The accessor
// index is used without a check here, so the caller must have tested its range, as AddPrimitive
// does.
bool ReadIndices(const tinygltf::Model& m, int accessorIndex, std::vector<std::uint32_t>& out,
                 std::string& error) {
  const auto& a = m.accessors[static_cast<std::size_t>(accessorIndex)];
  if (a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
      a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
      a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    error = fmt::format("accessor {}: indices must be unsigned integers", accessorIndex);
    return false;
  }
  // A float holds whole numbers exactly only up to 16777216, so index 16777217 would come back as
  // 16777216 if it went through ReadFloats.
  if (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    // Too large for floats: read directly.
    const auto& view = m.bufferViews.at(static_cast<std::size_t>(a.bufferView));
    const auto& buffer = m.buffers.at(static_cast<std::size_t>(view.buffer)).data;
    const std::size_t stride = view.byteStride ? view.byteStride : 4;
    const std::size_t start = view.byteOffset + a.byteOffset;
    if (a.count > 0 && start + stride * (a.count - 1) + 4 > buffer.size()) {
      error = fmt::format("accessor {} reaches past the end of its buffer", accessorIndex);
      return false;
    }
    out.resize(a.count);
    for (std::size_t i = 0; i < a.count; ++i)
      std::memcpy(&out[i], buffer.data() + start + stride * i, 4);
    return true;
  }
  std::vector<float> values;
  std::size_t count = 0;
  if (!ReadFloats(m, accessorIndex, 1, values, count, error)) return false;
  out.resize(count);
  // Only 8 and 16-bit indices get here. Their largest value, 65535, survives the trip through
  // float unchanged.
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint32_t>(values[i]);
  return true;
}

// glTF is right-handed with +X to the left of a model facing +Z; the game is left-handed
// with +X to the right: mirror X.
glm::vec3 Mirror(glm::vec3 v) {
  return {-v.x, v.y, v.z};
}
// Mirroring X keeps the turn about X and reverses the turns about Y and Z. A quarter turn about Y,
// (w 0.707, y 0.707), becomes (w 0.707, y -0.707). This must agree with the point version above,
// or child nodes would end up in the wrong place.
glm::quat Mirror(glm::quat q) {
  return {q.w, q.x, -q.y, -q.z};
}

// Builds one Model from one parsed file. It holds references to the glTF data and the assets, so
// both must outlive it, and its maps are valid for that file alone.
class Reader {
 public:
  Reader(const tinygltf::Model& m, RenderAssets& assets, std::string name)
      : m_(m), assets_(assets), name_(std::move(name)) {}

  // Collects the root nodes and adds each tree to a new Model. The file's default scene is taken
  // when its index is valid, otherwise the first scene. One bad node makes the whole read return
  // null, so callers do not get a partial model.
  std::shared_ptr<Model> Read(const std::string& file, std::string& error) {
    auto model = std::make_shared<Model>(file);
    std::vector<int> roots;
    if (!m_.scenes.empty()) {
      const int s = m_.defaultScene >= 0 && m_.defaultScene < static_cast<int>(m_.scenes.size())
                        ? m_.defaultScene
                        : 0;
      roots = m_.scenes[static_cast<std::size_t>(s)].nodes;
    } else {
      // Without scenes the roots have to be found: they are the nodes that no other node lists as
      // a child. Child indices out of range are passed over here and reported later, when AddNode
      // reaches them.
      std::vector<bool> isChild(m_.nodes.size(), false);
      for (const auto& n : m_.nodes)
        for (int c : n.children)
          if (c >= 0 && c < static_cast<int>(isChild.size()))
            isChild[static_cast<std::size_t>(c)] = true;
      for (std::size_t i = 0; i < m_.nodes.size(); ++i)
        if (!isChild[i]) roots.push_back(static_cast<int>(i));
    }
    for (int r : roots)
      if (!AddNode(*model, r, -1, 0, error)) return nullptr;
    return model;
  }

 private:
  // Adds a node and then, recursively, its children. A node listed under two parents is added once
  // for each, with its own transform but the same shared mesh.
  bool AddNode(Model& model, int index, int parent, int depth, std::string& error) {
    if (index < 0 || index >= static_cast<int>(m_.nodes.size())) {
      error = fmt::format("node {} does not exist", index);
      return false;
    }
    // Roots have depth 0, so 65 levels are allowed. If node 3 lists 5 and 5 lists 3, the walk
    // alternates between them until depth 65 and then fails here instead of exhausting the stack.
    if (depth > 64 || model.nodes().size() >= kMaxNodes) {
      error = "the node tree is too deep or too large (a node that contains itself?)";
      return false;
    }
    const auto& n = m_.nodes[static_cast<std::size_t>(index)];
    Model::Node node;
    node.name = n.name.empty() ? fmt::format("node{}", index) : n.name;
    // A node gives its transform either as a 16-number matrix or as separate parts. Either way it
    // ends up as position, rotation and scale, because that is what Model::Node holds here.
    if (n.matrix.size() == 16) {
      glm::mat4 mat = glm::make_mat4(n.matrix.data());
      const glm::mat4 flip = glm::scale(glm::mat4(1.f), glm::vec3(-1.f, 1.f, 1.f));
      // The flip goes on both sides because the space the node maps from and the one it maps to
      // are both mirrored. A translation of (2, 0, 0) becomes (-2, 0, 0) and a plain scale stays
      // as it was, matching the branch below. Skew and perspective from the decomposition are
      // dropped.
      mat = flip * mat * flip;
      glm::vec3 skew;
      glm::vec4 persp;
      glm::decompose(mat, node.scale, node.rotation, node.position, skew, persp);
    } else {
      if (n.translation.size() == 3)
        node.position = Mirror(glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
      // glTF stores a rotation as x, y, z, w while the glm constructor takes w first, hence
      // element 3 in front.
      if (n.rotation.size() == 4)
        node.rotation =
            Mirror(glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                             static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
      if (n.scale.size() == 3) node.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
    }
    if (n.mesh >= 0) {
      if (!MeshFor(n.mesh, node, error)) {
        // Messages nest outwards, for example "node 'door': mesh 'panel': a primitive has no
        // POSITION".
        error = fmt::format("node '{}': {}", node.name, error);
        return false;
      }
    }
    // The parent goes in before its children, since they need the index returned here. `node` is
    // moved from and must not be read afterwards.
    const int self = model.AddNode(std::move(node), parent);
    for (int c : n.children)
      if (!AddNode(model, c, self, depth + 1, error)) return false;
    return true;
  }

  // Fills the node's mesh and material list, building them on the first use of the glTF mesh and
  // taking them from the map after that. A negative index must be filtered out by the caller,
  // because only the upper bound is tested.
  bool MeshFor(int meshIndex, Model::Node& node, std::string& error) {
    if (meshIndex >= static_cast<int>(m_.meshes.size())) {
      error = fmt::format("mesh {} does not exist", meshIndex);
      return false;
    }
    if (auto it = meshes_.find(meshIndex); it != meshes_.end()) {
      node.mesh = it->second.first;
      node.materials = it->second.second;
      return true;
    }
    const auto& gm = m_.meshes[static_cast<std::size_t>(meshIndex)];
    MeshData data;
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& prim : gm.primitives) {
      if (prim.mode != kModeTriangles) continue;  // points and lines are not drawn
      if (!AddPrimitive(prim, data, error)) {
        error = fmt::format("mesh '{}': {}", gm.name, error);
        return false;
      }
      // One entry for each primitive that added a sub-mesh, so material i belongs to sub-mesh i. A
      // null material is pushed as well, or the later ones would shift onto the wrong sub-meshes.
      materials.push_back(MaterialFor(prim.material));
    }
    if (materials.empty()) return true;  // nothing drawable: an empty node
    if (std::string why = data.Validate(); !why.empty()) {
      error = fmt::format("mesh '{}': {}", gm.name, why);
      return false;
    }
    auto mesh = std::make_shared<Mesh>(std::move(data), fmt::format("{}/{}", name_, gm.name));
    // The map takes copies first, because the two moves below empty the locals.
    meshes_[meshIndex] = {mesh, materials};
    node.mesh = std::move(mesh);
    node.materials = std::move(materials);
    return true;
  }

  // Appends one triangle primitive to `data` as a new sub-mesh. All its accessors and indices are
  // read and checked before anything is appended, so a failure leaves `data` as it was.
  bool AddPrimitive(const tinygltf::Primitive& prim, MeshData& data, std::string& error) {
    auto pos = prim.attributes.find("POSITION");
    if (pos == prim.attributes.end()) {
      error = "a primitive has no POSITION";
      return false;
    }
    std::vector<float> p, n, uv, col;
    std::size_t count = 0, c2 = 0;
    if (!ReadFloats(m_, pos->second, 3, p, count, error)) return false;
    // Reads an optional attribute. A missing one counts as success and leaves `out` empty, which
    // the vertex loop below takes as the sign to use a default. One that is present must have an
    // entry for each position, or the loop would read past its end.
    auto attr = [&](const char* key, int width, std::vector<float>& out) {
      auto it = prim.attributes.find(key);
      if (it == prim.attributes.end()) return true;
      if (!ReadFloats(m_, it->second, width, out, c2, error)) return false;
      if (c2 != count) {
        error = fmt::format("{} has {} entries for {} positions", key, c2, count);
        return false;
      }
      return true;
    };
    if (!attr("NORMAL", 3, n) || !attr("TEXCOORD_0", 2, uv) || !attr("COLOR_0", 4, col))
      return false;
    std::vector<std::uint32_t> idx;
    if (prim.indices >= 0) {
      if (prim.indices >= static_cast<int>(m_.accessors.size())) {
        error = fmt::format("accessor {} does not exist", prim.indices);
        return false;
      }
      if (!ReadIndices(m_, prim.indices, idx, error)) return false;
    } else {
      // A primitive without indices uses its vertices in order, so numbering them 0, 1, 2 and so
      // on lets the rest of the code treat both kinds alike.
      idx.resize(count);
      for (std::size_t i = 0; i < count; ++i) idx[i] = static_cast<std::uint32_t>(i);
    }
    if (idx.size() % 3 != 0) {
      error = "a triangle list whose index count is not a multiple of 3";
      return false;
    }
    // Checked against this primitive's own vertex count, before `base` is added. Afterwards a bad
    // index could point at a vertex of another primitive and go unnoticed.
    for (std::uint32_t i : idx)
      if (i >= count) {
        error = fmt::format("index {} past the {} vertices", i, count);
        return false;
      }

    // Every sub-mesh carries every attribute, so meshes with and without colours can mix.
    const auto base = static_cast<std::uint32_t>(data.positions.size());
    const bool hadNormals = n.size() == count * 3;
    for (std::size_t i = 0; i < count; ++i) {
      data.positions.push_back(Mirror(glm::vec3(p[i * 3], p[i * 3 + 1], p[i * 3 + 2])));
      // Zero is the starting sum for SmoothNormals, which adds face normals onto it.
      data.normals.push_back(hadNormals ? Mirror(glm::vec3(n[i * 3], n[i * 3 + 1], n[i * 3 + 2]))
                                        : glm::vec3(0.f));
      data.uvs.push_back(uv.empty() ? glm::vec2(0.f) : glm::vec2(uv[i * 2], uv[i * 2 + 1]));
      data.colors.push_back(
          col.empty() ? glm::vec4(1.f)
                      : glm::vec4(col[i * 4], col[i * 4 + 1], col[i * 4 + 2], col[i * 4 + 3]));
    }
    const auto start = static_cast<std::uint32_t>(data.indices.size());
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
      // The mirror turns the winding: swap two corners so front faces stay front faces.
      data.indices.push_back(base + idx[t]);
      // With `base` 4, the triangle 0, 1, 2 is stored as 4, 6, 5. `base` moves the indices past
      // the vertices of earlier primitives in the shared arrays.
      data.indices.push_back(base + idx[t + 2]);
      data.indices.push_back(base + idx[t + 1]);
    }
    data.subMeshes.push_back({start, static_cast<std::uint32_t>(data.indices.size()) - start});
    // Must follow the index loop, since SmoothNormals works on the stored triangles from `start`
    // to the end.
    if (!hadNormals) SmoothNormals(data, base, start);
    return true;
  }

  // Normals for a primitive that has none (area-weighted, within the primitive).
  static void SmoothNormals(MeshData& data, std::uint32_t base, std::uint32_t start) {
    for (std::size_t t = start; t + 2 < data.indices.size(); t += 3) {
      const glm::vec3& a = data.positions[data.indices[t]];
      const glm::vec3& b = data.positions[data.indices[t + 1]];
      const glm::vec3& c = data.positions[data.indices[t + 2]];
      // The length of the cross product is twice the triangle's area, so larger faces weigh more
      // in the sum without an extra factor. As the corners are already mirrored and swapped, the
      // result points to the front side.
      const glm::vec3 f = glm::cross(b - a, c - a);
      for (int k = 0; k < 3; ++k) data.normals[data.indices[t + static_cast<std::size_t>(k)]] += f;
    }
    // Runs from `base` to the end, which covers just this primitive because its vertices were
    // appended last. A vertex with no triangle, or with faces that cancel out, has no direction to
    // normalise and gets straight up.
    for (std::size_t i = base; i < data.normals.size(); ++i) {
      const float len = glm::length(data.normals[i]);
      data.normals[i] = len > 1e-12f ? data.normals[i] / len : glm::vec3(0.f, 1.f, 0.f);
    }
  }

  // Returns the texture for a glTF texture index, or null when there is none or its pixels cannot
  // be used. The map is keyed by image, so two glTF textures over one image share a Texture.
  std::shared_ptr<Texture> TextureFor(int textureIndex) {
    if (textureIndex < 0 || textureIndex >= static_cast<int>(m_.textures.size())) return nullptr;
    const int source = m_.textures[static_cast<std::size_t>(textureIndex)].source;
    if (source < 0 || source >= static_cast<int>(m_.images.size())) return nullptr;
    if (auto it = textures_.find(source); it != textures_.end()) return it->second;
    const auto& img = m_.images[static_cast<std::size_t>(source)];
    std::shared_ptr<Texture> tex;
    const int w = img.width, h = img.height, comps = img.component;
    const int bytes = img.bits == 16 ? 2 : 1;
    // The pixel array must hold the full size claimed by the header fields, because the loop below
    // reads it without further checks.
    if (w > 0 && h > 0 && comps >= 1 && comps <= 4 && (img.bits == 8 || img.bits == 16) &&
        img.image.size() >= static_cast<std::size_t>(w) * h * comps * bytes) {
      // Starting at 255 leaves alpha opaque for images that have no alpha channel.
      std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
      for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i)
        for (int c = 0; c < comps; ++c) {
          // 16-bit channels: the high byte (little-endian storage).
          const std::size_t at = (i * static_cast<std::size_t>(comps) + c) * bytes + (bytes - 1);
          // For 16-bit RGB, channel 1 of pixel 2 is read at (2 * 3 + 1) * 2 + 1 = byte 15.
          const std::uint8_t v = img.image[at];
          // One or two channels mean grey, or grey with alpha: the pair 80, 200 becomes 80, 80,
          // 80, 200. Three or four channels keep their places.
          if (comps <= 2 && c == 0) {
            rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = v;
          } else if (comps == 2) {
            rgba[i * 4 + 3] = v;
          } else {
            rgba[i * 4 + static_cast<std::size_t>(c)] = v;
          }
        }
      // glTF puts v = 0 at the image's top row; the image's first row goes first, so the
      // texture's t = 0 is that top row as well and UVs pass through unchanged.
      tex =
          Texture::Create2D(w, h, std::move(rgba), true, fmt::format("{}/image{}", name_, source));
    }
    // An unusable image is stored as null too, so later lookups return at once.
    textures_[source] = tex;
    return tex;
  }

  // Returns the material for a glTF index, building it on first use. An index outside the list,
  // such as -1 for a primitive that names none, gives a plain default material. Without the
  // "Standard" shader the result is null and is not stored.
  std::shared_ptr<Material> MaterialFor(int index) {
    if (auto it = materials_.find(index); it != materials_.end()) return it->second;
    std::shared_ptr<Material> mat;
    auto shader = assets_.FindShader("Standard");
    if (!shader) return nullptr;
    if (index < 0 || index >= static_cast<int>(m_.materials.size())) {
      mat = std::make_shared<Material>(shader, name_ + "/default");
    } else {
      const auto& gm = m_.materials[static_cast<std::size_t>(index)];
      mat = std::make_shared<Material>(shader, fmt::format("{}/{}", name_, gm.name));
      const auto& pbr = gm.pbrMetallicRoughness;
      glm::vec4 base(1.f);
      for (int i = 0; i < 4 && i < static_cast<int>(pbr.baseColorFactor.size()); ++i)
        base[i] = static_cast<float>(pbr.baseColorFactor[static_cast<std::size_t>(i)]);
      mat->SetColor("_DiffuseColor", base);
      if (auto tex = TextureFor(pbr.baseColorTexture.index)) mat->SetTexture("_MainTexture", tex);
      const float rough = static_cast<float>(pbr.roughnessFactor);
      const float metal = static_cast<float>(pbr.metallicFactor);
      mat->SetFloat("_Glossiness", std::clamp(1.f - rough, 0.f, 1.f));
      // Roughness takes away up to half of the reflection: metal 1 with roughness 0.4 gives 0.8,
      // metal 0.5 with roughness 1 gives 0.25.
      mat->SetFloat("_Reflectivity", std::clamp(metal * (1.f - 0.5f * rough), 0.f, 1.f));
      glm::vec3 e(0.f);
      for (int i = 0; i < 3 && i < static_cast<int>(gm.emissiveFactor.size()); ++i)
        e[i] = static_cast<float>(gm.emissiveFactor[static_cast<std::size_t>(i)]);
      float strength = 1.f;
      if (auto ext = gm.extensions.find("KHR_materials_emissive_strength");
          ext != gm.extensions.end() && ext->second.Has("emissiveStrength"))
        strength = static_cast<float>(ext->second.Get("emissiveStrength").GetNumberAsDouble());
      if (e.x + e.y + e.z > 0.f) {
        // A glowing surface: its colour is the emission, added unlit (a light).
        mat->SetColor("_EmissionColor", glm::vec4(e, 1.f));
        // The glow is at least 1: a strength of 0.5 is raised to 1, while 4 stays 4. A material
        // with black emission gets neither property.
        mat->SetFloat("_Glow", std::max(strength, 1.f));
      }
      // Other alpha modes, cut-out ones included, stay in the queue the material was created with.
      if (gm.alphaMode == "BLEND") mat->SetRenderQueue(Material::kQueueTransparent);
    }
    materials_[index] = mat;
    return mat;
  }

  const tinygltf::Model& m_;
  RenderAssets& assets_;
  std::string name_;
  std::map<int, std::pair<std::shared_ptr<Mesh>, std::vector<std::shared_ptr<Material>>>> meshes_;
  std::map<int, std::shared_ptr<Texture>> textures_;
  std::map<int, std::shared_ptr<Material>> materials_;
};

}  // namespace

// Parses the file and hands the result to a Reader. An exception from the parser becomes an
// ordinary error text, and its warnings are not passed on. Trailing line ends and spaces are
// trimmed so the caller can put the message into a line of its own.
std::shared_ptr<Model> GltfLoader::LoadGlb(const std::string& path, RenderAssets& assets,
                                           std::string& error) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model gltf;
  std::string err, warn;
  bool ok = false;
  try {
    ok = loader.LoadBinaryFromFile(&gltf, &err, &warn, path);
  } catch (const std::exception& e) {
    err = e.what();
  }
  if (!ok) {
    error = err.empty() ? "not a glTF binary" : err;
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return nullptr;
  }
  // The file name without its folders prefixes the names of meshes, materials and textures:
  // "props/tree.glb" gives "tree.glb/bark" for a material called bark.
  std::string stem = path;
  if (auto slash = stem.rfind('/'); slash != std::string::npos) stem = stem.substr(slash + 1);
  Reader reader(gltf, assets, stem);
  return reader.Read(path, error);
}

}  // namespace engine
