/*
 * Checks the geometry that UI images and text record, by reading back vertices instead of
 * comparing pixels. A test sets up the Image held by Drawn, calls Draw to lay down one frame in a
 * Batch2D, and then looks at the quad count, positions, UVs or colours. Covered area is the common
 * measure for fills and sliced images. The last test leaves drawing aside and asks the sprite
 * store for names that exist and names that do not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestWorld.h"
#include "engine/render/Batch2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/Text.h"

namespace {

using engine::Batch2D;
using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using uitest::UiWorld;

// Covered area of the recorded triangles, in pixels.
float Area(const Batch2D& b) {
  float area = 0.f;
  const auto v = b.vertices();
  // Three vertices in a row form one triangle. Writing i + 2 < size, instead of subtracting from
  // an unsigned size, also holds for an empty batch.
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const glm::vec2 a = v[i].position, c = v[i + 1].position, d = v[i + 2].position;
    // Half the absolute cross product of two edges, so the winding does not matter. Overlapping
    // triangles count twice, which lets a wrong overlap show up as too much area.
    area += std::fabs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * 0.5f;
  }
  return area;
}

// Holds an image of 200x100 in the middle of a 1280x720 screen, covering x 540 to 740 and y 310 to
// 410. The world owns the image; img just points to it.
struct Drawn {
  UiWorld w;
  Batch2D batch;
  Image* img = nullptr;
  Drawn() {
    auto& o = w.Element("Img", nullptr, {0, 0}, {200, 100});
    img = &o.AddComponent<Image>();
  }
  // Returns the member batch by reference, so the result lives no longer than this object and a
  // later Draw writes into the same batch.
  Batch2D& Draw() {
    batch.Begin({1280, 720});
    w.ui->Draw(batch);
    return batch;
  }
};

TEST(ImageDraw, FillAmountCoversThatShareForEveryFillMethod) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f}, {FillMethod::Horizontal, 1, 0.6f},
      {FillMethod::Vertical, 0, 0.5f},    {FillMethod::Vertical, 1, 0.1f},
      {FillMethod::Radial360, 0, 0.125f}, {FillMethod::Radial360, 2, 0.5f},
      {FillMethod::Radial360, 3, 0.75f},  {FillMethod::Radial360, 1, 1.0f},
  };
  for (const auto& c : cases) {
    // A fresh world per case keeps the settings of one fill out of the next.
    Drawn d;
    d.img->SetType(ImageType::Filled);
    d.img->SetFillMethod(c.method);
    d.img->SetFillOrigin(c.origin);
    d.img->SetFillAmount(c.amount);
    // Radial fills are measured on a square at whole eighths of a turn, where the swept
    // angle and the covered area agree.
    if (c.method == FillMethod::Radial360)
      UiWorld::Rect(d.img->sceneObject()).SetSizeDelta({100, 100});
    // For example, 0.6 of a 200x100 image is 12000 square pixels, and the tolerance of 0.2% of the
    // full area allows 40 either way.
    const float full = c.method == FillMethod::Radial360 ? 100.f * 100.f : 200.f * 100.f;
    EXPECT_NEAR(Area(d.Draw()), full * c.amount, full * 0.002f)
        << int(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
  Drawn none;
  none.img->SetType(ImageType::Filled);
  none.img->SetFillAmount(0.f);
  // An amount of zero must record no quad at all, not one without width.
  EXPECT_EQ(none.Draw().quadCount(), 0);
}

TEST(ImageDraw, HorizontalFillFromTheRightKeepsTheRightEdgeAndItsUvs) {
  Drawn d;
  d.img->SetType(ImageType::Filled);
  // The fill method is not set here, so the test relies on Horizontal being the default. Origin 1
  // is the right side.
  d.img->SetFillOrigin(1);
  d.img->SetFillAmount(0.25f);
  auto& b = d.Draw();
  ASSERT_EQ(b.quadCount(), 1);
  float minX = 1e9f, maxX = -1e9f, minU = 1e9f;
  for (const auto& v : b.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minU = std::min(minU, v.uv.x);
  }
  EXPECT_NEAR(maxX, 740.f, 1e-3);
  // A quarter of 200 pixels is 50, so the left edge moves to 740 - 50 = 690. U then has to start
  // at 0.75; a squeezed picture would start at 0.
  EXPECT_NEAR(minX, 690.f, 1e-3);
  EXPECT_NEAR(minU, 0.75f, 1e-4) << "the picture is cut, not squeezed";
}

TEST(ImageDraw, SlicedKeepsCornersAtTheirSize) {
  Drawn d;
  auto sprite = d.w.ui->sprites().Get("ui/panel_dark");
  ASSERT_NE(sprite, nullptr);
  // With a border of zero there would be no corners to measure, and the size checks below would
  // prove nothing.
  ASSERT_GT(sprite->border.x, 0.f);
  d.img->SetSprite(sprite);
  d.img->SetType(ImageType::Sliced);
  UiWorld::Rect(d.img->sceneObject()).SetSizeDelta({600, 400});
  auto& b = d.Draw();
  ASSERT_EQ(b.quadCount(), 9);
  // The first quad is the bottom-left corner: as wide and tall as the border.
  const auto v = b.vertices();
  float w = 0.f, h = 0.f;
  // Six vertices make one quad. Distances are taken from v[0], which therefore has to be the
  // corner's lower left point.
  for (int i = 0; i < 6; ++i) {
    w = std::max(w, v[std::size_t(i)].position.x - v[0].position.x);
    h = std::max(h, v[std::size_t(i)].position.y - v[0].position.y);
  }
  EXPECT_NEAR(w, sprite->border.x, 1e-3);
  EXPECT_NEAR(h, sprite->border.y, 1e-3);
  // Nine quads adding up to the full rectangle means they leave no gaps and do not overlap.
  EXPECT_EQ(Area(b), 600.f * 400.f);
}

TEST(ImageDraw, TintAndAlphaReachTheVerticesAndClearImagesDrawNothing) {
  Drawn d;
  d.img->SetColor({1, 0.5f, 1, 1});
  d.img->SetTint({0.5f, 1, 1, 1});
  auto& b = d.Draw();
  ASSERT_EQ(b.quadCount(), 1);
  // Colour and tint are multiplied per channel: red 1 x 0.5, green 0.5 x 1.
  EXPECT_EQ(b.vertices()[0].color, glm::vec4(0.5f, 0.5f, 1, 1));
  Drawn clear;
  clear.img->SetColor({1, 1, 1, 0});
  EXPECT_EQ(clear.Draw().quadCount(), 0);
}

TEST(ImageDraw, TextLandsOnWholePixelsOneTexelEach) {
  Drawn d;
  // The fractional position would put the text between pixels if nothing rounded it.
  auto& o = d.w.Element("Label", nullptr, {0.3f, 0.4f}, {300, 60});
  auto& t = o.AddComponent<engine::Text>();
  t.SetText("Go!");
  t.SetFontSize(30);
  t.SetAlignment(engine::TextAnchor::MiddleCenter);
  // With the image off, the one quad left is the text, drawn as a whole string.
  d.img->SetEnabled(false);
  auto& b = d.Draw();
  ASSERT_EQ(b.quadCount(), 1);
  const auto v = b.vertices();
  struct {
    int w, h;
  } size{t.Layout(1.f).width, t.Layout(1.f).height};
  EXPECT_EQ(v[0].position.x, std::round(v[0].position.x));
  EXPECT_EQ(v[0].position.y, std::round(v[0].position.y));
  // v[0] and v[2] are opposite corners, so their difference is the quad's size, which must equal
  // the layout size for one texel per pixel.
  EXPECT_EQ(v[2].position - v[0].position, glm::vec2(float(size.w), float(size.h)));
  // Centred in the label's rectangle, to the pixel.
  EXPECT_NEAR((v[0].position.x + v[2].position.x) * 0.5f, 640.3f, 1.f);
}

TEST(SpriteAtlas, CellsBordersAndRefusedNames) {
  UiWorld w;
  auto& store = w.ui->sprites();
  auto coin = store.Get("icons/coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_GT(coin->size.x, 0.f);
  EXPECT_EQ(coin, store.Get("icons/coin")) << "loaded once";
  // uv holds the lower bounds in x and y and the upper bounds in z and w.
  EXPECT_LT(coin->uv.x, coin->uv.z);
  EXPECT_LT(coin->uv.y, coin->uv.w);
  EXPECT_EQ(store.Get("icons/nosuch"), nullptr);
  EXPECT_NE(store.Check("icons/nosuch").find("no sprite 'nosuch'"), std::string::npos);
  EXPECT_EQ(store.Get("../data/anything"), nullptr);
  EXPECT_EQ(store.Get("/etc/passwd"), nullptr);
  EXPECT_EQ(store.Get("nosuchatlas/coin"), nullptr);
}

}  // namespace
