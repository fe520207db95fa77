/*
 * Stores a material's own property values in a short list searched by integer id, and maps names
 * to ids through one process-wide table behind a shared mutex. Setters go through Slot, which
 * finds or adds the entry and moves the version; value getters look in that list first, then at
 * the shader's defaults. Texture offset and scale share one vector property, so setting either
 * reads the vector, changes two components and writes it back.
 */
#include "engine/render/Material.h"

#include <atomic>
#include <cassert>
#include <map>
#include <mutex>
#include <shared_mutex>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Versions come from one counter, so (material address, version) never repeats even when a
// new material takes a dead one's address: the renderer's "same material" check relies on it.
std::atomic<std::uint64_t> gVersion{0};
// Relaxed order is enough because only the number's uniqueness matters; no other data is published
// through it. The first call returns 1.
std::uint64_t NextVersion() {
  return gVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}

struct PropertyNames {
  std::shared_mutex mutex;
  // Ids are dense: a name's id is its position in `names`. Map nodes do not move and no entry is
  // erased, so `names` can point straight at the keys. std::less<> allows lookup by string_view
  // without building a string.
  std::map<std::string, int, std::less<>> ids;
  std::vector<const std::string*> names;
  std::vector<int> stIds;  // "<name>_ST" id per id, -1 until asked
};
PropertyNames& Names() {
  static PropertyNames* n = new PropertyNames;  // used by static shaders at exit too
  return *n;
}

Material::PropertyType FromShaderType(Shader::Property::Type t) {
  switch (t) {
    case Shader::Property::Type::Color:
      return Material::PropertyType::Color;
    case Shader::Property::Type::Float:
      return Material::PropertyType::Float;
    case Shader::Property::Type::Vector:
      return Material::PropertyType::Vector;
    // Any other shader type counts as a texture, which makes GetVector ignore its default value.
    default:
      return Material::PropertyType::Texture;
  }
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
  auto& n = Names();
  {
    std::shared_lock lock(n.mutex);
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
  }
  // Another thread may add the name between the two locks. emplace then keeps the existing entry
  // and its id, and `inserted` stops a second push into `names`.
  std::unique_lock lock(n.mutex);
  auto [it, inserted] = n.ids.emplace(std::string(name), static_cast<int>(n.names.size()));
  if (inserted) n.names.push_back(&it->first);
  return it->second;
}

// The id of "<texture>_ST" without building the string after the first time (UV animation
// sets offsets every frame).
static int StId(std::string_view textureName) {
  const int id = Material::PropertyToID(textureName);
  auto& n = Names();
  {
    std::shared_lock lock(n.mutex);
    if (static_cast<std::size_t>(id) < n.stIds.size() && n.stIds[static_cast<std::size_t>(id)] >= 0)
      return n.stIds[static_cast<std::size_t>(id)];
  }
  // No lock may be held here, since PropertyToID takes the same non-recursive mutex. Two threads
  // can both reach this point, but they store the same id.
  const int st = Material::PropertyToID(std::string(textureName) + "_ST");
  std::unique_lock lock(n.mutex);
  if (n.stIds.size() <= static_cast<std::size_t>(id))
    n.stIds.resize(static_cast<std::size_t>(id) + 1, -1);
  n.stIds[static_cast<std::size_t>(id)] = st;
  return st;
}

const std::string& Material::IDToProperty(int id) {
  static const std::string none;
  auto& n = Names();
  std::shared_lock lock(n.mutex);
  if (id < 0 || static_cast<std::size_t>(id) >= n.names.size()) return none;
  return *n.names[static_cast<std::size_t>(id)];
}

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : name_(std::move(name)), shader_(std::move(shader)), version_(NextVersion()) {
  properties_.reserve(8);
}

Material::~Material() = default;

std::shared_ptr<Material> Material::Clone() const {
  // The constructor gives the copy its own version. Textures are shared with the original, because
  // the copied properties hold shared pointers.
  auto m = std::make_shared<Material>(shader_, name_ + " (Instance)");
  m->renderQueue_ = renderQueue_;
  m->properties_ = properties_;
  return m;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
  shader_ = std::move(shader);
  version_ = NextVersion();
}

int Material::renderQueue() const {
  // Any negative value means "not set", so SetRenderQueue(-1) goes back to the shader's queue.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->renderQueue() : kQueueGeometry;
}

// The version moves on every call, even if the caller then writes an equal value. The returned
// reference holds only until the next new property, which may reallocate the list.
Material::Property& Material::Slot(int id, PropertyType type) {
  assert(id >= 0);
  version_ = NextVersion();
  for (auto& p : properties_)
    if (p.id == id) {
      p.type = type;
      return p;
    }
  properties_.push_back(Property{id, type, glm::vec4(0.f), nullptr});
  return properties_.back();
}

void Material::SetColor(int id, const glm::vec4& c) {
  Slot(id, PropertyType::Color).value = c;
}
void Material::SetFloat(int id, float v) {
  Slot(id, PropertyType::Float).value = glm::vec4(v, 0, 0, 0);
}
void Material::SetVector(int id, const glm::vec4& v) {
  Slot(id, PropertyType::Vector).value = v;
}
void Material::SetTexture(int id, std::shared_ptr<Texture> t) {
  Slot(id, PropertyType::Texture).texture = std::move(t);
}

void Material::SetTextureOffset(std::string_view textureName, const glm::vec2& offset) {
  const int id = StId(textureName);
  glm::vec4 st = GetVector(id);
  // With no value from the material or the shader, GetVector gives zeros, which would leave a
  // scale of 0. Starting from scale 1 and offset 0, an offset of (0.5, 0) is stored as (1, 1, 0.5,
  // 0).
  if (!Find(id) && !(shader_ && shader_->FindProperty(id))) st = {1, 1, 0, 0};
  st.z = offset.x;
  st.w = offset.y;
  SetVector(id, st);
}

void Material::SetTextureScale(std::string_view textureName, const glm::vec2& scale) {
  const int id = StId(textureName);
  glm::vec4 st = GetVector(id);
  if (!Find(id) && !(shader_ && shader_->FindProperty(id))) st = {1, 1, 0, 0};
  st.x = scale.x;
  st.y = scale.y;
  SetVector(id, st);
}

const Material::Property* Material::Find(int id) const {
  for (const auto& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

bool Material::HasProperty(int id) const {
  return Find(id) || (shader_ && shader_->FindProperty(id));
}

glm::vec4 Material::GetVector(int id) const {
  if (const Property* p = Find(id)) return p->value;
  if (shader_)
    if (const Shader::Property* sp = shader_->FindProperty(id))
      if (FromShaderType(sp->type) != PropertyType::Texture) return sp->value;
  return glm::vec4(0.f);
}

glm::vec4 Material::GetColor(int id) const {
  // Must be tested before GetVector, whose own fallback is zero rather than white.
  if (!HasProperty(id)) return glm::vec4(1.f);
  return GetVector(id);
}

float Material::GetFloat(int id) const {
  return GetVector(id).x;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
  // Null also covers a texture the shader declares but the material does not set.
  if (const Property* p = Find(id)) return p->texture;
  return nullptr;
}

glm::vec2 Material::GetTextureOffset(std::string_view textureName) const {
  const int id = StId(textureName);
  if (!HasProperty(id)) return glm::vec2(0.f);
  glm::vec4 st = GetVector(id);
  return {st.z, st.w};
}

glm::vec2 Material::GetTextureScale(std::string_view textureName) const {
  const int id = StId(textureName);
  if (!HasProperty(id)) return glm::vec2(1.f);
  glm::vec4 st = GetVector(id);
  return {st.x, st.y};
}

}  // namespace engine
