/*
 * Renders scene depth from the light into a square texture and computes the matrix that maps world
 * positions into it. Ensure makes the texture, framebuffer and depth program, and Fit relies on
 * the size it stored to place a box around the near view and derive the culling planes. Visible
 * tests bounds against those planes; Begin, a Draw for each mesh range and End then fill the map.
 * The GL objects are tied to the context generation, and names of an earlier one are forgotten.
 */
#include "engine/render/detail/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

ShadowMap::~ShadowMap() {
  Release();
}

void ShadowMap::Release() {
  if (generation_ == gl::Generation()) {
    gl::QueueDeleteTexture(texture_);
    gl::QueueDeleteProgram(program_);
    if (framebuffer_ && gl::DeviceActive()) glDeleteFramebuffers(1, &framebuffer_);
  }
  texture_ = framebuffer_ = program_ = 0;
  size_ = 0;
}

bool ShadowMap::Ensure(int size) {
  if (generation_ != gl::Generation()) {
    texture_ = framebuffer_ = program_ = 0;  // names of an earlier context: forgotten
    size_ = 0;
    generation_ = gl::Generation();
  }
  // After a failed link the texture and size remain while program_ is 0, so later calls at the
  // same size return false without compiling again.
  if (texture_ && size_ == size) return program_ != 0;
  if (texture_) {
    gl::QueueDeleteTexture(texture_);
    texture_ = 0;
  }
  size_ = size;
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, and GL 3.3 reports the framebuffer incomplete unless the draw
  // and read buffers are off.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("shadows: the {0}x{0} shadow map is incomplete (0x{1:x}); drawing without", size,
               status);
    return false;
  }
  if (!program_) {
    const std::string head = gl::VersionHead();
    const std::string vs = head +
                           "layout(location = 0) in vec3 a_position;\n"
                           "uniform mat4 u_model;\nuniform mat4 u_viewProj;\n"
                           "void main() { gl_Position = u_viewProj * (u_model * "
                           "vec4(a_position, 1.0)); }\n";
    const std::string fs = head + "out vec4 o_color;\nvoid main() { o_color = vec4(1.0); }\n";
    program_ = gl::LinkProgram(vs, fs);
    GLint ok = 0;
    if (program_) glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      Log::Error("shadows: the depth program does not link; drawing without");
      gl::QueueDeleteProgram(program_);
      program_ = 0;
      return false;
    }
    modelLoc_ = glGetUniformLocation(program_, "u_model");
    viewProjLoc_ = glGetUniformLocation(program_, "u_viewProj");
  }
  return true;
}

void ShadowMap::Fit(const glm::vec3& cameraPos, const glm::vec3& cameraForward,
                    const glm::vec3& lightDir, float distance) {
  // A sphere around the near part of the view: its radius keeps the box the same size in
  // every direction the camera looks, so only whole-texel moves remain.
  const glm::vec3 flatFwd = glm::length(glm::vec2(cameraForward.x, cameraForward.z)) > 1e-3f
                                ? glm::normalize(glm::vec3(cameraForward.x, 0.f, cameraForward.z))
                                : glm::vec3(0.f, 0.f, 1.f);
  // The sphere reaches from a tenth of the distance behind the camera to the full distance ahead:
  // for 100, centre 45 and radius 55 span -10 to 100.
  const float radius = distance * 0.55f;
  const glm::vec3 centre = cameraPos + flatFwd * (distance * 0.45f);
  // The view matrix degenerates when up is parallel to the light, so a nearly vertical light uses
  // Z.
  const glm::vec3 up =
      std::abs(lightDir.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
  const float depth = std::max(300.f, radius * 4.f);
  // The eye sits half the depth back towards the light: with depth 300 the centre is 150 from both
  // near and far, leaving room for casters outside the sphere.
  const glm::mat4 view = glm::lookAtLH(centre - lightDir * (depth * 0.5f), centre, up);
  glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.f, depth);
  // Snap the box's origin to whole texels.
  glm::vec4 origin = proj * view * glm::vec4(0.f, 0.f, 0.f, 1.f);
  const float half = static_cast<float>(std::max(size_, 1)) * 0.5f;
  const glm::vec2 texel = glm::vec2(origin) * half;
  const glm::vec2 snapped = glm::round(texel);
  // The projection is orthographic, so adding to its translation shifts everything evenly. With
  // size 2048, an origin at texel 307.7 rounds to 308 and the box moves 0.3 / 1024 in clip space.
  // Without this, shadow edges shimmer as the camera moves.
  proj[3][0] += (snapped.x - texel.x) / half;
  proj[3][1] += (snapped.y - texel.y) / half;
  viewProj_ = proj * view;
  texelWorld_ = radius * 2.f / static_cast<float>(std::max(size_, 1));
  depthBias_ = 0.04f / depth;
  const glm::mat4 bias(0.5f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.f, 0.5f, 0.5f,
                       0.5f, 1.f);
  textureMatrix_ = bias * viewProj_;
  const glm::mat4& m = viewProj_;
  // glm stores columns first, so these gather rows. Each plane is positive inside, for example w +
  // x >= 0 for the first. They are not normalised, which suffices because Visible tests only
  // signs.
  const glm::vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
  const glm::vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
  const glm::vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
  const glm::vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
  planes_[0] = r3 + r0;
  planes_[1] = r3 - r0;
  planes_[2] = r3 + r1;
  planes_[3] = r3 - r1;
  planes_[4] = r3 + r2;
  planes_[5] = r3 - r2;
}

bool ShadowMap::Visible(const Bounds& b) const {
  if (b.empty()) return false;
  for (const glm::vec4& p : planes_) {
    const glm::vec3 n(p);
    // Adds the box's reach along the normal to its centre's value; a negative sum means even the
    // innermost corner is outside this plane.
    if (glm::dot(n, b.center) + p.w + glm::dot(glm::abs(n), b.extents) < 0.f) return false;
  }
  return true;
}

void ShadowMap::Begin() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask and the scissor test, so both are set before it.
  glDepthMask(GL_TRUE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Both faces cast (open meshes, thin panels); the offset keeps lit faces out of their own
  // shadow.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.f);
  glUseProgram(program_);
  glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, &viewProj_[0][0]);
}

void ShadowMap::Draw(const Mesh& mesh, const MeshData::SubMesh& range, const glm::mat4& model) {
  gl::EnsureUploaded(mesh);
  glBindVertexArray(mesh.gpu().vao);
  glUniformMatrix4fv(modelLoc_, 1, GL_FALSE, &model[0][0]);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.indexStart) *
                                         sizeof(std::uint32_t)));
}

// Only part of Begin's state is undone: viewport, blending, culling and depth state stay as Begin
// left them, for the next pass to set.
void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
