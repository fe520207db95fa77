/*
 * Moves meshes, textures and material values from CPU memory into GL objects, and deletes those
 * objects once their owners are gone. Each context start raises a generation number; an upload
 * that finds another number in its cached record drops the old names and builds afresh, and
 * otherwise uploads only when the asset's version differs. Destructors may run on any thread, so
 * they put names in a locked queue, which FlushDeletes empties with the context current. Material
 * and pass setup write the uniforms, bindings and fixed-function state for the draw that follows.
 */
#include "engine/render/detail/Gl.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace gl {
namespace {

std::atomic<bool> gActive{false};
// Starts at 0 and becomes 1 with the first context, so a fresh record holding generation 0 then
// counts as stale and gets its names made.
std::atomic<std::uint32_t> gGeneration{0};
GLuint gEmptyVao = 0;

struct DeleteQueue {
  std::mutex mutex;
  std::vector<GLuint> buffers, arrays, textures, programs;
};
DeleteQueue& Queue() {
  static DeleteQueue* q = new DeleteQueue;  // outlives every asset, even static ones
  return *q;
}
// The member pointer picks which of the four lists receives the name. Name 0 means nothing was
// ever created, and without an active context there is nothing to delete from, so both are
// dropped.
void Push(std::vector<GLuint> DeleteQueue::*list, GLuint name) {
  if (name == 0 || !gActive.load()) return;
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  (q.*list).push_back(name);
}

struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
};

}  // namespace

bool DeviceActive() {
  return gActive.load();
}
// Each call with true counts as a new context, even if the old one is still current, and makes the
// cached names stale. The false branch empties the queue without GL calls.
void SetDeviceActive(bool active) {
  if (active) {
    gGeneration.fetch_add(1);
  } else {
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    q.buffers.clear();
    q.arrays.clear();
    q.textures.clear();
    q.programs.clear();
  }
  gEmptyVao = 0;
  gActive.store(active);
}
std::uint32_t Generation() {
  return gGeneration.load();
}
void QueueDeleteBuffer(GLuint n) {
  Push(&DeleteQueue::buffers, n);
}
void QueueDeleteVertexArray(GLuint n) {
  Push(&DeleteQueue::arrays, n);
}
void QueueDeleteTexture(GLuint n) {
  Push(&DeleteQueue::textures, n);
}
void QueueDeleteProgram(GLuint n) {
  Push(&DeleteQueue::programs, n);
}

// Needs the context current. The lock is held through the GL calls, so a destructor on another
// thread waits until the lists are empty again.
void FlushDeletes() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  if (!q.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(q.buffers.size()), q.buffers.data());
  if (!q.arrays.empty())
    glDeleteVertexArrays(static_cast<GLsizei>(q.arrays.size()), q.arrays.data());
  if (!q.textures.empty())
    glDeleteTextures(static_cast<GLsizei>(q.textures.size()), q.textures.data());
  for (GLuint p : q.programs) glDeleteProgram(p);
  q.buffers.clear();
  q.arrays.clear();
  q.textures.clear();
  q.programs.clear();
}

// Needs a current context. The #version line has to come first in a shader, so callers append
// their source to this text; ES fragment shaders have no default float precision.
const char* VersionHead() {
  return epoxy_is_desktop_gl() ? "#version 330 core\n"
                               : "#version 300 es\nprecision highp float;\n";
}

GLuint LinkProgram(const std::string& vs, const std::string& fs) {
  auto compile = [](GLenum type, const std::string& src) {
    GLuint s = glCreateShader(type);
    const char* t = src.c_str();
    glShaderSource(s, 1, &t, nullptr);
    glCompileShader(s);
    return s;
  };
  GLuint v = compile(GL_VERTEX_SHADER, vs), f = compile(GL_FRAGMENT_SHADER, fs);
  GLuint program = glCreateProgram();
  glAttachShader(program, v);
  glAttachShader(program, f);
  glLinkProgram(program);
  glDeleteShader(v);
  glDeleteShader(f);
  return program;
}

void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offset));
}

void EnsureUploaded(const Mesh& mesh) {
  Mesh::Gpu& g = mesh.gpu();
  // A name from an earlier context could equal that of an unrelated object in this one, so the
  // record is zeroed rather than reused or deleted.
  if (g.generation != Generation()) {
    g.vao = g.vbo = g.ibo = 0;
    g.vboBytes = g.iboBytes = 0;
    g.uploaded = 0;
    g.generation = Generation();
  }
  if (g.uploaded == mesh.version() && g.vao) return;
  const MeshData& d = mesh.data();
  // Static meshes upload once and give their staging memory back; dynamic ones keep theirs,
  // so re-uploading them every frame allocates nothing.
  thread_local std::vector<Vertex> staticStaging, dynamicStaging;
  std::vector<Vertex>& staging = mesh.dynamic() ? dynamicStaging : staticStaging;
  staging.resize(d.positions.size());
  // An optional stream counts only if it has one entry per position; otherwise each vertex gets
  // the default: normal up, uv zero, colour white.
  const bool hasN = d.normals.size() == d.positions.size();
  const bool hasU = d.uvs.size() == d.positions.size();
  const bool hasC = d.colors.size() == d.positions.size();
  for (std::size_t i = 0; i < d.positions.size(); ++i) {
    Vertex& v = staging[i];
    std::memcpy(v.position, &d.positions[i], sizeof v.position);
    glm::vec3 n = hasN ? d.normals[i] : glm::vec3(0, 1, 0);
    std::memcpy(v.normal, &n, sizeof v.normal);
    glm::vec2 uv = hasU ? d.uvs[i] : glm::vec2(0.f);
    std::memcpy(v.uv, &uv, sizeof v.uv);
    glm::vec4 c = hasC ? d.colors[i] : glm::vec4(1.f);
    std::memcpy(v.color, &c, sizeof v.color);
  }
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    const GLsizei stride = sizeof(Vertex);
    FloatAttribute(0, 3, stride, offsetof(Vertex, position));
    FloatAttribute(1, 3, stride, offsetof(Vertex, normal));
    FloatAttribute(2, 2, stride, offsetof(Vertex, uv));
    FloatAttribute(3, 4, stride, offsetof(Vertex, color));
  } else {
    // The index buffer binding is part of the VAO and returns with it; the array buffer binding is
    // not and must be set again.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  }
  const std::size_t vbytes = staging.size() * sizeof(Vertex);
  const std::size_t ibytes = d.indices.size() * sizeof(std::uint32_t);
  const GLenum usage = mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  // Dynamic buffers only ever grow. After 100 vertices (4800 bytes), 60 vertices overwrite the
  // first 2880 bytes in place, while 120 need 5760 and allocate anew. Static meshes always
  // reallocate to the exact size.
  if (vbytes > g.vboBytes || !mesh.dynamic()) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), staging.data(), usage);
    g.vboBytes = vbytes;
  } else if (vbytes) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), staging.data());
  }
  if (ibytes > g.iboBytes || !mesh.dynamic()) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), d.indices.data(), usage);
    g.iboBytes = ibytes;
  } else if (ibytes) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), d.indices.data());
  }
  glBindVertexArray(0);
  if (!mesh.dynamic()) {
    staging.clear();
    staging.shrink_to_fit();
  }
  g.uploaded = mesh.version();
}

GLuint EnsureUploaded(const Texture& t) {
  Texture::Gpu& g = t.gpu();
  // A name owned elsewhere is passed through untouched: no upload, no generation check, and no
  // deletion in the destructor.
  if (!g.owned) return g.name;
  if (g.generation != Generation()) {
    g.name = 0;
    g.uploaded = 0;
    g.generation = Generation();
  }
  if (g.name && g.uploaded == t.version()) return g.name;
  const GLenum target =
      t.dimension() == TextureDimension::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
  if (!g.name) glGenTextures(1, &g.name);
  glBindTexture(target, g.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (target == GL_TEXTURE_2D) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels(0).data());
  } else {
    for (int f = 0; f < Texture::kFaceCount; ++f)
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GL_RGBA8, t.width(), t.height(), 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, t.pixels(f).data());
  }
  // A mipmap minifying filter is chosen only when the chain was generated; without it the texture
  // would be incomplete and sample as black. Trilinear without mipmaps therefore falls back to
  // GL_LINEAR.
  const bool mips = t.mipmaps() && t.filter() != FilterMode::Point;
  if (mips) glGenerateMipmap(target);
  GLint minF = GL_LINEAR, magF = GL_LINEAR;
  if (t.filter() == FilterMode::Point)
    minF = magF = GL_NEAREST;
  else if (mips)
    minF = t.filter() == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minF);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magF);
  const GLint wrap =
      (t.wrap() == WrapMode::Clamp || target == GL_TEXTURE_CUBE_MAP) ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
  if (target == GL_TEXTURE_CUBE_MAP) glTexParameteri(target, GL_TEXTURE_WRAP_R, wrap);
  g.uploaded = t.version();
  return g.name;
}

void ApplyMaterial(const Shader& shader, Shader::Gpu::Program& program, const Material& material) {
  const bool same =
      program.lastMaterial == &material && program.lastMaterialVersion == material.version();
  for (const Shader::Gpu::Uniform& u : program.properties) {
    if (u.unit >= 0) {
      // Texture bindings are context state shared by every program: always rebind.
      const Material::Property* p = material.Find(u.property);
      const Texture* tex = p && p->texture ? p->texture.get() : nullptr;
      const bool cube = u.type == GL_SAMPLER_CUBE;
      // A missing texture takes a fallback that suits the sampler: gray for cubes, black if the
      // shader's default says so, white for everything else.
      if (!tex) {
        const Shader::Property* sp = shader.FindProperty(u.property);
        if (cube) {
          tex = Texture::GrayCube().get();
        } else if (sp && sp->texture == "black") {
          tex = Texture::Black().get();
        } else {
          tex = Texture::White().get();
        }
      }
      if (cube != (tex->dimension() == TextureDimension::Cube))
        tex = cube ? Texture::GrayCube().get() : Texture::White().get();
      GLuint name = EnsureUploaded(*tex);
      glActiveTexture(GL_TEXTURE0 + u.unit);
      glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name);
      continue;
    }
    // Uniform values stay with the program between uses, so an unchanged material needs no
    // rewrite.
    if (same) continue;
    glm::vec4 v{0.f};
    if (const Material::Property* p = material.Find(u.property)) {
      v = p->value;
    } else if (const Shader::Property* sp = shader.FindProperty(u.property)) {
      v = sp->value;
    }
    // Each type takes the leading components of the vec4; an int is truncated, so 2.9 becomes 2.
    // Other types are left unset.
    switch (u.type) {
      case GL_FLOAT:
        glUniform1f(u.location, v.x);
        break;
      case GL_FLOAT_VEC2:
        glUniform2f(u.location, v.x, v.y);
        break;
      case GL_FLOAT_VEC3:
        glUniform3f(u.location, v.x, v.y, v.z);
        break;
      case GL_FLOAT_VEC4:
        glUniform4f(u.location, v.x, v.y, v.z, v.w);
        break;
      case GL_INT:
        glUniform1i(u.location, static_cast<int>(v.x));
        break;
      default:
        break;
    }
  }
  glActiveTexture(GL_TEXTURE0);
  program.lastMaterial = &material;
  program.lastMaterialVersion = material.version();
}

void ApplyPassState(const Shader::Pass& pass, bool transparent) {
  BlendMode blend = pass.blend;
  if (blend == BlendMode::Off && transparent) blend = BlendMode::Alpha;
  if (blend == BlendMode::Off) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage accumulates: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where GL_SRC_ALPHA would give 0.5.
    if (blend == BlendMode::Alpha)
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  }
  // Transparent surfaces never write depth, or they would hide others drawn behind them later. The
  // mask also governs glClear, so a later depth clear must turn it back on.
  glDepthMask(pass.zwrite && !transparent ? GL_TRUE : GL_FALSE);
  if (pass.ztest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  if (pass.cull == 0) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(pass.cull == 2 ? GL_FRONT : GL_BACK);
  }
}

// A core profile refuses to draw with no VAO bound, even when no attributes are read. Made on
// first use, and again after SetDeviceActive zeroes the name.
GLuint EmptyVertexArray() {
  if (!gEmptyVao) glGenVertexArrays(1, &gEmptyVao);
  return gEmptyVao;
}

}  // namespace gl

// The names of a mesh that was never uploaded are 0, which the queue ignores.
Mesh::Gpu::~Gpu() {
  gl::QueueDeleteVertexArray(vao);
  gl::QueueDeleteBuffer(vbo);
  gl::QueueDeleteBuffer(ibo);
}

Texture::Gpu::~Gpu() {
  if (owned) gl::QueueDeleteTexture(name);
}

Shader::Gpu::~Gpu() {
  for (auto& p : programs) gl::QueueDeleteProgram(p.program);
}

}  // namespace engine
