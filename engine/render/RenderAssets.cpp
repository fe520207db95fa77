#include "engine/render/RenderAssets.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/JsonField.h"
#include "engine/core/Log.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

bool ReadFile(const std::string& path, std::string& out) {
  // Binary mode keeps the bytes as they are on disk, with no line-ending conversion on Windows. An
  // empty file still counts as read and gives an empty string.
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// Turns a syntax error into a message with its byte offset. The caller adds the path and checks
// that the document has the right shape.
bool ParseJsonFile(const std::string& path, nlohmann::json& out, std::string& error) {
  std::string text;
  if (!ReadFile(path, text)) {
    error = "cannot be read";
    return false;
  }
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    error = fmt::format("not valid JSON at byte {}: {}", e.byte, e.what());
    return false;
  }
  return true;
}

// Accepts 1 to 4 numbers and takes the rest from (0, 0, 0, 1), so [1, 0.5, 0] becomes (1, 0.5, 0,
// 1) and a colour without alpha is opaque. `count` tells the caller how many were given; on false
// `out` may be partly written.
bool ReadVec(const nlohmann::json& v, glm::vec4& out, std::size_t& count) {
  if (!v.is_array() || v.size() < 1 || v.size() > 4) return false;
  count = v.size();
  out = glm::vec4(0.f, 0.f, 0.f, 1.f);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[static_cast<int>(i)] = v[i].get<float>();
  }
  return true;
}

// A gradient cube map is made in memory: a few MB at most.
constexpr int kMaxCubeSize = 1024;

// `ok` is cleared on failure but not set on success, so one flag can gather the outcome of several
// calls and a later success cannot hide an earlier failure.
glm::vec3 Vec3(const nlohmann::json& v, glm::vec3 fallback, bool& ok) {
  if (!v.is_array() || v.size() != 3) {
    ok = false;
    return fallback;
  }
  for (const auto& x : v)
    if (!x.is_number()) {
      ok = false;
      return fallback;
    }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

RenderAssets::RenderAssets(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}
RenderAssets::~RenderAssets() = default;

// Returns the reason a name is refused, or an empty string when it may be joined to a path. Names
// with subfolders, such as "cars/red", pass.
std::string RenderAssets::CheckName(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name.front() == '/') return "absolute paths are not asset names";
  if (name.find('\\') != std::string_view::npos) return "backslashes are not allowed";
  if (name.find('\0') != std::string_view::npos) return "NUL is not allowed";
  std::size_t start = 0;
  // Compares whole segments between slashes: "a/../b" is refused at its second segment, while
  // "a..b" passes. After a trailing slash `start` equals size(), so the loop looks at one empty
  // segment and then steps past the end.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return "'..' would leave the folder";
    start = end + 1;
  }
  return {};
}

// Built-in shapes are made on first request and kept in a process-wide cache with its own mutex,
// so every RenderAssets object shares the same Mesh. An unknown name gives null and is not cached.
std::shared_ptr<Mesh> RenderAssets::Primitive(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
  std::lock_guard lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  MeshData data;
  if (name == "Cube")
    data = MeshData::Cube();
  else if (name == "Plane")
    data = MeshData::Plane();
  else if (name == "Quad")
    data = MeshData::Quad();
  else if (name == "Sphere")
    data = MeshData::Sphere();
  else if (name == "Cylinder")
    data = MeshData::Cylinder();
  else
    return nullptr;
  auto mesh = std::make_shared<Mesh>(std::move(data), std::string(name));
  cache.emplace(std::string(name), mesh);
  return mesh;
}

std::shared_ptr<Shader> RenderAssets::FindShader(std::string_view name) {
  std::lock_guard lock(mutex_);
  return FindShaderLocked(name);
}

std::shared_ptr<Shader> RenderAssets::FindShaderLocked(std::string_view name) {
  // A null entry counts as a hit, so a shader that failed before gives null again without another
  // read. The cache is asked before CheckName, so a name registered through AddShader need not be
  // a valid path.
  if (auto it = shaders_.find(name); it != shaders_.end()) return it->second;
  std::shared_ptr<Shader> shader;
  if (std::string why = CheckName(name); !why.empty()) {
    Log::Error("shader '{}': {}", name, why);
  } else {
    const std::string path = assetsDir_ + "/shaders/" + std::string(name) + ".shader";
    std::string text, error;
    if (!ReadFile(path, text)) {
      Log::Error("{}: no such shader", path);
    } else if (!(shader = Shader::Parse(path, text, error))) {
      Log::Error("{}", error);
    }
  }
  shaders_.emplace(std::string(name), shader);  // also remembers failures: one log line
  return shader;
}

std::shared_ptr<Texture> RenderAssets::LoadTexture(std::string_view name) {
  std::lock_guard lock(mutex_);
  return LoadTextureLocked(name);
}

std::shared_ptr<Texture> RenderAssets::LoadTextureLocked(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  std::shared_ptr<Texture> t;
  if (std::string why = CheckName(name); !why.empty())
    Log::Error("texture '{}': {}", name, why);
  else
    t = Texture::LoadPng(assetsDir_ + "/textures/" + std::string(name) + ".png");
  // Stored even when null, so a texture that failed to load is tried once.
  textures_.emplace(std::string(name), t);
  return t;
}

std::shared_ptr<Texture> RenderAssets::LoadCubeMap(std::string_view name) {
  std::lock_guard lock(mutex_);
  return LoadCubeMapLocked(name);
}

// Builds the cube from a JSON document that holds either a three-colour gradient or six texture
// names. An object under "gradient" wins when both are present.
std::shared_ptr<Texture> RenderAssets::LoadCubeMapLocked(std::string_view name) {
  if (auto it = cubes_.find(name); it != cubes_.end()) return it->second;
  std::shared_ptr<Texture> t;
  const std::string path = assetsDir_ + "/textures/" + std::string(name) + ".cube.json";
  auto fail = [&](std::string_view why) { Log::Error("{}: {}", path, why); };
  nlohmann::json doc;
  std::string error;
  if (std::string why = CheckName(name); !why.empty()) {
    Log::Error("cube map '{}': {}", name, why);
  } else if (!ParseJsonFile(path, doc, error)) {
    fail(error);
  } else if (auto g = doc.find("gradient"); g != doc.end() && g->is_object()) {
    bool ok = true;
    // A missing key reads as null, which Vec3 rejects, so a gradient that lacks one of its three
    // colours is refused as a whole.
    glm::vec3 top = Vec3(g->value("top", nlohmann::json()), glm::vec3(0.3f, 0.5f, 0.8f), ok);
    glm::vec3 hor = Vec3(g->value("horizon", nlohmann::json()), glm::vec3(0.7f, 0.8f, 0.9f), ok);
    glm::vec3 bot = Vec3(g->value("bottom", nlohmann::json()), glm::vec3(0.3f), ok);
    int size = 64;
    const auto sized = JsonField::Read(doc, "size", size);
    if (sized == JsonField::Result::WrongType || size < 1 || size > kMaxCubeSize)
      fail(fmt::format("size must be a whole number of pixels from 1 to {}", kMaxCubeSize));
    else if (!ok)
      fail("gradient needs \"top\", \"horizon\" and \"bottom\" as [r,g,b]");
    else
      t = Texture::GradientCube(size, top, hor, bot, std::string(name));
  } else if (auto f = doc.find("faces"); f != doc.end() && f->is_array() && f->size() == 6) {
    std::array<std::vector<std::uint8_t>, 6> faces;
    // -1 means no face has been accepted yet; the first one sets the edge length the other five
    // must match. After a 256 pixel first face, a 128 pixel third face stops the loop at index 2
    // and no cube is made.
    int size = -1;
    bool ok = true;
    for (int i = 0; i < 6 && ok; ++i) {
      const auto& face = (*f)[static_cast<std::size_t>(i)];
      // Faces go through the texture cache, so they stay in textures_ and are shared with
      // materials that use the same names.
      auto tex = face.is_string() ? LoadTextureLocked(face.get<std::string>()) : nullptr;
      if (!tex || tex->width() != tex->height() || (size >= 0 && tex->width() != size)) {
        fail(fmt::format("face {} must be a square texture of the same size as the others", i));
        ok = false;
        break;
      }
      size = tex->width();
      auto px = tex->pixels();
      // The pixels are copied because the cached texture keeps its own, while this array is moved
      // into the cube.
      faces[static_cast<std::size_t>(i)].assign(px.begin(), px.end());
    }
    if (ok) t = Texture::CreateCube(size, std::move(faces), std::string(name));
  } else {
    fail("needs \"gradient\" {top, horizon, bottom} or \"faces\" (six texture names)");
  }
  cubes_.emplace(std::string(name), t);
  return t;
}

// Meshes registered with AddMesh come before the built-in ones, so registering "Cube" overrides
// that shape for this object alone. mutex_ is released before Primitive takes its own lock.
std::shared_ptr<Mesh> RenderAssets::GetMesh(std::string_view name) {
  {
    std::lock_guard lock(mutex_);
    if (auto it = meshes_.find(name); it != meshes_.end()) return it->second;
  }
  return Primitive(name);
}

std::shared_ptr<Model> RenderAssets::LoadModel(std::string_view name, std::string* error) {
  std::lock_guard lock(mutex_);
  auto it = models_.find(name);
  if (it == models_.end()) {
    const std::string file = "models/" + std::string(name) + ".glb";
    ModelEntry entry;
    if (std::string why = CheckName(name); !why.empty()) {
      entry.error = fmt::format("model '{}': {}", name, why);
    } else if (!std::filesystem::exists(assetsDir_ + "/" + file)) {
      entry.error = file + ": no such model file";
    } else {
      std::string why2;
      entry.model = GltfLoader::LoadGlb(assetsDir_ + "/" + file, *this, why2);
      if (!entry.model) entry.error = file + ": " + why2;
    }
    if (!entry.model) {
      Log::Error("{} (a stand-in box is shown instead)", entry.error);
      entry.model = Model::StandIn(file, std::string(name), StandInMaterial());
    }
    it = models_.emplace(std::string(name), std::move(entry)).first;
  }
  if (error) *error = it->second.error;
  return it->second.model;
}

std::shared_ptr<Material> RenderAssets::StandInMaterial() {
  std::lock_guard lock(mutex_);
  // Made once and then shared, so a change to this material shows on all models that use it.
  // "Standard" is tried only when "Unlit" cannot be had.
  if (!standIn_) {
    auto shader = FindShaderLocked("Unlit");
    if (!shader) shader = FindShaderLocked("Standard");
    standIn_ = std::make_shared<Material>(shader, "Stand-in");
    standIn_->SetColor("_DiffuseColor", glm::vec4(1.f, 0.f, 1.f, 1.f));
  }
  return standIn_;
}

std::shared_ptr<Material> RenderAssets::LoadMaterial(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (auto it = materials_.find(name); it != materials_.end()) return it->second;
  std::shared_ptr<Material> m;
  const std::string path = assetsDir_ + "/materials/" + std::string(name) + ".json";
  nlohmann::json doc;
  std::string error;
  if (std::string why = CheckName(name); !why.empty()) {
    Log::Error("material '{}': {}", name, why);
  } else if (!ParseJsonFile(path, doc, error)) {
    Log::Error("{}: {}", path, error);
  } else if (!(m = MaterialFromJsonLocked(doc, std::string(name), error))) {
    Log::Error("{}: {}", path, error);
  }
  materials_.emplace(std::string(name), m);
  return m;
}

std::shared_ptr<Material> RenderAssets::MaterialFromJson(const nlohmann::json& def,
                                                         std::string name, std::string& error) {
  std::lock_guard lock(mutex_);
  return MaterialFromJsonLocked(def, std::move(name), error);
}

// Checks while it builds: the first problem fills `error` and returns null, so a half-filled
// material does not reach the caller. On success `error` is left untouched. The shader has to be
// found first, because its declared properties decide how each JSON value is read.
std::shared_ptr<Material> RenderAssets::MaterialFromJsonLocked(const nlohmann::json& def,
                                                               std::string name,
                                                               std::string& error) {
  if (!def.is_object()) {
    error = "a material is a JSON object";
    return nullptr;
  }
  std::string shaderName = "Standard";
  if (auto s = def.find("shader"); s != def.end()) {
    if (!s->is_string()) {
      error = "\"shader\" must be a name";
      return nullptr;
    }
    shaderName = s->get<std::string>();
  }
  auto shader = FindShaderLocked(shaderName);
  if (!shader) {
    error = fmt::format("shader '{}' is missing or broken", shaderName);
    return nullptr;
  }
  auto m = std::make_shared<Material>(shader, std::move(name));
  if (auto q = def.find("queue"); q != def.end()) {
    // A whole number is used as the queue directly. A value such as 2.5 is not an integer and ends
    // in the error below, as does an unknown word.
    if (q->is_number_integer())
      m->SetRenderQueue(q->get<int>());
    else if (*q == "Opaque" || *q == "Geometry")
      m->SetRenderQueue(Material::kQueueGeometry);
    else if (*q == "Transparent")
      m->SetRenderQueue(Material::kQueueTransparent);
    else {
      error = fmt::format("queue {} is not Opaque, Transparent or a number", q->dump());
      return nullptr;
    }
  }
  auto props = def.find("properties");
  if (props == def.end()) return m;
  if (!props->is_object()) {
    error = "\"properties\" must be an object";
    return nullptr;
  }
  for (auto it = props->begin(); it != props->end(); ++it) {
    const std::string& key = it.key();
    const int id = Material::PropertyToID(key);
    const Shader::Property* sp = shader->FindProperty(id);
    // A key the shader does not declare fails the whole material, so a misspelt property is
    // reported instead of being ignored.
    if (!sp) {
      error = fmt::format("shader '{}' has no property '{}'", shaderName, key);
      return nullptr;
    }
    const auto& v = it.value();
    using T = Shader::Property::Type;
    if (sp->type == T::Tex2D || sp->type == T::Cube) {
      if (!v.is_string()) {
        error = fmt::format("{}: a texture name is expected", key);
        return nullptr;
      }
      auto tex = sp->type == T::Cube ? LoadCubeMapLocked(v.get<std::string>())
                                     : LoadTextureLocked(v.get<std::string>());
      if (!tex) {
        error = fmt::format("{}: no {} '{}'", key, sp->type == T::Cube ? "cube map" : "texture",
                            v.get<std::string>());
        return nullptr;
      }
      m->SetTexture(id, std::move(tex));
    } else if (sp->type == T::Float) {
      if (!v.is_number()) {
        error = fmt::format("{}: a number is expected", key);
        return nullptr;
      }
      m->SetFloat(id, v.get<float>());
    } else {
      glm::vec4 value;
      std::size_t count = 0;
      // ReadVec also accepts 1 or 2 numbers, hence the extra test on `count`. With 3 numbers the
      // fourth component is 1, for vectors as well as colours.
      if (!ReadVec(v, value, count) || count < 3) {
        error = fmt::format("{}: 3 or 4 numbers are expected", key);
        return nullptr;
      }
      if (sp->type == T::Color)
        m->SetColor(id, value);
      else
        m->SetVector(id, value);
    }
  }
  return m;
}

// Replaces what is stored under the name, a remembered failure included. Holders of the old shader
// keep it alive, and materials already cached are not rebuilt.
void RenderAssets::AddShader(std::string name, std::shared_ptr<Shader> shader) {
  std::lock_guard lock(mutex_);
  shaders_[std::move(name)] = std::move(shader);
}
void RenderAssets::AddMaterial(std::string name, std::shared_ptr<Material> material) {
  std::lock_guard lock(mutex_);
  materials_[std::move(name)] = std::move(material);
}
void RenderAssets::AddTexture(std::string name, std::shared_ptr<Texture> texture) {
  std::lock_guard lock(mutex_);
  textures_[std::move(name)] = std::move(texture);
}
void RenderAssets::AddMesh(std::string name, std::shared_ptr<Mesh> mesh) {
  std::lock_guard lock(mutex_);
  meshes_[std::move(name)] = std::move(mesh);
}
// The empty error marks the entry as loaded, so LoadModel returns this model without looking for a
// .glb file.
void RenderAssets::AddModel(std::string name, std::shared_ptr<Model> model) {
  std::lock_guard lock(mutex_);
  models_[std::move(name)] = ModelEntry{std::move(model), {}};
}

}  // namespace engine
