/*
 * Exercises the overlay and debug side of the renderer: how 2D quads are grouped into commands,
 * how long debug lines live, how frame figures are averaged, and how window events reach their
 * listeners. The first three tests inspect recorded data and open no window, while the last two
 * need an offscreen one. Time is passed in as frame lengths or time points, so nothing waits on a
 * real clock.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

TEST(Batch2D, QuadsWithTheSameTextureAndScissorShareOneCommand) {
  Batch2D b;
  b.Begin({800, 600});
  auto tex = Texture::Create2D(1, 1, {1, 2, 3, 4}, false);
  // Five quads, four commands: the two plain ones join, then come textured, textured with a
  // scissor, and textured again. The last matches the second in texture and scissor but is not
  // merged back into it, which keeps the drawing order.
  b.DrawRect({0, 0, 10, 10}, {1, 0, 0, 1});
  b.DrawRect({20, 0, 10, 10}, {0, 1, 0, 1});
  b.DrawRect(tex.get(), {0, 0, 5, 5}, {0, 0, 1, 1}, glm::vec4(1.f));
  b.SetScissor({0, 0, 100, 50});
  b.DrawRect(tex.get(), {0, 0, 5, 5}, {0, 0, 1, 1}, glm::vec4(1.f));
  b.ClearScissor();
  b.DrawRect(tex.get(), {0, 0, 5, 5}, {0, 0, 1, 1}, glm::vec4(1.f));
  ASSERT_EQ(b.commands().size(), 4u);
  // Two quads of two triangles, six vertices each.
  EXPECT_EQ(b.commands()[0].vertexCount, 12u);
  EXPECT_EQ(b.commands()[2].scissor, glm::ivec4(0, 0, 100, 50));
  // A negative width stands for no scissor.
  EXPECT_LT(b.commands()[3].scissor.z, 0);
  EXPECT_EQ(b.quadCount(), 5);
  // Corners of the second rectangle, bottom-left origin, two triangles.
  const auto v = b.vertices();
  // Six vertices per quad, so the second rectangle starts at 6. Vertex 8 is the corner opposite to
  // it: 20 + 10 across, 0 + 10 up.
  EXPECT_EQ(v[6].position, glm::vec2(20, 0));
  EXPECT_EQ(v[8].position, glm::vec2(30, 10));
  EXPECT_EQ(b.Flush(), 0) << "no GPU: records only";
  EXPECT_EQ(b.quadCount(), 5) << "kept for inspection until the next frame";
  b.Begin({800, 600});
  EXPECT_EQ(b.quadCount(), 0);
}

TEST(DebugDraw, OffByDefaultThenShapesLastTheirDuration) {
  DebugDraw d;
  d.DrawLine({0, 0, 0}, {1, 0, 0}, glm::vec4(1.f));
  EXPECT_TRUE(d.lines().empty()) << "disabled: calls do nothing";
  d.SetEnabled(true);
  d.DrawBox({0, 0, 0}, {1, 2, 3}, glm::quat(1, 0, 0, 0), glm::vec4(1.f), 0.5f);
  EXPECT_EQ(d.lines().size(), 12u) << "a box is its twelve edges";
  // The size given is half the box, so 1, 2, 3 gives edges of 2, 4 and 6. Without a rotation the
  // lengths are exact and can be compared with ==.
  for (const auto& l : d.lines()) {
    const float len = glm::length(l.b - l.a);
    EXPECT_TRUE(len == 2.f || len == 4.f || len == 6.f) << len;
  }
  d.DrawRay({0, 0, 0}, {0, 0, 5}, glm::vec4(1.f));  // one frame
  // The box was given 0.5 s: it survives the first 0.3 s and is gone after 0.6 s. The ray has no
  // duration and goes at the first EndFrame.
  d.EndFrame(0.3f);
  EXPECT_EQ(d.lines().size(), 12u);
  d.EndFrame(0.3f);
  EXPECT_TRUE(d.lines().empty());
  // Lines beyond the capacity are refused and counted, so the list stays at its limit.
  for (std::size_t i = 0; i < DebugDraw::kCapacity + 3; ++i) d.DrawLine({}, {}, glm::vec4(1.f));
  EXPECT_EQ(d.lines().size(), DebugDraw::kCapacity);
  EXPECT_EQ(d.dropped(), 3u);
  d.SetEnabled(false);
  EXPECT_TRUE(d.lines().empty());
}

TEST(FrameStats, PrintsOncePerSecondWithAveragesAndAWholeRunLine) {
  World world(WorldOptions{rendertest::AssetsDir(), 1, true});
  Renderer renderer(world, nullptr);
  std::vector<std::string> lines;
  FrameStats stats(renderer, [&](const std::string& l) { lines.push_back(l); });
  using namespace std::chrono;
  const auto t0 = steady_clock::now();
  // The first call starts the one-second period.
  stats.MaybePrint(t0);
  RenderStats f;
  f.updateMs = 2.0;
  f.renderMs = 4.0;
  f.drawCalls = 10;
  f.triangles = 1000;
  // The last of these calls is at 580 ms, still inside the first second.
  for (int i = 0; i < 30; ++i) {
    stats.Add(f);
    EXPECT_FALSE(stats.MaybePrint(t0 + milliseconds(i * 20)));
  }
  f.drawCalls = 40;
  // Now 60 frames in 1000 ms, hence 60 fps; draw calls average (30 * 10 + 30 * 40) / 60 = 25.
  for (int i = 0; i < 30; ++i) stats.Add(f);
  EXPECT_TRUE(stats.MaybePrint(t0 + milliseconds(1000)));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "stats: 60.0 fps, update 2.00 ms, render 4.00 ms, 25 draw calls, 1000 triangles");
  stats.PrintTotal();
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 matches only at the start, so the rest of the line is left open.
  EXPECT_EQ(lines[1].rfind("stats (whole run): 60.0 fps", 0), 0u) << lines[1];
}

TEST(Window, ListenersSeeEventsInOrderAndMayRemoveThemselves) {
  auto window = rendertest::OffscreenWindow();
  NS_REQUIRE_WINDOW(window, "GL 3.3 core");
  std::vector<std::string> seen;
  // Declared before connecting, because the second listener captures its own connection by
  // reference and uses it while being called.
  engine::Connection first, second, third;
  first = window->OnEvent().Connect([&](const SDL_Event&) { seen.push_back("a"); });
  second = window->OnEvent().Connect([&](const SDL_Event&) {
    seen.push_back("b");
    second.Disconnect();  // from inside its own call
  });
  third = window->OnEvent().Connect([&](const SDL_Event&) { seen.push_back("c"); });
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  // The first round must still reach c after b has removed itself; the second gives only a and c.
  window->Dispatch(e);
  window->Dispatch(e);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
  e.type = SDL_QUIT;
  // Unlike Dispatch, this goes through SDL's own queue and is seen only when PumpEvents reads it.
  SDL_PushEvent(&e);
  window->PumpEvents();
  EXPECT_TRUE(window->quitRequested());
  EXPECT_GT(window->size().x, 0);
}

TEST(Window, RendererPumpsTheWindowAndQuitsTheWorld) {
  auto window = rendertest::OffscreenWindow();
  NS_REQUIRE_WINDOW(window, "GL 3.3 core");
  World world(WorldOptions{rendertest::AssetsDir(), 1, false});
  auto& r = world.AddSystem(std::make_unique<Renderer>(world, std::move(window)));
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F3;
  // Queued before the step, so the step itself has to pump the window for the key to arrive.
  SDL_PushEvent(&e);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(r.debugDraw().enabled()) << "F3 switches debug drawing";
  // SDL_Event is a union; clearing it removes what is left of the key event.
  e = SDL_Event{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
