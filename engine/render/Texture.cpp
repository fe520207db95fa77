/*
 * Builds textures as CPU-side RGBA8 faces plus sampler settings, without making a GL call. LoadPng
 * ends in Create2D and GradientCube in CreateCube, so the byte counts are checked in those two
 * places. Later edits go through SetPixels, SetFilter and SetWrap, which raise version_ to show
 * that the GPU copy is out of date. WrapGpu is the exception: it stores a GL name and no faces.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/detail/Gl.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace engine {
namespace {

// Clamps before scaling, since a value outside 0 to 1 would not fit the byte. Rounds to nearest,
// so 0.5 gives 127.5 and then 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

std::shared_ptr<Texture> OnePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                  const char* name) {
  return Texture::Create2D(1, 1, {r, g, b, 255}, false, name);
}

}  // namespace

// The constructor and destructor are defined here because unique_ptr needs the complete Gpu type,
// which the header only declares.
Texture::Texture() : gpu_(std::make_unique<Gpu>()) {}
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Create2D(int width, int height, std::vector<std::uint8_t> rgba,
                                           bool mipmaps, std::string name) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    Log::Error("texture {}: {}x{} needs {} bytes, got {}", name, width, height,
               static_cast<std::size_t>(std::max(width, 0)) *
                   static_cast<std::size_t>(std::max(height, 0)) * 4,
               rgba.size());
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->width_ = width;
  t->height_ = height;
  t->mipmaps_ = mipmaps;
  // Trilinear filtering blends between mip levels, so it is chosen only when there are mipmaps.
  // SetFilter can change it afterwards.
  t->filter_ = mipmaps ? FilterMode::Trilinear : FilterMode::Bilinear;
  t->faces_.push_back(std::move(rgba));
  return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, bool mipmaps) {
  int w = 0, h = 0, n = 0;
  // The flag is per thread and stays set after this call, so later stb_image loads on the same
  // thread are flipped too.
  stbi_set_flip_vertically_on_load_thread(1);  // GL wants the bottom row first
  // The final 4 makes stb_image deliver RGBA whatever the file holds; n receives the file's own
  // channel count and is not used.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    Log::Error("{}: cannot read the PNG: {}", path, stbi_failure_reason());
    return nullptr;
  }
  std::vector<std::uint8_t> pixels(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return Create2D(w, h, std::move(pixels), mipmaps, path);
}

std::shared_ptr<Texture> Texture::CreateCube(int size,
                                             std::array<std::vector<std::uint8_t>, 6> faces,
                                             std::string name) {
  const std::size_t bytes = static_cast<std::size_t>(std::max(size, 0)) * std::max(size, 0) * 4;
  for (int f = 0; f < kFaceCount; ++f) {
    // The size test is needed besides the byte count: at size 0 the expected count is 0, and six
    // empty faces would match it. A size of 2 needs 16 bytes per face.
    if (size <= 0 || faces[f].size() != bytes) {
      Log::Error("cube map {}: face {} has {} bytes, {}x{} needs {}", name, f, faces[f].size(),
                 size, size, bytes);
      return nullptr;
    }
  }
  std::shared_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->dimension_ = TextureDimension::Cube;
  t->width_ = t->height_ = size;
  t->mipmaps_ = false;
  t->filter_ = FilterMode::Bilinear;
  // Clamping keeps filtering at a face's border from picking up texels of its opposite edge.
  t->wrap_ = WrapMode::Clamp;
  for (auto& f : faces) t->faces_.push_back(std::move(f));
  return t;
}

std::shared_ptr<Texture> Texture::GradientCube(int size, const glm::vec3& top,
                                               const glm::vec3& horizon, const glm::vec3& bottom,
                                               std::string name) {
  // With the size held in this range and each face allocated to match, the checks in CreateCube
  // pass.
  size = std::clamp(size, 1, 1024);
  std::array<std::vector<std::uint8_t>, 6> faces;
  for (int f = 0; f < kFaceCount; ++f) {
    auto& px = faces[f];
    px.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // Direction of this texel by the GL cube map face conventions.
        float s = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
        float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.f - 1.f;
        glm::vec3 d;
        switch (f) {
          case 0:
            d = {1, -t, -s};
            break;
          case 1:
            d = {-1, -t, s};
            break;
          case 2:
            d = {s, 1, t};
            break;
          case 3:
            d = {s, -1, -t};
            break;
          case 4:
            d = {s, -t, 1};
            break;
          default:
            d = {-s, -t, -1};
            break;
        }
        // After normalising, y is the sine of the elevation, from -1 to 1. The square root makes
        // the colour leave the horizon quickly: at up = 0.25 the mix is already half top colour.
        float up = glm::normalize(d).y;
        glm::vec3 c = up >= 0.f ? glm::mix(horizon, top, std::sqrt(up))
                                : glm::mix(horizon, bottom, std::sqrt(-up));
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size + x) * 4];
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = 255;
      }
  }
  return CreateCube(size, std::move(faces), std::move(name));
}

const std::shared_ptr<Texture>& Texture::White() {
  // Built on the first call and shared from then on; initialisation of a function-local static is
  // thread-safe.
  static const std::shared_ptr<Texture> t = OnePixel(255, 255, 255, "white");
  return t;
}
const std::shared_ptr<Texture>& Texture::Black() {
  static const std::shared_ptr<Texture> t = OnePixel(0, 0, 0, "black");
  return t;
}
const std::shared_ptr<Texture>& Texture::GrayCube() {
  static const std::shared_ptr<Texture> t =
      GradientCube(1, glm::vec3(0.5f), glm::vec3(0.5f), glm::vec3(0.5f), "gray cube");
  return t;
}

// The version rises even when the value is the same, so calling this every frame reports a change
// every frame.
void Texture::SetFilter(FilterMode f) {
  filter_ = f;
  ++version_;
}
void Texture::SetWrap(WrapMode w) {
  wrap_ = w;
  ++version_;
}

std::span<const std::uint8_t> Texture::pixels(int face) const {
  if (face < 0 || static_cast<std::size_t>(face) >= faces_.size()) return {};
  return faces_[static_cast<std::size_t>(face)];
}

// Cube maps and GPU-only textures are refused as well as wrong sizes, and a refusal leaves
// version_ alone. Copying in place keeps spans from pixels() valid, though they then show the new
// data.
bool Texture::SetPixels(std::span<const std::uint8_t> rgba) {
  if (dimension_ != TextureDimension::Tex2D || faces_.empty() || rgba.size() != faces_[0].size())
    return false;
  std::memcpy(faces_[0].data(), rgba.data(), rgba.size());
  ++version_;
  return true;
}

std::shared_ptr<Texture> Texture::WrapGpu(unsigned glName, int width, int height,
                                          std::string name) {
  std::shared_ptr<Texture> t(new Texture());
  t->name_ = std::move(name);
  t->width_ = width;
  t->height_ = height;
  t->gpu_->name = glName;
  // Marks the GL name as belonging to someone else, who must keep it alive while this texture is
  // in use.
  t->gpu_->owned = false;
  return t;
}

}  // namespace engine
