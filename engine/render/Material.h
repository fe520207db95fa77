#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader;
class Texture;

// A shader plus named properties ("_DiffuseColor", "_EmissionColor", "_MainTexture",
// "_ReflectionMap" ...). Materials are shared assets (std::shared_ptr); a renderer that
// needs its own colours takes a copy (MeshRenderer::material()). A property the material
// does not set reads as the shader's default. Texture offsets and scales live in the
// vector property "<texture>_ST" (scale x, y, offset x, y), as the shaders read them.
class Material {
 public:
  static constexpr int kQueueBackground = 1000;
  static constexpr int kQueueGeometry = 2000;
  static constexpr int kQueueTransparent = 3000;
  static constexpr int kQueueOverlay = 4000;

  enum class PropertyType { Color, Float, Vector, Texture };
  struct Property {
    int id = -1;
    PropertyType type = PropertyType::Float;
    glm::vec4 value{0.f};
    std::shared_ptr<Texture> texture;
  };

  explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
  ~Material();
  // A copy with the same shader, queue and properties; `name` gets " (Instance)".
  std::shared_ptr<Material> Clone() const;

  // The process-wide id of a property name (stable for the run; thread-safe).
  static int PropertyToID(std::string_view name);
  static const std::string& IDToProperty(int id);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader);
  // The shader's queue unless set; >= kQueueTransparent draws after opaque, back to front.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool transparent() const { return renderQueue() >= kQueueTransparent; }

  void SetColor(std::string_view name, const glm::vec4& color) {
    SetColor(PropertyToID(name), color);
  }
  void SetColor(int id, const glm::vec4& color);
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  void SetFloat(int id, float value);
  void SetVector(std::string_view name, const glm::vec4& v) { SetVector(PropertyToID(name), v); }
  void SetVector(int id, const glm::vec4& v);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    SetTexture(PropertyToID(name), std::move(t));
  }
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  void SetTextureOffset(std::string_view textureName, const glm::vec2& offset);
  void SetTextureScale(std::string_view textureName, const glm::vec2& scale);

  bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
  // Set on the material or declared by its shader.
  bool HasProperty(int id) const;
  // Values fall back to the shader's default, then to zero / white / null.
  glm::vec4 GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
  glm::vec4 GetColor(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  float GetFloat(int id) const;
  glm::vec4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
  glm::vec4 GetVector(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return GetTexture(PropertyToID(name));
  }
  std::shared_ptr<Texture> GetTexture(int id) const;
  glm::vec2 GetTextureOffset(std::string_view textureName) const;
  glm::vec2 GetTextureScale(std::string_view textureName) const;

  // Properties set on this material (not the shader's defaults).
  const std::vector<Property>& properties() const { return properties_; }
  const Property* Find(int id) const;
  // Changes on every set, to a value no other material ever had; the renderer re-sends
  // uniforms only when it moved.
  std::uint64_t version() const { return version_; }

 private:
  Property& Slot(int id, PropertyType type);
  std::string name_;
  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;
  std::vector<Property> properties_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
