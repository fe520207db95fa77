// Particle systems: emission by rate and bursts, the fixed pool, motion and life, authored
// settings and their errors (headless), and how they look (rendered offscreen).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;
using nlohmann::json;

// Runs particle systems without a renderer: the tests call Simulate and Emit themselves, so each
// one controls exactly how much time passes.
class Particles : public ::testing::Test {
 protected:
  Particles() : world_(WorldOptions{rendertest::AssetsDir(), 3, true}) {
    RegisterRenderComponents(world_.registry());
  }
  // Builds an emitter the way a template would, through a JSON document, so the reading of
  // settings is tested too. The settings are taken by value, which leaves the case tables
  // unchanged when the type is added. Returns null if no object came out of the document.
  ParticleSystem* Make(json settings, glm::vec3 pos = {}) {
    settings["type"] = "ParticleSystem";
    json doc = {{"name", "Emitter"},
                {"transform", {{"type", "Transform"}, {"position", {pos.x, pos.y, pos.z}}}},
                {"components", json::array({settings})}};
    SceneObject* o = world_.InstantiateDocument(doc, "test");
    return o ? o->GetComponent<ParticleSystem>() : nullptr;
  }
  World world_;
};

TEST_F(Particles, RateAndBurstsFillAFixedPool) {
  // min and max bound the number alive after the given seconds. The rate cases leave some room for
  // how births and deaths fall on the steps; bursts and the pool limit must be exact.
  struct Case {
    const char* what;
    json settings;
    float seconds;
    int min, max;
  };
  // Where the numbers come from: two bursts give 7 + 5 = 12, 100 a second living 0.1 s keeps about
  // 10 alive, and 50 a second for 0.2 s gives about 10 and then stops.
  const Case cases[] = {
      {"20 a second for a second", {{"rate", 20}, {"lifetime", 5}}, 1.f, 19, 21},
      {"two bursts",
       {{"rate", 0},
        {"lifetime", 5},
        {"duration", 5},
        {"bursts", {{{"time", 0}, {"count", 7}}, {{"time", 0.5}, {"count", 5}}}}},
       1.f,
       12,
       12},
      {"the pool caps it", {{"rate", 500}, {"lifetime", 5}, {"maxParticles", 30}}, 1.f, 30, 30},
      {"short lives retire", {{"rate", 100}, {"lifetime", 0.1}}, 1.f, 8, 12},
      {"a one-shot stops",
       {{"rate", 50}, {"lifetime", 5}, {"loop", false}, {"duration", 0.2}},
       1.f,
       9,
       11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* ps = Make(c.settings);
    ASSERT_TRUE(ps);
    // Twenty steps of 0.05 make a second. The small margin stops rounding in t from adding a
    // twenty-first.
    for (float t = 0.f; t < c.seconds - 1e-4f; t += 0.05f) ps->Simulate(0.05f);
    EXPECT_GE(ps->aliveCount(), c.min);
    EXPECT_LE(ps->aliveCount(), c.max);
    world_.DestroyImmediate(ps->sceneObject());
  }
}

TEST_F(Particles, ParticlesFallColourAndGrowOverTheirLives) {
  ParticleSystem* ps = Make({{"rate", 0},
                             {"lifetime", 2},
                             {"speed", 0},
                             {"gravity", {0, -10, 0}},
                             {"size", {1, 3}},
                             {"colors", {{0, 1, 0, 0, 1}, {1, 0, 0, 1, 0}}}},
                            {5.f, 10.f, 0.f});
  ASSERT_TRUE(ps);
  // With a rate of 0 this is the only particle, and with a speed of 0 only gravity moves it.
  ps->Emit(1);
  ASSERT_EQ(ps->aliveCount(), 1);
  EXPECT_EQ(ps->particle(0).position, glm::vec3(5.f, 10.f, 0.f)) << "born at the emitter";
  for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
  // After ten steps of 0.1 s the exact fall is 5, leaving y at 5. Adding up in steps gives 4.5 or
  // 5.5, depending on whether speed or position is updated first, and the tolerance of 0.6 admits
  // both.
  EXPECT_NEAR(ps->particle(0).position.y, 10.f - 0.5f * 10.f * 1.f, 0.6f);
  EXPECT_TRUE(ps->bounds().Contains(ps->particle(0).position));
  // SizeAt and ColorAt take the share of life used, not seconds: halfway between 1 and 3 is 2.
  EXPECT_FLOAT_EQ(ps->SizeAt(0.5f), 2.f);
  // A colour key is its time followed by red, green, blue and alpha, so halfway each channel is
  // the mean of the two keys.
  EXPECT_EQ(ps->ColorAt(0.5f), glm::vec4(0.5f, 0.f, 0.5f, 0.5f));
  // Past the end of life the last key holds; the colour is not carried on beyond it.
  EXPECT_EQ(ps->ColorAt(2.f), glm::vec4(0.f, 0.f, 1.f, 0.f));
  // Together with the first ten this makes 2.1 s, just past the lifetime of 2.
  for (int i = 0; i < 11; ++i) ps->Simulate(0.1f);
  EXPECT_EQ(ps->aliveCount(), 0);
  EXPECT_TRUE(ps->bounds().empty());
}

TEST_F(Particles, LocalParticlesRideWithTheEmitterAndWorldOnesStay) {
  ParticleSystem* local = Make({{"rate", 0}, {"speed", 0}, {"lifetime", 5}, {"space", "local"}});
  ParticleSystem* world = Make({{"rate", 0}, {"speed", 0}, {"lifetime", 5}});
  ASSERT_TRUE(local && world);
  local->Emit(1);
  world->Emit(1);
  // Moved after the particles were born: only those in local space should follow.
  for (ParticleSystem* ps : {local, world}) ps->transform().SetPosition({0.f, 0.f, 20.f});
  local->Simulate(0.1f);
  world->Simulate(0.1f);
  // Only z is compared, the axis of the move.
  EXPECT_NEAR(local->bounds().center.z, 20.f, 0.01f);
  EXPECT_NEAR(world->bounds().center.z, 0.f, 0.01f);
}

TEST_F(Particles, BadSettingsAreReportedAndKeepSaneValues) {
  struct Case {
    json settings;
    const char* error;
  };
  // Each entry breaks one rule. The colour keys run backwards in time, 0.5 before 0.2, and the
  // burst has a time but no count.
  const Case cases[] = {
      {{{"maxParticles", 0}}, "maxParticles 0 must be 1 to 4096"},
      {{{"blend", "multiply"}}, "blend 'multiply' is not one of alpha, additive"},
      {{{"colors", {{0.5, 1, 1, 1, 1}, {0.2, 1, 1, 1, 1}}}}, "colors must be 1 to 4 keys"},
      {{{"bursts", {{{"time", 0}}}}}, "each burst needs a count"},
      {{{"rate", -3}}, "rate -3 must not be negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    world_.ClearLoadErrors();
    ParticleSystem* ps = Make(c.settings);
    // A bad setting must not cost the object its component; it is reported and the system still
    // exists.
    ASSERT_TRUE(ps);
    std::string all;
    for (const auto& e : world_.loadErrors()) all += e + "\n";
    EXPECT_NE(all.find(c.error), std::string::npos) << all;
    // The label that Make passes as the document's source.
    EXPECT_NE(all.find("test"), std::string::npos) << "names the file: " << all;
    // The rejected values, 0 and -3, must not end up in the fields.
    EXPECT_GE(ps->maxParticles, 1);
    EXPECT_GE(ps->rate, 0.f);
  }
}

// ---------------------------------------------------------------- drawn

TEST(ParticlesDrawn, AddedFireBrightensAndSmokeVeilsWhatIsBehind) {
  auto window = rendertest::OffscreenWindow(false, 160, 120);
  NS_REQUIRE_WINDOW(window, "GL context");
  World world(WorldOptions{rendertest::AssetsDir(), 1, false});
  RegisterRenderComponents(world.registry());
  Renderer& renderer = world.AddSystem(std::make_unique<Renderer>(world, std::move(window)));
  SceneObject& camObj = world.CreateObject("Camera");
  auto& cam = camObj.AddComponent<Camera>();
  cam.SetClearFlags(CameraClear::SolidColor);
  cam.SetBackgroundColor({0.2f, 0.2f, 0.2f, 1.f});
  // Places an emitter 6 units in front of the camera, differing only in name, settings and x.
  auto emitter = [&](const char* name, json s, float x) {
    s["type"] = "ParticleSystem";
    json doc = {{"name", name},
                {"transform", {{"type", "Transform"}, {"position", {x, 0, 6}}}},
                {"components", json::array({s})}};
    return world.InstantiateDocument(doc, "test")->GetComponent<ParticleSystem>();
  };
  // One large, still particle per emitter, so the middle of each can be sampled at a known point.
  const json common = {{"rate", 0}, {"speed", 0}, {"lifetime", 10}, {"size", 2.5}, {"softFade", 0}};
  json fire = common, smoke = common;
  fire.update({{"blend", "additive"}, {"look", "glow"}, {"colors", {{0, 1, 0.5, 0.1, 1}}}});
  smoke.update({{"blend", "alpha"}, {"look", "puff"}, {"colors", {{0, 0.9, 0.9, 0.9, 1}}}});
  ParticleSystem* f = emitter("Fire", fire, -1.8f);
  ParticleSystem* s = emitter("Smoke", smoke, 1.8f);
  f->Emit(1);
  s->Emit(1);
  std::vector<std::uint8_t> px;
  glm::ivec2 size;
  world.Step(1.0 / 60.0);
  ASSERT_TRUE(rendertest::StepAndCapture(world, renderer, px, size));
  // Reads the colour at a world point. Screen y counts from the bottom and the captured rows from
  // the top, so in an image 120 high y = 0 is row 119. The point must lie inside the picture, as
  // the index is not checked.
  auto at = [&](glm::vec3 p) {
    const glm::vec3 sp = cam.WorldToScreenPoint(p);
    const std::uint8_t* c =
        &px[(static_cast<std::size_t>(size.y - 1 - static_cast<int>(sp.y)) * size.x +
             static_cast<std::size_t>(sp.x)) *
            4];
    return glm::vec3(c[0], c[1], c[2]) / 255.f;
  };
  // The background is taken above and between the two particles.
  const glm::vec3 fc = at({-1.8f, 0.f, 6.f}), sc = at({1.8f, 0.f, 6.f}), bg = at({0.f, 2.f, 6.f});
  EXPECT_NEAR(bg.r, 0.2f, 0.02f);
  // Adding the orange to a grey of 0.2 lifts red far more than blue, since the fire has only 0.1
  // of blue.
  EXPECT_GT(fc.r, 0.8f) << "added on top of the grey";
  EXPECT_GT(fc.r, fc.b + 0.3f);
  EXPECT_GT(sc.g, 0.5f) << "the puff veils the grey";
  // The smoke has equal channels, so red and blue must stay close.
  EXPECT_NEAR(sc.r, sc.b, 0.08f);
  // The two systems blend differently and so cannot share a draw.
  EXPECT_GE(renderer.stats().drawCalls, 2);
}

}  // namespace
