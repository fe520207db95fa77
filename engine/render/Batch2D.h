#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Texture;

// 2D drawing over the 3D image, for the UI canvas: textured, tinted quads in screen
// pixels with the origin at the bottom left, x right, y up, drawn in call order with alpha
// blending. Quads with the same texture and scissor go out in one draw call. The renderer
// hands one to each overlay every frame; in headless runs it records the quads (tests can
// read them) and draws nothing.
class Batch2D {
 public:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  struct Command {
    const Texture* texture = nullptr;  // null: white
    glm::ivec4 scissor{0};             // x, y, w, h; w < 0 when off
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // 6 per quad
  };

  Batch2D();
  ~Batch2D();
  Batch2D(const Batch2D&) = delete;
  Batch2D& operator=(const Batch2D&) = delete;

  // Size of the target in pixels (the window; headless: the virtual screen).
  glm::ivec2 size() const { return size_; }

  // Clips what follows to a rectangle in pixels (bottom-left origin); ClearScissor ends it.
  void SetScissor(const glm::ivec4& rect);
  void ClearScissor();
  // A quad from four corners (bottom-left, bottom-right, top-right, top-left) with UVs for
  // each; `texture` null draws a plain colour. The texture must outlive the frame.
  void DrawQuad(const Texture* texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                const glm::vec4& color);
  // An axis-aligned rectangle (x, y, w, h) with a UV rectangle (u0, v0, u1, v1).
  void DrawRect(const Texture* texture, const glm::vec4& rect, const glm::vec4& uvRect,
                const glm::vec4& color);
  void DrawRect(const glm::vec4& rect, const glm::vec4& color) {
    DrawRect(nullptr, rect, {0, 0, 1, 1}, color);
  }

  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const Command> commands() const { return commands_; }
  int quadCount() const { return static_cast<int>(vertices_.size() / 6); }

  // Renderer side: start a frame of this size, then draw what was recorded.
  void Begin(const glm::ivec2& size);
  // Draws the recorded quads (kept until the next Begin); returns the number of draw calls
  // (0 headless).
  int Flush();
  void EnableGpu(bool on) { gpu_ = on; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  glm::ivec2 size_{0};
  glm::ivec4 scissor_{0, 0, -1, -1};
  bool gpu_ = false;
  std::vector<Vertex> vertices_;
  std::vector<Command> commands_;
};

}  // namespace engine
