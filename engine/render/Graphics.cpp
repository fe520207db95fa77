/*
 * Lends out pooled render targets and fills them by copying or by drawing one triangle that covers
 * the whole target. A target goes from GetTemporary through one or more Blits to ReleaseTemporary,
 * and TrimPool later destroys those left idle. The pool, the lazily linked copy program and the
 * draw call counter live in Impl. The methods issue GL calls directly, so a context must be
 * current, and those that bind a framebuffer go back to framebuffer 0 before they return.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {
// TrimPool compares with "greater than", so a target goes on the 121st call after its release.
constexpr int kUnusedFramesBeforeFree = 120;
// Makes the triangle from gl_VertexID alone, without a vertex buffer. IDs 0, 1, 2 give p = (0,0),
// (2,0), (0,2) and corners (-1,-1), (3,-1), (-1,3). The part inside the target is the full square,
// over which v_uv runs from 0 to 1.
constexpr const char* kBlitVs = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
constexpr const char* kBlitFs = R"(
uniform sampler2D u_source;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_source, v_uv); }
)";
}  // namespace

struct Graphics::Impl {
  struct Slot {
    // Held by pointer so that the address given to a caller stays valid when the vector grows or
    // TrimPool moves slots.
    std::unique_ptr<RenderTexture> target;
    bool inUse = false;
    int idleFrames = 0;
  };
  std::vector<Slot> pool;
  int drawCalls = 0;
  GLuint copyProgram = 0;
  GLint copySource = -1;
  int mainTextureId = Material::PropertyToID("_MainTexture");
  // The value of gl::Generation() at construction. The destructor compares it to tell whether the
  // copy program's id still belongs to the current generation.
  std::uint32_t generation = 0;

  // Links the copy program on first use and returns it from then on. A nonzero id is kept even
  // when linking failed, so the error is not logged again with each copy.
  GLuint CopyProgram() {
    if (copyProgram) return copyProgram;
    const std::string head = gl::VersionHead();
    copyProgram = gl::LinkProgram(head + kBlitVs, head + kBlitFs);
    GLint ok = 0;
    glGetProgramiv(copyProgram, GL_LINK_STATUS, &ok);
    if (!ok) Log::Error("graphics: the copy shader does not link");
    copySource = glGetUniformLocation(copyProgram, "u_source");
    return copyProgram;
  }
};

Graphics::Graphics() : impl_(std::make_unique<Impl>()) {
  impl_->pool.reserve(16);
  impl_->generation = gl::Generation();
}

Graphics::~Graphics() {
  if (impl_->copyProgram && impl_->generation == gl::Generation())
    gl::QueueDeleteProgram(impl_->copyProgram);
}

// Looks for a free slot that matches exactly in size, format and depth, and creates a target when
// there is none. A reused target still holds its old pixels, so the caller must clear or overwrite
// it.
RenderTexture* Graphics::GetTemporary(int width, int height, RenderTextureFormat format,
                                      bool depth) {
  // Repeated halving can reach 0, as 1 / 2 does, and a texture of size 0 cannot be rendered to.
  width = std::max(width, 1);
  height = std::max(height, 1);
  for (auto& s : impl_->pool) {
    RenderTexture& t = *s.target;
    if (!s.inUse && t.width_ == width && t.height_ == height && t.format_ == format &&
        t.hasDepth() == depth) {
      s.inUse = true;
      s.idleFrames = 0;
      return &t;
    }
  }
  std::unique_ptr<RenderTexture> t(new RenderTexture());
  t->width_ = width;
  t->height_ = height;
  t->format_ = format;
  glGenTextures(1, &t->color_);
  glBindTexture(GL_TEXTURE_2D, t->color_);
  if (format == RenderTextureFormat::RGBA16F)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter expects mipmaps. This texture has one level, so without this
  // line it would be incomplete and could not be sampled. Clamping keeps blur passes from picking
  // up the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t->framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color_, 0);
  if (depth) {
    // A depth texture (not a renderbuffer) so the queue can delete it like the colour.
    glGenTextures(1, &t->depth_);
    glBindTexture(GL_TEXTURE_2D, t->depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t->depth_, 0);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("graphics: render target {}x{} is incomplete (0x{:x})", width, height, status);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Wraps the colour texture as a Texture so that materials can sample the target like an image.
  t->texture_ = Texture::WrapGpu(t->color_, width, height, "render target");
  impl_->pool.push_back({std::move(t), true, 0});
  return impl_->pool.back().target.get();
}

// Only marks the slot as free and leaves the GL objects alone, so a later GetTemporary can take it
// over. Null is accepted. A second release or a foreign pointer trips an assert in debug builds.
void Graphics::ReleaseTemporary(RenderTexture* target) {
  if (!target) return;
  for (auto& s : impl_->pool)
    if (s.target.get() == target) {
      assert(s.inUse && "released twice");
      s.inUse = false;
      return;
    }
  assert(false && "not a temporary of this Graphics");
}

// Ages the free slots by one and erases those past the limit, which destroys their targets. Slots
// in use do not age, so a target held for a long time is kept.
void Graphics::TrimPool() {
  auto& pool = impl_->pool;
  for (auto& s : pool)
    if (!s.inUse) ++s.idleFrames;
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [](const Impl::Slot& s) {
                              return !s.inUse && s.idleFrames > kUnusedFramesBeforeFree;
                            }),
             pool.end());
}

int Graphics::pooledCount() const {
  return static_cast<int>(impl_->pool.size());
}
int Graphics::inUseCount() const {
  return static_cast<int>(std::count_if(impl_->pool.begin(), impl_->pool.end(),
                                        [](const Impl::Slot& s) { return s.inUse; }));
}

// Copies colour only, not depth. At equal size each pixel maps onto one pixel, so nearest gives an
// exact copy, while other sizes need linear to blend neighbours. It is not counted as a draw call.
void Graphics::Blit(const RenderTexture& source, RenderTexture& destination) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer());
  const bool same =
      source.width() == destination.width() && source.height() == destination.height();
  glBlitFramebuffer(0, 0, source.width(), source.height(), 0, 0, destination.width(),
                    destination.height(), GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Falls back to the plain copy when the material has no shader or it does not compile, so a chain
// of effects still passes the picture on. Depth test, depth writes, culling and scissor stay off
// after a pass has run, so later drawing must set the state it needs.
void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, Material& material,
                    int pass) {
  Shader* shader = material.shader().get();
  if (!shader ||
      !shader->Compile(epoxy_is_desktop_gl() ? ShaderDialect::Glsl330 : ShaderDialect::GlslEs300)) {
    Blit(source, destination);
    return;
  }
  material.SetTexture(impl_->mainTextureId, source.texture());
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer());
  glViewport(0, 0, destination.width(), destination.height());
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(gl::EmptyVertexArray());
  // With three passes, -1 runs 0 to 2 and 1 runs just pass 1. A number past the last pass draws
  // nothing, because the loop also tests passCount.
  const int first = pass < 0 ? 0 : pass;
  const int last = pass < 0 ? shader->passCount() - 1 : pass;
  for (int p = first; p <= last && p < shader->passCount(); ++p) {
    auto& prog = shader->gpu().programs[static_cast<std::size_t>(p)];
    glUseProgram(prog.program);
    prog.lastMaterial = nullptr;  // the source changed under the same material
    gl::ApplyMaterial(*shader, prog, material);
    const Shader::Pass& sp = shader->pass(p);
    if (sp.blend == BlendMode::Off) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Alpha mixes with what the target already holds. The remaining mode adds the source, scaled
      // by its alpha, on top of it.
      if (sp.blend == BlendMode::Alpha)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    if (prog.screenSize >= 0)
      glUniform2f(prog.screenSize, static_cast<float>(destination.width()),
                  static_cast<float>(destination.height()));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++impl_->drawCalls;
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glUseProgram(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Do not keep the temporary alive through the material.
  material.SetTexture(impl_->mainTextureId, nullptr);
}

// Stretches the texture over the whole target without keeping its proportions. Blending is off, so
// its alpha is written as it is and does not mix with the old content.
void Graphics::Blit(const Texture& source, RenderTexture& destination) {
  GLuint prog = impl_->CopyProgram();
  GLuint tex = gl::EnsureUploaded(source);
  glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer());
  glViewport(0, 0, destination.width(), destination.height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(prog);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  glUniform1i(impl_->copySource, 0);
  glBindVertexArray(gl::EmptyVertexArray());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++impl_->drawCalls;
  glBindVertexArray(0);
  glUseProgram(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Resizes `rgba` to width * height * 4 bytes, 16 for a 2x2 target, before GL writes into it. Pack
// alignment 1 rules out padding between rows, and the setting stays in force afterwards.
void Graphics::ReadPixels(const RenderTexture& target, std::vector<std::uint8_t>& rgba) const {
  rgba.resize(static_cast<std::size_t>(target.width()) * target.height() * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

// Reading resets the counter, so each draw is reported once. A second reader in the same frame
// would get only the draws made since the first.
int Graphics::TakeDrawCalls() {
  int n = impl_->drawCalls;
  impl_->drawCalls = 0;
  return n;
}

}  // namespace engine
