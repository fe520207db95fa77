/*
 * Draws small scenes into an off-screen window and reads the pixels back to see what was drawn, in
 * what order and what was left out. Colour and Put fill the world, Frame steps it and captures the
 * picture into px_ and size_, and Pixel projects a world point with camera_ to find its colour
 * there. A change to the scene shows in Pixel only after the next Frame, and moving the camera in
 * between would make the two disagree.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

// A scene made in code: a camera at the origin looking along +Z over a black background.
class DrawOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    auto window = rendertest::OffscreenWindow(false, 200, 200);
    NS_REQUIRE_WINDOW(window, "GL 3.3 core");
    world_ = std::make_unique<World>(WorldOptions{rendertest::AssetsDir(), 1, false});
    // The world owns the renderer, so renderer_ is valid only as long as world_.
    renderer_ = &world_->AddSystem(std::make_unique<Renderer>(*world_, std::move(window)));
    // Fog would tint colours by distance and spoil the exact comparisons.
    renderer_->settings().fog = false;
    camera_ = &world_->CreateObject("cam").AddComponent<Camera>();
    camera_->SetClearFlags(CameraClear::SolidColor);
    camera_->SetBackgroundColor({0, 0, 0, 1});
    unlit_ = renderer_->assets().FindShader("Unlit");
    ASSERT_TRUE(unlit_);
  }
  std::shared_ptr<Material> Colour(glm::vec4 c, int queue = Material::kQueueGeometry) {
    auto m = std::make_shared<Material>(unlit_);
    m->SetColor("_DiffuseColor", c);
    m->SetRenderQueue(queue);
    return m;
  }
  MeshRenderer& Put(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat, glm::vec3 pos,
                    glm::vec3 scale = glm::vec3(1.f), int layer = 0) {
    SceneObject& o = world_->CreateObject("thing");
    o.SetLayer(layer);
    o.transform().SetPosition(pos);
    o.transform().SetLocalScale(scale);
    o.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(mat));
    return r;
  }
  glm::vec3 Pixel(const glm::vec3& world) {
    const auto& px = px_;
    const glm::ivec2 size = size_;
    glm::vec3 s = camera_->WorldToScreenPoint(world);
    // Screen y counts up from the bottom and the captured rows count down from the top. In a 200
    // by 200 frame, screen point (100, 100) is row 99, at byte (99 * 200 + 100) * 4 = 79,600.
    const int x = static_cast<int>(s.x), y = size.y - 1 - static_cast<int>(s.y);
    EXPECT_TRUE(x >= 0 && y >= 0 && x < size.x && y < size.y) << "off screen";
    // EXPECT does not stop the test, so this return keeps the read inside the buffer. No real
    // colour equals -1.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return glm::vec3(-1.f);
    const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size.x + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.f;
  }
  void Frame() { ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, px_, size_)); }

  std::unique_ptr<World> world_;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  std::shared_ptr<Shader> unlit_;
  std::vector<std::uint8_t> px_;  // the last frame
  glm::ivec2 size_{0};
};

TEST_F(DrawOrder, TransparentAfterOpaqueLayersCulledAndFrustumCulled) {
  auto cube = RenderAssets::Primitive("Cube");
  Put(cube, Colour({1, 0, 0, 1}), {0, 0, 10}, glm::vec3(8.f));
  Put(cube, Colour({0, 1, 0, 1}), {1.5f, 0, 4}, glm::vec3(1.f), 8);  // hidden layer
  Put(cube, Colour({1, 1, 1, 1}), {0, 0, -10});                      // behind the camera
  // Half-transparent blue in front of the red cube: drawn after it, blended over it.
  Put(RenderAssets::Primitive("Quad"), Colour({0, 0, 1, 0.5f}, Material::kQueueTransparent),
      {0, 0, 5}, glm::vec3(1.f));
  camera_->SetCullingMask(~(1u << 8));
  Frame();
  const glm::vec3 blended = Pixel({0, 0, 5});
  // Alpha 0.5 mixes half blue with half red. Drawn before the cube, the quad would have only black
  // behind it, and red would not come out at 0.5.
  EXPECT_NEAR(blended.r, 0.5f, 0.05f);
  EXPECT_NEAR(blended.b, 0.5f, 0.05f);
  // The line of sight passes z = 5 at y = 0.75, above the quad's edge at 0.5, so it meets the red
  // cube alone.
  EXPECT_EQ(Pixel({0, 1.5f, 10}), glm::vec3(1, 0, 0));
  // With the green cube hidden the ray goes on, passes the quad's plane at x = 2.14 and meets the
  // red front face at x = 2.57.
  EXPECT_EQ(Pixel({1.5f, 0, 3.5f}), glm::vec3(1, 0, 0)) << "layer 8 is not in the mask";
  // Of the four objects, the one on the masked layer is in neither count: one culled, two visible.
  EXPECT_EQ(renderer_->stats().culledRenderers, 1) << "the cube behind the camera";
  EXPECT_EQ(renderer_->stats().visibleRenderers, 2);
  camera_->SetCullingMask(~0u);
  Frame();
  EXPECT_EQ(Pixel({1.5f, 0, 3.5f}), glm::vec3(0, 1, 0));
}

TEST_F(DrawOrder, DynamicMeshEditsReachTheScreen) {
  MeshData quad = MeshData::Quad();
  quad.colors.assign(4, glm::vec4(1, 0, 0, 1));
  auto mesh = std::make_shared<Mesh>(quad, "dynamic", true);
  // The white material lets the vertex colours through unchanged, so the pixel shows whether the
  // edit arrived.
  Put(mesh, Colour({1, 1, 1, 1}), {0, 0, 4}, glm::vec3(2.f));
  Frame();
  EXPECT_EQ(Pixel({0, 0, 4}), glm::vec3(1, 0, 0));
  mesh->EditData().colors.assign(4, glm::vec4(0, 0, 1, 1));
  mesh->MarkDirty();
  Frame();
  EXPECT_EQ(Pixel({0, 0, 4}), glm::vec3(0, 0, 1));
}

TEST_F(DrawOrder, NothingIsDrawnWhileMinimised) {
  Put(RenderAssets::Primitive("Cube"), Colour({1, 0, 0, 1}), {0, 0, 10});
  Frame();
  EXPECT_GT(renderer_->stats().drawCalls, 0);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  // SDL copies the event into its queue, so the same struct can be changed and pushed again below.
  SDL_PushEvent(&e);
  EXPECT_FALSE(rendertest::StepAndCapture(*world_, *renderer_, px_, size_)) << "nothing drawn";
  EXPECT_TRUE(renderer_->window()->minimized());
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_GT(renderer_->stats().drawCalls, 0);
}

TEST_F(DrawOrder, SkyIsTheGradientOrTheCubeMap) {
  camera_->SetClearFlags(CameraClear::Sky);
  RenderSettings& s = renderer_->settings();
  s.skyHorizon = {0, 1, 0};
  s.skyTop = {0, 0, 1};
  s.skyBottom = {1, 0, 0};
  Frame();
  const glm::vec3 horizon = Pixel({0, 0, 50});
  EXPECT_NEAR(horizon.g, 1.f, 0.1f);
  // A rise of 20 over 40 is about 27 degrees above the horizon; the low point below mirrors it.
  const glm::vec3 high = Pixel({0, 20, 40});
  EXPECT_GT(high.b, high.g) << "above the horizon it turns to the top colour";
  const glm::vec3 low = Pixel({0, -20, 40});
  EXPECT_GT(low.r, low.g) << "below it, to the bottom colour";
  // The gradient colours stay set, so yellow shows that the cube map takes their place.
  s.skybox = Texture::GradientCube(8, {1, 1, 0}, {1, 1, 0}, {1, 1, 0});
  Frame();
  EXPECT_EQ(Pixel({0, 0, 50}), glm::vec3(1, 1, 0));
}

TEST_F(DrawOrder, PaintInTheEmissionColourCoversTheDiffuseColour) {
  auto standard = renderer_->assets().FindShader("Standard");
  ASSERT_TRUE(standard);
  auto painted = std::make_shared<Material>(standard);
  painted->SetColor("_DiffuseColor", {0, 0, 1, 1});
  painted->SetColor("_EmissionColor", {1, 0, 0, 1});
  // The clone starts with both colours, so the alpha of the emission colour is the one difference
  // between the two materials.
  auto plain = painted->Clone();
  plain->SetColor("_EmissionColor", {1, 0, 0, 0});  // alpha 0: no paint
  Put(RenderAssets::Primitive("Quad"), painted, {-1, 0, 5});
  Put(RenderAssets::Primitive("Quad"), plain, {1, 0, 5});
  Frame();
  const glm::vec3 p = Pixel({-1, 0, 5}), q = Pixel({1, 0, 5});
  EXPECT_GT(p.r, 0.3f);
  EXPECT_LT(p.b, 0.1f) << "the painted quad shows its paint, not the diffuse blue";
  EXPECT_GT(q.b, 0.3f);
  EXPECT_LT(q.r, 0.1f);
}

TEST_F(DrawOrder, CamerasDrawByDepthIntoTheirRects) {
  Camera& right = world_->CreateObject("right").AddComponent<Camera>();
  right.SetClearFlags(CameraClear::SolidColor);
  right.SetBackgroundColor({0, 0, 1, 1});
  // Covers the right half, pixels 100 to 199 of 200, so x = 20 lies outside it and x = 180 inside.
  right.SetRect({0.5f, 0.f, 0.5f, 1.f});
  camera_->SetBackgroundColor({1, 0, 0, 1});
  right.SetDepth(1.f);
  Frame();
  // A reference to px_, so the lambda reads the new picture after the second Frame.
  const auto& px = px_;
  auto at = [&](int x) {
    return glm::ivec3(px[(100 * 200 + x) * 4], px[(100 * 200 + x) * 4 + 1],
                      px[(100 * 200 + x) * 4 + 2]);
  };
  EXPECT_EQ(at(20), glm::ivec3(255, 0, 0));
  EXPECT_EQ(at(180), glm::ivec3(0, 0, 255)) << "the deeper camera draws last, in its rect";
  right.SetDepth(-1.f);
  Frame();
  EXPECT_EQ(at(180), glm::ivec3(255, 0, 0)) << "now the full-screen camera covers it";
}

// Fills its output with one colour and notes the order it ran in.
class FillEffect : public ImageEffect {
 public:
  FillEffect(std::vector<std::uint8_t> rgba, std::vector<int>* order, int id)
      : texture_(Texture::Create2D(1, 1, std::move(rgba), false)), order_(order), id_(id) {}
  void OnRenderImage(Graphics& g, RenderTexture& source, RenderTexture& destination) override {
    order_->push_back(id_);
    EXPECT_EQ(source.width(), destination.width());
    g.Blit(*texture_, destination);
  }

 private:
  std::shared_ptr<Texture> texture_;
  // Borrowed from the test body, so no frame may be drawn once that vector is gone.
  std::vector<int>* order_;
  int id_;
};

TEST_F(DrawOrder, CameraEffectsRunInComponentOrderAndTheirResultIsShown) {
  std::vector<int> order;
  // Green from this effect would be left on screen if the two ran in the other order.
  auto& first = camera_->sceneObject().AddComponent<FillEffect>(
      std::vector<std::uint8_t>{0, 255, 0, 255}, &order, 1);
  camera_->sceneObject().AddComponent<FillEffect>(std::vector<std::uint8_t>{255, 255, 0, 255},
                                                  &order, 2);
  Frame();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(Pixel({0, 0, 5}), glm::vec3(1, 1, 0)) << "the last effect's output reaches the screen";
  order.clear();
  first.SetEnabled(false);
  Frame();
  EXPECT_EQ(order, (std::vector<int>{2}));
  EXPECT_EQ(renderer_->graphics()->inUseCount(), 0) << "every temporary went back to the pool";
}

}  // namespace
