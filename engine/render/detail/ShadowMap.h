#pragma once

// Renderer internals: the directional light's shadow map.

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/MeshData.h"
#include "engine/render/detail/Gl.h"

namespace engine {

class Mesh;

// One depth texture seen from the light, an orthographic box fitted around the part of the
// view within `distance` metres of the camera and moved in whole texels, so shadow edges
// stay still while the camera turns or drives. Sampled with depth comparison (hardware
// filtered) by shaders that declare u_shadowMap.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Makes (or remakes) the texture at `size` texels for the current context; false when the
  // driver refused.
  bool Ensure(int size);
  void Fit(const glm::vec3& cameraPos, const glm::vec3& cameraForward, const glm::vec3& lightDir,
           float distance);
  bool Visible(const Bounds& worldBounds) const;

  // Depth-only drawing into the map between Begin and End.
  void Begin();
  void Draw(const Mesh& mesh, const MeshData::SubMesh& range, const glm::mat4& model);
  void End();

  GLuint texture() const { return texture_; }
  int size() const { return size_; }
  // World to shadow-texture coordinates (0..1 on every axis inside the box).
  const glm::mat4& textureMatrix() const { return textureMatrix_; }
  // World size of one texel, for the receivers' normal offset.
  float texelWorld() const { return texelWorld_; }
  // A few centimetres in the map's depth units, against self-shadowing.
  float depthBias() const { return depthBias_; }

 private:
  void Release();
  GLuint texture_ = 0, framebuffer_ = 0, program_ = 0;
  GLint modelLoc_ = -1, viewProjLoc_ = -1;
  int size_ = 0;
  std::uint32_t generation_ = 0;
  glm::mat4 viewProj_{1.f};
  glm::mat4 textureMatrix_{1.f};
  glm::vec4 planes_[6];
  float texelWorld_ = 0.1f;
  float depthBias_ = 0.0002f;
};

}  // namespace engine
