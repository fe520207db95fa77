/*
 * Draws real frames in an offscreen GL context and judges them by the pixels read back. One
 * fixture loads a scene, steps it and keeps the picture as a reference; its tests change a setting
 * or an object, capture again, and compare the two pictures or sample the pixel where a world
 * point lands. The checks that matter to both GL dialects are fixture methods, run once under
 * desktop GL and once under ES. The other fixture has no world: it sends a striped texture
 * straight through the blur effect. Both skip their tests when no context can be made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/PartBatch.h"
#include "engine/render/RadialBlurEffect2.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

// A captured picture. Row 0 is the top one here, whereas the camera's screen y starts at the
// bottom, so callers flip y before they sample.
struct Image {
  std::vector<std::uint8_t> px;  // RGBA rows top to bottom
  glm::ivec2 size{0};
  // Mean colour (0..1) of a square of half size `r` around a pixel (x, y from the top).
  glm::vec3 Mean(int cx, int cy, int r = 2) const {
    glm::vec3 sum{0.f};
    // Counts only the pixels inside the image, so a square cut by the edge still gives a true mean
    // and one wholly outside gives black instead of dividing by zero. The default radius of 2
    // reads 5 x 5 = 25 pixels, a radius of 0 just one.
    int n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
      for (int x = cx - r; x <= cx + r; ++x) {
        if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
        // Four bytes a pixel: (160, 3) in a picture 320 wide starts at byte (3 * 320 + 160) * 4 =
        // 4480.
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size.x + x) * 4];
        sum += glm::vec3(p[0], p[1], p[2]) / 255.f;
        ++n;
      }
    return n ? sum / static_cast<float>(n) : sum;
  }
};

std::string Describe(const glm::vec3& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class RenderCheckImage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gles() is virtual and is asked here, not in a constructor, so the derived fixture's answer
    // counts.
    auto window = rendertest::OffscreenWindow(Gles(), 320, 240);
    // Skipping returns from SetUp, and gtest then leaves out the test body, so the tests can rely
    // on the pointers set below.
    NS_REQUIRE_WINDOW(window, "GL 3.3 core or ES 3.0");
    world_ = std::make_unique<World>(WorldOptions{rendertest::AssetsDir(), 1, false});
    RegisterRenderComponents(world_->registry());
    // The world takes ownership of the renderer; the pointer kept here is borrowed and lasts as
    // long as the world.
    renderer_ = &world_->AddSystem(std::make_unique<Renderer>(*world_, std::move(window)));
    ASSERT_TRUE(world_->LoadScene("RenderCheck"));
    for (int i = 0; i < 2; ++i) world_->Step(1.0 / 60.0);
    ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, image_.px, image_.size));
    // The message is built only when the check fails, so front() is not reached on an empty list.
    ASSERT_TRUE(world_->loadErrors().empty()) << world_->loadErrors().front();
    camera_ = Camera::Main(*world_);
    ASSERT_TRUE(camera_);
  }
  // Chooses the context and thereby the shader dialect; everything else in the fixture is the same
  // for both.
  virtual bool Gles() const { return false; }
  void ExpectSkyGroundAndCars();
  void ExpectPartBatchDrawsTheSameInFewerDraws();
  // The colour where a world point lands on the screen.
  glm::vec3 At(const glm::vec3& world, int r = 2) const {
    glm::vec3 s = camera_->WorldToScreenPoint(world);
    EXPECT_GT(s.z, 0.f);
    // Turns screen y around: with 240 rows, y = 0 at the bottom becomes row 239 and y = 239
    // becomes row 0. The check on z above matters because a point behind the camera has no
    // meaningful pixel.
    return image_.Mean(static_cast<int>(s.x), image_.size.y - 1 - static_cast<int>(s.y), r);
  }

  std::unique_ptr<World> world_;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
  Image image_;
};

// The same scene through an OpenGL ES 3.0 context and the ES shader dialect (Android).
class RenderCheckImageGles : public RenderCheckImage {
  bool Gles() const override { return true; }
};

TEST_F(RenderCheckImage, SkyAtTheTopGroundBelowAndEachCarInItsColour) {
  ExpectSkyGroundAndCars();
}
TEST_F(RenderCheckImageGles, SkyAtTheTopGroundBelowAndEachCarInItsColour) {
  ExpectSkyGroundAndCars();
}

TEST_F(RenderCheckImage, APartBatchDrawsTheCarsAsTheirPartsDidInFewerDraws) {
  ExpectPartBatchDrawsTheSameInFewerDraws();
}
TEST_F(RenderCheckImageGles, APartBatchDrawsTheCarsAsTheirPartsDidInFewerDraws) {
  ExpectPartBatchDrawsTheSameInFewerDraws();
}

// Adds the batches to two cars of the loaded scene, takes a second picture of the otherwise
// unchanged view, and expects the same image from fewer draws.
void RenderCheckImage::ExpectPartBatchDrawsTheSameInFewerDraws() {
  // Read before the batches exist, so it counts the draws of the frame held in image_.
  const int before = renderer_->stats().drawCalls;
  for (const char* name : {"CarRed", "CarBlue"}) {
    SceneObject* car = world_->Find(name);
    ASSERT_NE(car, nullptr) << name;
    car->AddComponent<PartBatch>();
  }
  world_->Step(1.0 / 60.0);  // the batches are made at Start
  Image merged;
  ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, merged.px, merged.size));
  // Body, cabin and four wheels a car: one solid and one glass draw instead of six.
  EXPECT_LE(renderer_->stats().drawCalls, before - 2 * 4);
  // The loop below uses one index for both pictures, so their sizes must agree first.
  ASSERT_EQ(merged.size, image_.size);
  std::size_t off = 0;
  for (std::size_t i = 0; i < merged.px.size(); i += 4)
    for (std::size_t k = 0; k < 3; ++k)
      if (std::abs(int(merged.px[i + k]) - int(image_.px[i + k])) > 6) {
        // The break counts a pixel once, however many of its channels moved by more than 6 of 255.
        // Alpha is not compared.
        ++off;
        break;
      }
  // 320 x 240 is 76800 pixels, and a 200th of that is 384, so up to 383 may differ, for example
  // along edges.
  EXPECT_LT(off, merged.px.size() / 4 / 200) << "pixels that changed colour: " << off;
}

void RenderCheckImage::ExpectSkyGroundAndCars() {
  ASSERT_EQ(image_.size, glm::ivec2(320, 240));
  // Top centre: the sky gradient 20 degrees above the horizon (the camera pitches 10 down).
  const RenderSettings& s = renderer_->settings();
  const float up = std::sin(glm::radians(20.f));
  // The blend follows the square root of the height: sin 20 degrees is 0.342 and its root 0.585,
  // so the expected colour lies about 58% of the way from horizon to top.
  const glm::vec3 expectSky = glm::mix(s.skyHorizon, s.skyTop, std::sqrt(up));
  const glm::vec3 sky = image_.Mean(160, 3);
  EXPECT_LT(glm::length(sky - expectSky), 0.1f) << Describe(sky) << " vs " << Describe(expectSky);

  // Below: the road before the cars (dark grey) and the grass beside it (green), lit.
  const glm::vec3 road = At({1.5f, 0.f, -6.f});
  EXPECT_LT(road.r + road.g + road.b, 1.0f) << Describe(road);
  // Red and blue close together mean grey rather than a tint; the sum above keeps it dark, below a
  // third of full brightness on average.
  EXPECT_LT(std::abs(road.r - road.b), 0.08f) << Describe(road);
  const glm::vec3 grass = At({-9.6f, 0.f, 2.f});
  EXPECT_GT(grass.g, grass.r + 0.05f) << Describe(grass);
  EXPECT_GT(grass.g, grass.b + 0.05f) << Describe(grass);
  EXPECT_GT(glm::length(grass - sky), 0.3f);

  struct Car {
    const char* name;
    int channel;
  };
  // The number is the index into the colour vector of the channel that must lead both others by
  // 0.25.
  for (const Car& car : {Car{"CarRed", 0}, Car{"CarGreen", 1}, Car{"CarBlue", 2}}) {
    SceneObject* body = world_->Find(std::string(car.name) + "/Body");
    ASSERT_TRUE(body) << car.name;
    // The back of the body, below the windows.
    const glm::vec3 p = body->transform().TransformPoint({0.f, 0.f, -0.45f});
    const glm::vec3 c = At(p, 1);
    for (int other = 0; other < 3; ++other) {
      if (other == car.channel) continue;
      EXPECT_GT(c[car.channel], c[other] + 0.25f) << car.name << " " << Describe(c);
    }
  }
}

TEST_F(RenderCheckImage, StatsCountMergedDrawCallsAndScreenshotsWriteAPng) {
  const RenderStats& st = renderer_->stats();
  EXPECT_GT(st.drawCalls, 5);
  EXPECT_LT(st.drawCalls - st.shadowDrawCalls, 60) << "static scenery should be merged";
  EXPECT_GT(st.triangles, 500);
  EXPECT_GT(renderer_->staticBatchCount(), 0);
  const std::string path = std::string(NS_BINARY_DIR) + "/render-check-test.png";
  // A picture left by an earlier run would otherwise let the load below succeed without a new one
  // being written.
  std::remove(path.c_str());
  bool written = false;
  renderer_->RequestScreenshot(path, [&](bool ok, const std::string&) { written = ok; });
  // The picture comes from a drawn frame, so a step has to run between the request and the check.
  world_->Step(1.0 / 60.0);
  ASSERT_TRUE(written);
  auto png = Texture::LoadPng(path, false);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 320);
  EXPECT_EQ(png->height(), 240);
}

TEST_F(RenderCheckImage, DebugLinesAndOverlaysDrawOverTheScene) {
  renderer_->debugDraw().SetEnabled(true);
  const glm::vec3 a{-3.f, 2.5f, -2.f}, b{3.f, 2.5f, -2.f};
  renderer_->debugDraw().DrawLine(a, b, {1, 0, 1, 1}, 10.f);
  renderer_->AddOverlay(0, [](Batch2D& batch) { batch.DrawRect({0, 0, 20, 20}, {1, 1, 0, 1}); });
  // Overwrites the reference picture on purpose, because At() samples image_ and must see the new
  // frame.
  ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, image_.px, image_.size));
  // Radius 0 reads a single pixel; a wider square would mix the scene behind a thin line into the
  // mean.
  const glm::vec3 line = At((a + b) * 0.5f, 0);
  EXPECT_GT(line.r, 0.9f) << Describe(line);
  EXPECT_LT(line.g, 0.1f) << Describe(line);
  EXPECT_GT(line.b, 0.9f) << Describe(line);
  // Row 234 is 5 rows above the bottom one, so the 5 x 5 square covers 3 to 7 from both edges,
  // well inside the 20 x 20 rectangle.
  const glm::vec3 corner = image_.Mean(5, image_.size.y - 6, 2);  // overlay origin: bottom left
  EXPECT_GT(corner.r, 0.95f) << Describe(corner);
  EXPECT_GT(corner.g, 0.95f) << Describe(corner);
  EXPECT_LT(corner.b, 0.05f) << Describe(corner);
}

TEST_F(RenderCheckImage, RenderScaleDrawsSmallerAndStillFillsTheWindow) {
  renderer_->SetRenderScale(0.5f);
  Image half;
  ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, half.px, half.size));
  // The scene is drawn at half scale, yet the capture keeps the window's size, so one pixel
  // position serves both pictures.
  EXPECT_EQ(half.size, image_.size);
  EXPECT_LT(glm::length(half.Mean(160, 3) - image_.Mean(160, 3)), 0.05f);
  const glm::vec3 road = camera_->WorldToScreenPoint({2.f, 0.f, -6.f});
  const int x = static_cast<int>(road.x), y = image_.size.y - 1 - static_cast<int>(road.y);
  // At() reads only image_, hence the position worked out by hand. The 7 x 7 mean evens out detail
  // lost in the smaller drawing.
  EXPECT_LT(glm::length(half.Mean(x, y, 3) - image_.Mean(x, y, 3)), 0.05f);
}

TEST_F(RenderCheckImage, TheSunCastsShadowsThatLowQualityDrops) {
  // A low sun ahead of the camera throws each car's shadow back along the road, where the
  // road 3 m behind the car's middle lies in it.
  SceneObject* sun = world_->Find("Sun");
  ASSERT_TRUE(sun);
  // At 15 degrees a height of 1 m throws a shadow 1 / tan 15 = 3.7 m long on flat ground, enough
  // to cover the point sampled 3 m back.
  sun->transform().SetEulerAngles({15.f, 180.f, 0.f});
  auto capture = [&](Image& im) {
    return rendertest::StepAndCapture(*world_, *renderer_, im.px, im.size);
  };
  // Returns for each car the sum of the three channels (0 to 3) at that point, always in the same
  // order, so that results can be compared by index.
  auto behindCars = [&](const Image& im) {
    std::vector<float> out;
    for (const char* car : {"CarRed", "CarGreen", "CarBlue"}) {
      glm::vec3 p = world_->Find(car)->transform().position() + glm::vec3(0.f, 0.f, -3.f);
      p.y = 0.05f;
      const glm::vec3 s = camera_->WorldToScreenPoint(p);
      const glm::vec3 c = im.Mean(static_cast<int>(s.x), im.size.y - 1 - static_cast<int>(s.y));
      out.push_back(c.r + c.g + c.b);
    }
    return out;
  };
  Image shadowed, lit, low;
  ASSERT_TRUE(capture(shadowed));
  EXPECT_GT(renderer_->stats().shadowDrawCalls, 0);
  renderer_->settings().shadows = false;
  ASSERT_TRUE(capture(lit));
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0);
  // Shadows must be on again here, or the next picture would lack them whatever the quality does.
  renderer_->settings().shadows = true;
  renderer_->SetQuality(RenderQuality::Low);
  ASSERT_TRUE(capture(low));
  EXPECT_EQ(renderer_->stats().shadowDrawCalls, 0) << "low quality draws no shadows";
  const auto a = behindCars(shadowed), b = behindCars(lit), c = behindCars(low);
  for (std::size_t i = 0; i < a.size(); ++i) {
    // With a lit sum of 0.9, the shadowed one must stay below 0.72.
    EXPECT_LT(a[i], b[i] * 0.8f) << "car " << i << " casts no shadow";
    EXPECT_NEAR(c[i], b[i], 0.08f) << "car " << i;
  }
}

TEST_F(RenderCheckImage, BloomBrightensAroundBrightPixelsOnHighQualityOnly) {
  // Adds up every eighth pixel both ways, 40 x 30 = 1200 samples at 320 x 240. The sum is not
  // divided, which is fine while the pictures compared have the same size.
  auto mean = [](const Image& im) {
    float sum = 0.f;
    for (int y = 4; y < im.size.y; y += 8)
      for (int x = 4; x < im.size.x; x += 8) {
        const glm::vec3 c = im.Mean(x, y, 0);
        sum += c.r + c.g + c.b;
      }
    return sum;
  };
  // A reference to the live settings, so the values set below apply from the next frame. image_
  // was captured before them and serves as the baseline.
  RenderSettings& s = renderer_->settings();
  s.bloom = true;
  s.bloomThreshold = 0.3f;  // the bright sky and pavements glow
  s.bloomIntensity = 1.f;
  Image bloom, low;
  ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, bloom.px, bloom.size));
  EXPECT_GT(mean(bloom), mean(image_) * 1.05f);
  renderer_->SetQuality(RenderQuality::Low);
  ASSERT_TRUE(rendertest::StepAndCapture(*world_, *renderer_, low.px, low.size));
  EXPECT_LT(mean(low), mean(image_) * 1.02f) << "low quality draws no bloom";
}

// ---------------------------------------------------------------- radial blur

class RadialBlur : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;
  void SetUp() override {
    window_ = rendertest::OffscreenWindow(false, 64, 64);
    NS_REQUIRE_WINDOW(window_, "GL 3.3 core");
    graphics_ = std::make_unique<Graphics>();
    // Vertical stripes, 8 pixels wide.
    std::vector<std::uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Columns 0 to 7 are 0, 8 to 15 are 255, and so on. Green is the opposite of red, so a
        // blur shows strongly in both, while the constant blue gives it nothing to change.
        std::uint8_t v = (x / 8) % 2 ? 255 : 0;
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kSize + x) * 4];
        p[0] = v;
        p[1] = static_cast<std::uint8_t>(255 - v);
        p[2] = 64;
        p[3] = 255;
      }
    pattern_ = Texture::Create2D(kSize, kSize, std::move(px), false);
    source_ = graphics_->GetTemporary(kSize, kSize);
    graphics_->Blit(*pattern_, *source_);
    // Later results are compared with this read-back instead of the array above, so both sides
    // went through the same copy and read.
    graphics_->ReadPixels(*source_, sourcePixels_);
    RenderAssets assets(rendertest::AssetsDir());
    effect_.CurShader = assets.FindShader("Hidden/RadialBlur");
    ASSERT_TRUE(effect_.CurShader);
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when there is no Graphics and no source to give
    // back.
    if (graphics_) graphics_->ReleaseTemporary(source_);
    graphics_.reset();
  }
  // Applies the effect to the stripes and returns the result. The target is released only after
  // its pixels are read, since a released one may be handed out again.
  std::vector<std::uint8_t> Run(float lerp) {
    effect_.lerpFactor = lerp;
    RenderTexture* out = graphics_->GetTemporary(kSize, kSize);
    effect_.OnRenderImage(*graphics_, *source_, *out);
    std::vector<std::uint8_t> px;
    graphics_->ReadPixels(*out, px);
    graphics_->ReleaseTemporary(out);
    return px;
  }
  // The largest difference in any byte, alpha included; b must be at least as long as a.
  static int MaxDiff(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
  }

  // Declared first and so destroyed last: the members below hold GL objects, which need the
  // window's context while they are freed.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Graphics> graphics_;
  std::shared_ptr<Texture> pattern_;
  RenderTexture* source_ = nullptr;
  std::vector<std::uint8_t> sourcePixels_;
  RadialBlurEffect2 effect_;
};

TEST_F(RadialBlur, LerpFactorMixesTheSharpAndTheBlurredImage) {
  EXPECT_FLOAT_EQ(effect_.blurFactor, 1.f);
  EXPECT_EQ(effect_.downSampleFactor, 2);
  EXPECT_EQ(effect_.blurCenter, glm::vec2(0.5f));
  const auto sharp = Run(0.f);
  const auto blurred = Run(1.f);
  const auto half = Run(0.5f);
  EXPECT_LE(MaxDiff(sharp, sourcePixels_), 1) << "lerpFactor 0 keeps the image";
  EXPECT_GT(MaxDiff(blurred, sourcePixels_), 60) << "lerpFactor 1 is the blurred image";
  // 0.5 is the midpoint of the two, pixel by pixel.
  int worst = 0;
  for (std::size_t i = 0; i < half.size(); ++i) {
    // Rounds up: 0 and 255 give 128. The limit of 2 below leaves room for the rounding in the
    // three pictures.
    const int mid = (int(sharp[i]) + int(blurred[i]) + 1) / 2;
    worst = std::max(worst, std::abs(int(half[i]) - mid));
  }
  EXPECT_LE(worst, 2);
  EXPECT_NE(effect_.CurMaterial(), nullptr);
  // The one still in use is source_, which the fixture holds until TearDown.
  EXPECT_EQ(graphics_->inUseCount(), 1) << "the effect released its temporaries";
}

TEST_F(RadialBlur, WithoutAUsableShaderTheImageIsCopiedUnchanged) {
  effect_.CurShader = nullptr;
  EXPECT_EQ(effect_.CurMaterial(), nullptr);
  EXPECT_EQ(MaxDiff(Run(1.f), sourcePixels_), 0);
  std::string error;
  // The pass header is enough for Parse to return a shader, but its body does not compile. That
  // shows only when a material is asked for, and the effect must then copy as it does for null.
  effect_.CurShader = Shader::Parse("bad", "#pragma pass A\nvoid main() { oops; }\n", error);
  ASSERT_TRUE(effect_.CurShader);
  EXPECT_EQ(effect_.CurMaterial(), nullptr);
  EXPECT_EQ(MaxDiff(Run(1.f), sourcePixels_), 0);
}

TEST_F(RadialBlur, TemporariesAreReusedBySizeAndFormat) {
  RenderTexture* a = graphics_->GetTemporary(16, 16);
  graphics_->ReleaseTemporary(a);
  RenderTexture* b = graphics_->GetTemporary(16, 16);
  EXPECT_EQ(a, b);
  RenderTexture* c = graphics_->GetTemporary(16, 16);
  EXPECT_NE(b, c) << "a target in use is never handed out twice";
  RenderTexture* d = graphics_->GetTemporary(16, 16, RenderTextureFormat::RGBA16F);
  EXPECT_NE(d, b);
  EXPECT_EQ(d->format(), RenderTextureFormat::RGBA16F);
  // a is the same target as b, so listing it too would release it twice.
  for (RenderTexture* t : {b, c, d}) graphics_->ReleaseTemporary(t);
  // The first run fills the pool with what the effect needs; only the second can show that nothing
  // more is made.
  Run(0.5f);
  const int pooled = graphics_->pooledCount();
  Run(0.5f);
  EXPECT_EQ(graphics_->pooledCount(), pooled) << "a steady frame makes no new targets";
}

}  // namespace
