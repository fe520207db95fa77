#pragma once

#include <memory>

namespace engine {

class Texture;

enum class RenderTextureFormat { RGBA8, RGBA16F };

// An image the GPU renders into: a colour texture and optionally a depth buffer. Made and
// recycled by Graphics (GetTemporary / ReleaseTemporary); never by hand.
class RenderTexture {
 public:
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  RenderTextureFormat format() const { return format_; }
  bool hasDepth() const { return depth_ != 0; }
  // The colour image as a texture, to set on a material ("_BlurTex").
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // GL names (renderer internals).
  unsigned framebuffer() const { return framebuffer_; }
  unsigned colorTexture() const { return color_; }
  unsigned depthTexture() const { return depth_; }

 private:
  friend class Graphics;
  RenderTexture() = default;
  int width_ = 0;
  int height_ = 0;
  RenderTextureFormat format_ = RenderTextureFormat::RGBA8;
  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
