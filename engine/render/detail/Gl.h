#pragma once

// Renderer internals shared by the render module's .cpp files. Never included outside
// engine/render.

#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

struct Mesh::Gpu {
  ~Gpu();
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  std::size_t vboBytes = 0;
  std::size_t iboBytes = 0;
  std::uint64_t uploaded = 0;    // the mesh version in the buffers
  std::uint32_t generation = 0;  // the context the names belong to
};

struct Texture::Gpu {
  ~Gpu();
  GLuint name = 0;
  bool owned = true;
  std::uint64_t uploaded = 0;
  std::uint32_t generation = 0;
};

struct Shader::Gpu {
  struct Uniform {
    GLint location = -1;
    GLenum type = 0;
    int property = -1;  // material property id, or -1
    int unit = -1;      // texture unit of a sampler
  };
  struct Program {
    GLuint program = 0;
    GLint model = -1, viewProj = -1, normalMatrix = -1, cameraPos = -1, lightDir = -1,
          lightColor = -1, ambientSky = -1, ambientGround = -1, fogColor = -1, fogRange = -1,
          invViewProj = -1, screenSize = -1, time = -1;
    // Shadows (ShadowMap) and the scene's depth for soft particles.
    GLint shadowMatrix = -1, shadowParams = -1, depthParams = -1;
    // A part batch's arrays (StandardParts).
    GLint parts = -1, partDiffuse = -1, partEmission = -1, partParams = -1;
    std::vector<Uniform> properties;
    std::uint64_t frameStamp = 0;  // per-view uniforms were set for this stamp
    const Material* lastMaterial = nullptr;
    std::uint64_t lastMaterialVersion = 0;
  };
  ~Gpu();
  std::vector<Program> programs;  // one per pass
  std::uint32_t generation = 0;
};

namespace gl {

// Texture units the renderer keeps for its own textures, above any material's.
constexpr int kDepthUnit = 6;
constexpr int kShadowUnit = 7;

// True once a context exists in this process (GL objects may then be made).
bool DeviceActive();
// Called when a context is made current (true) and before it is destroyed (false). GL names
// made under an earlier context are forgotten, not deleted.
void SetDeviceActive(bool active);
// Changes with every new context.
std::uint32_t Generation();
// GL objects whose owners died (on any thread) are deleted here, on the main thread.
void QueueDeleteBuffer(GLuint name);
void QueueDeleteVertexArray(GLuint name);
void QueueDeleteTexture(GLuint name);
void QueueDeleteProgram(GLuint name);
void FlushDeletes();

// The first lines of an internal shader for the current dialect (desktop or ES).
const char* VersionHead();
// Compiles a vertex and a fragment stage and links them into a new program. The caller checks
// GL_LINK_STATUS; a stage that does not compile shows up as a failed link.
GLuint LinkProgram(const std::string& vs, const std::string& fs);

// Enables float attribute `index` of the bound VAO: `components` floats at `offset` bytes
// into each `stride`-byte vertex of the bound array buffer.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset);

// Uploads when the CPU data changed since the last upload.
void EnsureUploaded(const Mesh& mesh);
GLuint EnsureUploaded(const Texture& texture);

// Sets every material uniform of a program: the material's value, else the shader's
// default. Binds textures to their units. Skipped when the same material (same version)
// was the last one set on this program.
void ApplyMaterial(const Shader& shader, Shader::Gpu::Program& program, const Material& material);
void ApplyPassState(const Shader::Pass& pass, bool transparent);

// An empty VAO for full-target triangles drawn from gl_VertexID.
GLuint EmptyVertexArray();

}  // namespace gl
}  // namespace engine
