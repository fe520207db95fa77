/*
 * Sums the renderer's figures for each frame into two totals, one for the current interval and one
 * for the whole run, and sends averages to a sink about once a second. EndFrame drives this, while
 * PrintTotal reports the run on request.
 */
#include "engine/render/FrameStats.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/render/Renderer.h"

namespace engine {

FrameStats::FrameStats(const Renderer& renderer, Sink sink)
    : renderer_(renderer), sink_(std::move(sink)) {
  if (!sink_)
    sink_ = [](const std::string& line) {
      std::fputs(line.c_str(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    };
}

std::string FrameStats::Format(const char* label, const Totals& t) {
  // One stands in for zero frames to avoid dividing by zero. Adding 0.5 below rounds the counts: 7
  // draw calls over 2 frames print as 4.
  const double n = t.frames ? static_cast<double>(t.frames) : 1.0;
  const double fps = t.seconds > 0.0 ? static_cast<double>(t.frames) / t.seconds : 0.0;
  return fmt::format(
      "{}: {:.1f} fps, update {:.2f} ms, render {:.2f} ms, {} draw calls, {} triangles", label, fps,
      t.updateMs / n, t.renderMs / n,
      static_cast<std::int64_t>(static_cast<double>(t.drawCalls) / n + 0.5),
      static_cast<std::int64_t>(static_cast<double>(t.triangles) / n + 0.5));
}

void FrameStats::Add(const RenderStats& f) {
  for (Totals* t : {&second_, &total_}) {
    ++t->frames;
    t->updateMs += f.updateMs;
    t->renderMs += f.renderMs;
    t->drawCalls += f.drawCalls;
    t->triangles += f.triangles;
  }
}

bool FrameStats::MaybePrint(std::chrono::steady_clock::time_point now) {
  if (!started_) {
    started_ = true;
    secondStart_ = runStart_ = now;
    return false;
  }
  const double elapsed = std::chrono::duration<double>(now - secondStart_).count();
  // Updated before the early return, so that PrintTotal also covers an unfinished second.
  total_.seconds = std::chrono::duration<double>(now - runStart_).count();
  if (elapsed < 1.0) return false;
  // The measured time is used, not a flat second: 61 frames in 1.02 s are 59.8 fps.
  second_.seconds = elapsed;
  sink_(Format("stats", second_));
  second_ = {};
  secondStart_ = now;
  return true;
}

void FrameStats::PrintTotal() {
  sink_(Format("stats (whole run)", total_));
}

void FrameStats::EndFrame(World&) {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) MaybePrint(now);  // the clock starts with the first frame
  Add(renderer_.stats());
  MaybePrint(now);
}

}  // namespace engine
