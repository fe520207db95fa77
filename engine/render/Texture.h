#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class TextureDimension { Tex2D, Cube };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// A 2D texture or a cube map of RGBA8 pixels. Made anywhere (no GL in the factories); the
// renderer uploads it on the main thread on first use and after SetPixels. Render targets
// hand out textures that live only on the GPU (no pixels).
class Texture {
 public:
  // Cube faces in GL order: +X, -X, +Y, -Y, +Z, -Z.
  static constexpr int kFaceCount = 6;

  // `rgba` holds width * height * 4 bytes, rows bottom to top (GL order).
  static std::shared_ptr<Texture> Create2D(int width, int height, std::vector<std::uint8_t> rgba,
                                           bool mipmaps = true, std::string name = {});
  // A PNG file (any channel count, stored as RGBA). Null and one log line when unreadable.
  static std::shared_ptr<Texture> LoadPng(const std::string& path, bool mipmaps = true);
  // Six square faces of size * size * 4 bytes each.
  static std::shared_ptr<Texture> CreateCube(int size,
                                             std::array<std::vector<std::uint8_t>, 6> faces,
                                             std::string name = {});
  // A sky cube map: `top` straight up, `horizon` at the horizon, `bottom` straight down.
  static std::shared_ptr<Texture> GradientCube(int size, const glm::vec3& top,
                                               const glm::vec3& horizon, const glm::vec3& bottom,
                                               std::string name = {});
  // One-pixel textures for unset properties.
  static const std::shared_ptr<Texture>& White();
  static const std::shared_ptr<Texture>& Black();
  static const std::shared_ptr<Texture>& GrayCube();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  TextureDimension dimension() const { return dimension_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool mipmaps() const { return mipmaps_; }
  FilterMode filter() const { return filter_; }
  void SetFilter(FilterMode f);
  WrapMode wrap() const { return wrap_; }
  void SetWrap(WrapMode w);
  // Pixels of face 0 (2D) or of one cube face; empty for GPU-only textures.
  std::span<const std::uint8_t> pixels(int face = 0) const;
  // Replaces the pixels of a 2D texture (same size; e.g. a font atlas that grew glyphs).
  // Uploaded before the next draw that uses it. Returns false on a size mismatch.
  bool SetPixels(std::span<const std::uint8_t> rgba);
  // Changes every SetPixels or sampler change.
  std::uint64_t version() const { return version_; }

  // GPU side, main thread only (renderer internals).
  struct Gpu;
  Gpu& gpu() const { return *gpu_; }
  // A texture that only names an existing GL texture (render targets). Not owned.
  static std::shared_ptr<Texture> WrapGpu(unsigned glName, int width, int height,
                                          std::string name = {});

 private:
  Texture();
  std::string name_;
  TextureDimension dimension_ = TextureDimension::Tex2D;
  int width_ = 0;
  int height_ = 0;
  bool mipmaps_ = false;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Repeat;
  std::uint64_t version_ = 1;
  std::vector<std::vector<std::uint8_t>> faces_;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace engine
