#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

class Material;
class Texture;
class Shader;

// Drawing outside the scene: temporary render targets, copies and full-target passes,
// as image effects need. Exists only with a GL context (not in headless runs). Main thread.
class Graphics {
 public:
  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // A target of that size and format from the pool (made when none is free). Valid until
  // ReleaseTemporary; released targets are reused, so a steady frame allocates nothing.
  RenderTexture* GetTemporary(int width, int height,
                              RenderTextureFormat format = RenderTextureFormat::RGBA8,
                              bool depth = false);
  void ReleaseTemporary(RenderTexture* target);
  // Frees pooled targets unused for a while (the renderer calls it once a frame).
  void TrimPool();
  int pooledCount() const;
  int inUseCount() const;

  // Copies `source` into `destination`, scaled with bilinear filtering.
  void Blit(const RenderTexture& source, RenderTexture& destination);
  // Draws a full-target triangle into `destination` with the material's pass `pass`
  // (-1: every pass in turn), the material's "_MainTexture" being `source`.
  void Blit(const RenderTexture& source, RenderTexture& destination, Material& material,
            int pass = -1);
  // Draws a texture over the whole target (test patterns, splash images).
  void Blit(const Texture& source, RenderTexture& destination);

  // The pixels of a target, RGBA rows bottom to top. Slow (waits for the GPU): tests,
  // screenshots.
  void ReadPixels(const RenderTexture& target, std::vector<std::uint8_t>& rgba) const;

  // Draw calls issued through Graphics since the last call (added to the frame's stats).
  int TakeDrawCalls();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
