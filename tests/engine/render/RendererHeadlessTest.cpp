/*
 * Runs the render code without a window or GL context: the renderer is built on a null window and
 * still counts cameras and renderers, groups static ones and runs overlays, but draws nothing. The
 * fixture tests build or load objects, step the world so that the renderer takes the changes in,
 * and then read its counts and settings. Further tests feed broken templates, scenes and materials
 * and look for the matching error texts. The last ones check asset names, caching and the PNG
 * round trip.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

// gtest builds a new fixture for each test, so every test starts with its own empty world and
// renderer.
class HeadlessRender : public ::testing::Test {
 protected:
  // The assets folder is a parameter so that a derived fixture can run the same setup on files of
  // its own.
  explicit HeadlessRender(std::string assets = rendertest::AssetsDir())
      : world_(WorldOptions{assets, 7, true}) {
    RegisterRenderComponents(world_.registry());
    // The null window is what makes the renderer headless. The world owns it; the pointer is
    // borrowed.
    renderer_ = &world_.AddSystem(std::make_unique<Renderer>(world_, nullptr));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(1.0 / 60.0);
  }
  // Gives null both for an unknown path and for an object without a MeshRenderer, so callers check
  // it before use.
  MeshRenderer* RendererOf(std::string_view path) {
    SceneObject* o = world_.Find(path);
    return o ? o->GetComponent<MeshRenderer>() : nullptr;
  }
  // A static or moving cube with a material, made in code.
  MeshRenderer& Cube(const std::string& name, const std::shared_ptr<Material>& mat, bool isStatic,
                     glm::vec3 pos = {}) {
    // The cubes share one primitive mesh and whatever material is passed in; passing the same
    // pointer to several calls is what lets them merge. The returned reference lives only as long
    // as the object.
    SceneObject& o = world_.CreateObject(name);
    o.SetStatic(isStatic);
    o.transform().SetPosition(pos);
    o.AddComponent<MeshFilter>().SetSharedMesh(RenderAssets::Primitive("Cube"));
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(mat);
    return r;
  }

  World world_;
  Renderer* renderer_ = nullptr;
};

TEST_F(HeadlessRender, RenderCheckRunsWithoutWindowOrGlAndComponentsStillAnswer) {
  int overlayCalls = 0;
  glm::ivec2 overlaySize{0};
  renderer_->AddOverlay(0, [&](Batch2D& b) {
    ++overlayCalls;
    overlaySize = b.size();
    b.DrawRect({10, 10, 100, 20}, {1, 1, 1, 1});
  });
  ASSERT_TRUE(world_.LoadScene("RenderCheck"));
  Frames(5);
  EXPECT_TRUE(world_.loadErrors().empty()) << world_.loadErrors().front();
  // SDL_WasInit returns the subsystems already started out of those asked about, so 0 means video
  // is off.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "headless must not start SDL video";
  EXPECT_TRUE(renderer_->headless());
  EXPECT_EQ(renderer_->graphics(), nullptr);
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  EXPECT_EQ(renderer_->cameraCount(), 1);
  EXPECT_GT(renderer_->rendererCount(), 30);
  EXPECT_EQ(overlayCalls, 5) << "the UI overlay runs headless too";
  // Without a window the overlay is given this fixed size to lay itself out in.
  EXPECT_EQ(overlaySize, glm::ivec2(1280, 720));
  ASSERT_TRUE(Camera::Main(world_));
  EXPECT_EQ(Camera::Main(world_)->sceneObject().name(), "Main Camera");
  MeshRenderer* body = RendererOf("CarRed/Body");
  ASSERT_TRUE(body);
  const glm::vec3 carPos = world_.Find("CarRed")->transform().position();
  // Bounds are answered without GL; a point 0.6 above the car's origin lies inside its body.
  EXPECT_TRUE(body->bounds().Contains(carPos + glm::vec3(0, 0.6f, 0)));
  EXPECT_EQ(body->sharedMaterial()->GetColor("_EmissionColor"), glm::vec4(0.9f, 0.08f, 0.06f, 1.f))
      << "the scene's override gave this car its paint";
  EXPECT_FLOAT_EQ(renderer_->settings().fogEnd, 260.f) << "the scene's render block";
}

TEST_F(HeadlessRender, MaterialMakesOneCopyAndLeavesTheSharedMaterialAlone) {
  ASSERT_TRUE(world_.LoadScene("RenderCheck"));
  Frames(1);
  MeshRenderer* red = RendererOf("CarRed/Cabin");
  MeshRenderer* blue = RendererOf("CarBlue/Cabin");
  ASSERT_TRUE(red && blue);
  ASSERT_EQ(red->sharedMaterial(), blue->sharedMaterial()) << "windows share one material";
  // Stays valid after the red car switches to its own copy, because the blue car's renderer still
  // uses it.
  Material* shared = red->sharedMaterial();
  const glm::vec4 before = shared->GetColor("_DiffuseColor");
  Material* own = red->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(red->material(), own) << "the copy is made once";
  own->SetColor("_DiffuseColor", {1, 0, 1, 1});
  EXPECT_EQ(blue->sharedMaterial()->GetColor("_DiffuseColor"), before);
  // After material() the copy has taken the shared one's place in this renderer, so
  // sharedMaterial() returns it as well.
  EXPECT_EQ(red->sharedMaterial(), own);
}

TEST_F(HeadlessRender, StaticRenderersMergeByMaterialAndLeaveTheBatchWhenTheyChange) {
  std::string error;
  // Batches are formed by material, so a shader with an empty pass is enough here.
  auto shader = Shader::Parse("s", "#pragma pass A\n", error);
  auto grey = std::make_shared<Material>(shader, "grey");
  auto red = std::make_shared<Material>(shader, "red");
  std::vector<MeshRenderer*> statics;
  for (int i = 0; i < 6; ++i)
    statics.push_back(&Cube("s" + std::to_string(i), i % 2 ? red : grey, true, {i * 3.f, 0, 0}));
  MeshRenderer& moving = Cube("moving", grey, false);
  Frames(1);
  // Even cubes are grey and odd ones red, which makes one batch for each material. The moving cube
  // is grey too but stays out because it is not static.
  EXPECT_EQ(renderer_->staticBatchCount(), 2);
  for (auto* r : statics) EXPECT_TRUE(r->batched());
  EXPECT_FALSE(moving.batched());

  // Its own material takes a renderer out of its batch; a disabled one leaves too.
  statics[0]->material()->SetColor("_DiffuseColor", {1, 1, 0, 1});
  statics[1]->sceneObject().SetActive(false);
  Frames(1);
  EXPECT_FALSE(statics[0]->batched());
  EXPECT_FALSE(statics[1]->batched());
  EXPECT_TRUE(statics[2]->batched());
  // Cubes 2 and 4 remain in grey, 3 and 5 in red, so there are still two batches.
  EXPECT_EQ(renderer_->staticBatchCount(), 2);
  // The pointer in statics[2] is dead from here on, so only counts are read afterwards.
  world_.DestroyImmediate(statics[2]->sceneObject());
  Frames(1);
  // Seven cubes were made; one is destroyed and the inactive one is not counted, which leaves
  // five.
  EXPECT_EQ(renderer_->rendererCount(), 5);
}

TEST_F(HeadlessRender, ScreenshotsFailAtOnceWithoutAWindow) {
  // result starts as true, so only a callback that reports failure can pass. No frame is stepped:
  // the answer has to come during the request itself.
  bool called = false, result = true;
  renderer_->RequestScreenshot("never.png", [&](bool ok, const std::string&) {
    called = true;
    result = ok;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(result);
  std::vector<std::uint8_t> px;
  glm::ivec2 size;
  EXPECT_FALSE(renderer_->ReadScreen(px, size));
}

TEST_F(HeadlessRender, CameraProjectsInTheGamesAxes) {
  SceneObject& o = world_.CreateObject("cam");
  auto& cam = o.AddComponent<Camera>();
  cam.SetFieldOfView(60.f);
  // A point straight ahead lands in the middle of the 1280 x 720 screen, and z is its distance in
  // front of the camera.
  const glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 640.f, 1e-3f);
  EXPECT_NEAR(centre.y, 360.f, 1e-3f);
  EXPECT_NEAR(centre.z, 10.f, 1e-4f);
  EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 640.f) << "+X is to the right";
  EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 360.f) << "+Y is up (screen y from the bottom)";
  EXPECT_LT(cam.WorldToScreenPoint({0, 0, -10}).z, 0.f) << "behind the camera";
  // Top edge of the view at 60 degrees vertical field of view.
  EXPECT_NEAR(cam.WorldToScreenPoint({0, std::tan(glm::radians(30.f)) * 10.f, 10}).y, 720.f, 0.1f);
  glm::vec3 origin, dir;
  cam.ScreenPointToRay({640, 360}, origin, dir);
  EXPECT_NEAR(dir.z, 1.f, 1e-4f);
  // The camera looks along +Z by default, so a yaw of 90 degrees turns it to +X.
  o.transform().SetEulerAngles({0, 90, 0});  // now looking along +X
  cam.ScreenPointToRay({640, 360}, origin, dir);
  EXPECT_NEAR(dir.x, 1.f, 1e-4f);
  const glm::vec3 p = o.transform().position() + glm::vec3(7, 0.5f, -0.25f);
  cam.ScreenPointToRay(glm::vec2(cam.WorldToScreenPoint(p)), origin, dir);
  // The cross product of two unit vectors is as long as the sine of the angle between them, so it
  // is near zero when the ray runs through the point that was projected.
  EXPECT_LT(glm::length(glm::cross(dir, glm::normalize(p - origin))), 1e-3f) << "round trip";
}

TEST_F(HeadlessRender, TemplateSettingsAreCheckedWithFileAndPlace) {
  const auto doc = nlohmann::json::parse(R"({
    "name": "Broken",
    "components": [
      {"type": "Camera", "clear": "stars", "near": 5, "far": 1},
      {"type": "MeshFilter", "mesh": "Teapot"},
      {"type": "MeshRenderer", "materials": ["NoSuchMaterial", {"shader": "Standard", "properties": {"_Sparkle": 1}}]},
      {"type": "RadialBlurEffect2", "CurShader": "Hidden/NoBlur", "downSampleFactor": 40}
    ]})");
  // The document comes from memory; the path is passed along so that the errors can name it. One
  // call has to report the faults of all four components, not stop at the first.
  world_.InstantiateDocument(doc, "templates/Broken.json");
  const auto& errors = world_.loadErrors();
  // Both texts must occur in the same message, so an error that does not say where it came from
  // fails the check.
  auto has = [&](const std::string& text) {
    for (const auto& e : errors)
      if (e.find(text) != std::string::npos && e.find("Broken") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("clear 'stars'"));
  EXPECT_TRUE(has("near 5 and far 1"));
  EXPECT_TRUE(has("unknown mesh 'Teapot'"));
  EXPECT_TRUE(has("no material 'NoSuchMaterial'"));
  EXPECT_TRUE(has("has no property '_Sparkle'"));
  EXPECT_TRUE(has("no shader 'Hidden/NoBlur'"));
  EXPECT_TRUE(has("downSampleFactor 40"));
}

class BrokenRenderBlock : public HeadlessRender {
 protected:
  // The base builds its world from the folder, so Dir() has to create it first. It is static
  // because no part of this object exists yet at that point.
  BrokenRenderBlock() : HeadlessRender(Dir()) {}
  static std::string Dir() {
    // Made once per process and then reused; the process id keeps parallel runs in separate
    // folders.
    static const std::string dir = [] {
      auto d = std::filesystem::temp_directory_path() / ("ns-render-" + std::to_string(::getpid()));
      std::filesystem::create_directories(d / "scenes");
      // The temporary stream closes at the end of the statement, so the scene is complete on disk
      // before a test loads it. Good fields stand among the bad ones on purpose.
      std::ofstream(d / "scenes/Odd.json")
          << R"({"render": {"fogStart": "near", "skyTop": [1, 2], "skybox": "Nowhere", "fogEnd": 90, "shadows": 1, "shadowDistance": 2, "bloom": true}, "objects": []})";
      return d.string();
    }();
    return dir;
  }
};

TEST_F(BrokenRenderBlock, ReportsEachBadFieldAndKeepsDefaults) {
  ASSERT_TRUE(world_.LoadScene("Odd"));
  Frames(1);
  std::string all;
  for (const auto& e : world_.loadErrors()) all += e + "\n";
  EXPECT_NE(all.find("scenes/Odd.json: render.fogStart must be a number"), std::string::npos)
      << all;
  EXPECT_NE(all.find("render.skyTop must be [r, g, b]"), std::string::npos) << all;
  EXPECT_NE(all.find("no cube map 'Nowhere'"), std::string::npos) << all;
  EXPECT_NE(all.find("render.shadows must be true or false"), std::string::npos) << all;
  EXPECT_NE(all.find("render.shadowDistance 2 must be 5 to 500 metres"), std::string::npos) << all;
  // A number out of range is moved to the nearest limit, here from 2 to 5, while a value of the
  // wrong shape, such as skyTop, leaves the default.
  EXPECT_FLOAT_EQ(renderer_->settings().shadowDistance, 5.f);
  EXPECT_TRUE(renderer_->settings().bloom);
  // fogEnd and bloom come after faulty fields and are still taken over: one bad field does not end
  // the reading.
  EXPECT_FLOAT_EQ(renderer_->settings().fogEnd, 90.f);
  EXPECT_EQ(renderer_->settings().skyTop, RenderSettings{}.skyTop);
}

TEST(RenderAssets, RefusesNamesThatLeaveTheAssetsFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"RenderCheck/Ground", true},
      {"Standard", true},
      {"../etc/passwd", false},
      {"a/../../b", false},
      {"/etc/passwd", false},
      {"a\\b", false},
      {"", false},
      {"..", false},
      {"a/..b", true},
  };
  // CheckName returns an error text, empty when the name is fine. Two dots are refused as a whole
  // path part, so 'a/..b' passes while 'a/../../b' does not.
  for (auto [name, ok] : cases) EXPECT_EQ(RenderAssets::CheckName(name).empty(), ok) << name;
  RenderAssets assets(rendertest::AssetsDir());
  EXPECT_EQ(assets.LoadMaterial("../scenes/RenderCheck"), nullptr);
  EXPECT_EQ(assets.FindShader("/etc/passwd"), nullptr);
}

TEST(RenderAssets, LoadsMaterialsWithTexturesCubeMapsAndCachesThem) {
  RenderAssets assets(rendertest::AssetsDir());
  auto window = assets.LoadMaterial("RenderCheck/Window");
  ASSERT_TRUE(window);
  // Compares pointers: the second load must return the very same material, not an equal one.
  EXPECT_EQ(window, assets.LoadMaterial("RenderCheck/Window"));
  auto cube = window->GetTexture("_ReflectionMap");
  ASSERT_TRUE(cube);
  EXPECT_EQ(cube->dimension(), TextureDimension::Cube);
  EXPECT_GT(window->GetFloat("_Reflectivity"), 0.5f);
  std::string error;
  // On a bad document the result is null and the reason goes into error. The string is reused, so
  // each check below looks for a text that only its own case produces.
  EXPECT_FALSE(assets.MaterialFromJson(
      nlohmann::json::parse(R"({"properties": {"_Glow": "lots"}})"), "m", error));
  EXPECT_NE(error.find("_Glow: a number is expected"), std::string::npos) << error;
  EXPECT_FALSE(assets.MaterialFromJson(nlohmann::json::parse(R"({"shader": "Nope"})"), "m", error));
  EXPECT_NE(error.find("shader 'Nope'"), std::string::npos) << error;
  EXPECT_FALSE(assets.MaterialFromJson(
      nlohmann::json::parse(R"({"properties": {"_ReflectionMap": "NoCube"}})"), "m", error));
  EXPECT_NE(error.find("no cube map 'NoCube'"), std::string::npos) << error;
}

}  // namespace

namespace {

TEST(Png, WrittenTopDownAndLoadedBottomUpForGl) {
  const std::string path = std::string(NS_BINARY_DIR) + "/png-round-trip.png";
  // 2x2, top row red then green, bottom row blue then white.
  const std::vector<std::uint8_t> rgba = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 255};
  ASSERT_TRUE(engine::Renderer::WritePng(path, rgba, {2, 2}));
  auto t = engine::Texture::LoadPng(path, false);
  ASSERT_TRUE(t);
  ASSERT_EQ(t->width(), 2);
  const auto px = t->pixels();
  // The first four bytes are the bottom left pixel, blue, although the file was written with the
  // red row first.
  EXPECT_EQ(std::vector<std::uint8_t>(px.begin(), px.begin() + 4),
            (std::vector<std::uint8_t>{0, 0, 255, 255}))
      << "GL's first row is the image's bottom row";
  // A row of 2 pixels takes 8 bytes, so byte 8 starts the second row, which holds the top left
  // red.
  EXPECT_EQ(std::vector<std::uint8_t>(px.begin() + 8, px.begin() + 12),
            (std::vector<std::uint8_t>{255, 0, 0, 255}));
  // Overwrites the good picture; the stream is closed at the end of the statement, so the load
  // reads the new text.
  std::ofstream(path, std::ios::binary) << "not a png at all";
  EXPECT_EQ(engine::Texture::LoadPng(path), nullptr);
  EXPECT_EQ(engine::Texture::LoadPng(path + ".missing"), nullptr);
  // 4 x 4 pixels need 64 bytes and rgba has 16. The texture below needs 16 and gets 3. Both are
  // refused by the size check.
  EXPECT_FALSE(engine::Renderer::WritePng(path, rgba, {4, 4})) << "too few pixels for the size";
  EXPECT_EQ(engine::Texture::Create2D(2, 2, {1, 2, 3}), nullptr) << "wrong byte count";
}

}  // namespace
