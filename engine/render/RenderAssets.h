#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class Material;
class Mesh;
class Model;
class Shader;
class Texture;

// Render assets by name, loaded once and kept for the run (thread-safe, so scene
// preparers may use it on their worker thread):
//   shaders    assets/shaders/<name>.shader   ("Standard", "Unlit", "Hidden/RadialBlur" ...)
//   materials  assets/materials/<name>.json   {"shader", "queue", "properties": {...}}
//   textures   assets/textures/<name>.png
//   cube maps  assets/textures/<name>.cube.json  {"gradient": {"top","horizon","bottom"},
//              "size"} or {"faces": [six texture names +X -X +Y -Y +Z -Z]}
//   meshes     the primitives "Cube", "Plane", "Quad", "Sphere", "Cylinder"
//   models     assets/models/<name>.glb (glTF 2.0 binary, GltfLoader)
// Code adds generated assets under a name (track and car meshes, their materials). A name
// with "..", a backslash or a leading "/" is refused. A missing or broken asset gives null
// and one log line naming the file and what is wrong.
class RenderAssets {
 public:
  explicit RenderAssets(std::string assetsDir);
  ~RenderAssets();

  const std::string& assetsDir() const { return assetsDir_; }

  std::shared_ptr<Shader> FindShader(std::string_view name);
  std::shared_ptr<Material> LoadMaterial(std::string_view name);
  std::shared_ptr<Texture> LoadTexture(std::string_view name);
  std::shared_ptr<Texture> LoadCubeMap(std::string_view name);
  std::shared_ptr<Mesh> GetMesh(std::string_view name);
  // Never null: a missing or broken file gives a stand-in (Model::standIn) and `error` (if
  // given) says "models/<name>.glb: what is wrong", on every call; logged once.
  std::shared_ptr<Model> LoadModel(std::string_view name, std::string* error = nullptr);
  // The flat magenta material of stand-ins.
  std::shared_ptr<Material> StandInMaterial();

  // A material from a definition (a material file's contents or an inline template
  // object). On failure null and `error` says what is wrong (the caller adds the place).
  std::shared_ptr<Material> MaterialFromJson(const nlohmann::json& definition, std::string name,
                                             std::string& error);

  void AddShader(std::string name, std::shared_ptr<Shader> shader);
  void AddMaterial(std::string name, std::shared_ptr<Material> material);
  void AddTexture(std::string name, std::shared_ptr<Texture> texture);
  void AddMesh(std::string name, std::shared_ptr<Mesh> mesh);
  void AddModel(std::string name, std::shared_ptr<Model> model);

  // A primitive mesh by name, shared for the run, without any RenderAssets (null if unknown).
  static std::shared_ptr<Mesh> Primitive(std::string_view name);

  // Empty when `name` may be used as a relative asset path, else why not.
  static std::string CheckName(std::string_view name);

 private:
  std::shared_ptr<Shader> FindShaderLocked(std::string_view name);
  std::shared_ptr<Texture> LoadTextureLocked(std::string_view name);
  std::shared_ptr<Texture> LoadCubeMapLocked(std::string_view name);
  std::shared_ptr<Material> MaterialFromJsonLocked(const nlohmann::json& definition,
                                                   std::string name, std::string& error);

  std::string assetsDir_;
  std::recursive_mutex mutex_;
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> cubes_;
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
  struct ModelEntry {
    std::shared_ptr<Model> model;
    std::string error;
  };
  std::map<std::string, ModelEntry, std::less<>> models_;
  std::shared_ptr<Material> standIn_;
};

}  // namespace engine
