#include "engine/render/RenderTexture.h"

#include "engine/render/Texture.h"
#include "engine/render/detail/Gl.h"

namespace engine {

RenderTexture::~RenderTexture() {
  // Deleted through the queue, so a target dropped with its context is only forgotten.
  gl::QueueDeleteTexture(color_);
  gl::QueueDeleteTexture(depth_);
  if (framebuffer_ && gl::DeviceActive()) glDeleteFramebuffers(1, &framebuffer_);
}

}  // namespace engine
