#pragma once

#include <cstdint>

namespace engine {

// Figures of one rendered frame (the last one finished).
struct RenderStats {
  std::uint64_t frame = 0;
  int drawCalls = 0;  // every draw, the shadow casters' included
  int shadowDrawCalls = 0;
  std::int64_t triangles = 0;
  int visibleRenderers = 0;
  int culledRenderers = 0;
  // CPU time of the frame on the main thread: everything before Render (input, physics,
  // updates), and the drawing itself (without waiting for the swap).
  double updateMs = 0.0;
  double renderMs = 0.0;
};

}  // namespace engine
