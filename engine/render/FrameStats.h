#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/System.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Renderer;

// --stats: once a second of real time, and for the whole run at exit, one line with frames
// per second, CPU milliseconds per frame for update and render, draw calls and triangles
// (both per frame). Lines go to the sink (standard output by default).
class FrameStats : public System {
 public:
  using Sink = std::function<void(const std::string&)>;
  struct Totals {
    std::uint64_t frames = 0;
    double seconds = 0.0;
    double updateMs = 0.0;
    double renderMs = 0.0;
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
  };

  explicit FrameStats(const Renderer& renderer, Sink sink = {});

  // "<label>: 59.9 fps, update 1.20 ms, render 2.31 ms, 42 draw calls, 12 345 triangles"
  static std::string Format(const char* label, const Totals& t);
  // Adds one frame's figures (EndFrame does this from the renderer).
  void Add(const RenderStats& frame);
  // Prints the second's line when a second has passed (real time); returns whether it did.
  bool MaybePrint(std::chrono::steady_clock::time_point now);
  // The whole run, for the exit line.
  void PrintTotal();
  const Totals& total() const { return total_; }

  void EndFrame(World& world) override;

 private:
  const Renderer& renderer_;
  Sink sink_;
  Totals second_;
  Totals total_;
  std::chrono::steady_clock::time_point secondStart_;
  std::chrono::steady_clock::time_point runStart_;
  bool started_ = false;
};

}  // namespace engine
