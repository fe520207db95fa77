/*
 * Records tinted quads in CPU memory and later replays them as OpenGL draw calls. Begin sets the
 * target size and empties the lists, the draw methods append vertices and commands, and Flush
 * uploads all the vertices at once and issues one draw per visible command. Flush leaves the lists
 * as they are, so without a new Begin the old quads would be drawn again. The GL objects are made
 * by the first Flush that has the GPU enabled and something to draw.
 */
#include "engine/render/Batch2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {
// Maps pixels to clip space: on a 1280 wide target x = 320 becomes 320 / 1280 * 2 - 1 = -0.5. The
// attribute locations must match the FloatAttribute calls in Ready, which also puts the version
// header in front of this text.
constexpr const char* kVs = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";
constexpr const char* kFs = R"(
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";
}  // namespace

struct Batch2D::Impl {
  GLuint program = 0, vao = 0, vbo = 0;
  GLint screenSize = -1, texture = -1;
  std::size_t capacity = 0;
  std::uint32_t generation = 0;

  bool Ready() {
    // Handles from another generation are forgotten rather than deleted. Zeroing the capacity as
    // well makes Flush allocate storage for the new buffer.
    if (generation != gl::Generation()) {
      program = vao = vbo = 0;
      capacity = 0;
      generation = gl::Generation();
    }
    if (program) return true;
    const std::string head = gl::VersionHead();
    program = gl::LinkProgram(head + kVs, head + kFs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // A program left at 0 makes Flush draw nothing and lets the next call try the link again.
    if (!ok) {
      Log::Error("2D batch: the shader does not link");
      glDeleteProgram(program);
      program = 0;
      return false;
    }
    screenSize = glGetUniformLocation(program, "u_screenSize");
    texture = glGetUniformLocation(program, "u_texture");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    // The attribute setup refers to the buffer bound at that moment, so the binding has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(Vertex);
    gl::FloatAttribute(0, 2, stride, offsetof(Vertex, position));
    gl::FloatAttribute(2, 2, stride, offsetof(Vertex, uv));
    gl::FloatAttribute(3, 4, stride, offsetof(Vertex, color));
    glBindVertexArray(0);
    return true;
  }
  ~Impl() {
    // After a generation change these numbers could name somebody else's objects, so they are
    // queued for deletion only while the generation still matches.
    if (generation == gl::Generation()) {
      gl::QueueDeleteProgram(program);
      gl::QueueDeleteVertexArray(vao);
      gl::QueueDeleteBuffer(vbo);
    }
  }
};

Batch2D::Batch2D() : impl_(std::make_unique<Impl>()) {
  vertices_.reserve(6 * 4096);
  commands_.reserve(512);
}
Batch2D::~Batch2D() = default;

void Batch2D::Begin(const glm::ivec2& size) {
  size_ = size;
  scissor_ = {0, 0, -1, -1};
  vertices_.clear();
  commands_.clear();
}

void Batch2D::SetScissor(const glm::ivec4& rect) {
  // A negative width would read as "scissor off", so it is clamped: a width of -5 becomes 0 and
  // hides the quads instead of drawing them unclipped.
  scissor_ = {rect.x, rect.y, std::max(rect.z, 0), std::max(rect.w, 0)};
}
void Batch2D::ClearScissor() {
  scissor_ = {0, 0, -1, -1};
}

void Batch2D::DrawQuad(const Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                       const glm::vec4& color) {
  // Only the last command can be extended, because merging with an earlier one would change the
  // drawing order. Textures A, B, A therefore give three commands.
  if (commands_.empty() || commands_.back().texture != texture ||
      commands_.back().scissor != scissor_) {
    Command c;
    c.texture = texture;
    c.scissor = scissor_;
    c.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    commands_.push_back(c);
  }
  // Two triangles share the diagonal from corner 0 to corner 2, so each quad costs six vertices
  // and needs no index buffer.
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) vertices_.push_back({corners[i], uvs[i], color});
  commands_.back().vertexCount += 6;
}

void Batch2D::DrawRect(const Texture* texture, const glm::vec4& r, const glm::vec4& uv,
                       const glm::vec4& color) {
  const glm::vec2 corners[4] = {
      {r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  // Unlike the position rectangle, uv holds two opposite corners, not a corner and a size.
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  DrawQuad(texture, corners, uvs, color);
}

int Batch2D::Flush() {
  int calls = 0;
  if (gpu_ && !vertices_.empty() && impl_->Ready()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one, so drawing over an opaque target keeps it opaque:
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(impl_->program);
    glUniform2f(impl_->screenSize, static_cast<float>(size_.x), static_cast<float>(size_.y));
    glUniform1i(impl_->texture, 0);
    glBindVertexArray(impl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    // Doubling the need leaves room for growth: 1000 bytes allocate 2000, and later frames up to
    // that size reuse the storage.
    if (bytes > impl_->capacity) {
      impl_->capacity = bytes * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(impl_->capacity), nullptr,
                   GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    for (const Command& c : commands_) {
      if (c.vertexCount == 0) continue;
      if (c.scissor.z >= 0) {
        // A clip area of zero size can show nothing, so its draw is skipped and not counted.
        if (c.scissor.z == 0 || c.scissor.w == 0) continue;
        glEnable(GL_SCISSOR_TEST);
        glScissor(c.scissor.x, c.scissor.y, c.scissor.z, c.scissor.w);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      const Texture* t = c.texture ? c.texture : Texture::White().get();
      glBindTexture(GL_TEXTURE_2D, gl::EnsureUploaded(*t));
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.firstVertex),
                   static_cast<GLsizei>(c.vertexCount));
      ++calls;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
  }
  return calls;
}

}  // namespace engine
