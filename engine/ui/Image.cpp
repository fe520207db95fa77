/*
 * Draws a sprite, or quads with a null texture when there is none, into the batch. Draw finds the
 * sprite if needed, drops cases with nothing to show and hands the rectangle (x, y, width, height)
 * to the method for the image type. Those methods work in local points, map them to the screen
 * through the element's matrix and pick matching texture coordinates. Configure, SetSprite and
 * Draw share spriteName_, sprite_ and spriteTried_, so that a name can be looked up late but a
 * missing sprite is not looked up on each frame.
 */
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Maps local points of the element to screen pixels.
struct Mapper {
  glm::mat4 m;
  glm::vec2 operator()(glm::vec2 p) const { return glm::vec2(m * glm::vec4(p, 0.f, 1.f)); }
};

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  spriteName_ = sprite_ ? sprite_->name : std::string();
  // Marks even a null sprite as settled, and its name is cleared above, so Draw does not load
  // anything in its place.
  spriteTried_ = true;
}

bool Image::SetSprite(std::string_view name) {
  UiSystem* ui = world().GetSystem<UiSystem>();
  std::shared_ptr<Sprite> s = ui ? ui->sprites().Get(name) : nullptr;
  if (!ui) Log::Warn("image '{}': no UI system to load sprite '{}'", sceneObject().Path(), name);
  // A failed lookup leaves the current sprite in place.
  if (!s) return false;
  SetSprite(std::move(s));
  return true;
}

void Image::SetFillAmount(float f) {
  fillAmount_ = std::clamp(f, 0.f, 1.f);
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (RectTransform* rt = rectTransform()) rt->SetSize(sprite_->size);
}

void Image::Draw(UiDrawContext& ctx) {
  // Covers a name that was configured while the world had no UiSystem. The flag goes up before the
  // lookup, so a failure is not retried on the next frame.
  if (!sprite_ && !spriteTried_ && !spriteName_.empty()) {
    spriteTried_ = true;
    if (UiSystem* ui = world().GetSystem<UiSystem>()) sprite_ = ui->sprites().Get(spriteName_);
  }
  const RectTransform* rt = rectTransform();
  if (!rt || drawColor().a <= 0.f) return;
  const glm::vec4 r = rt->rect();
  // The methods below divide by width and height, so empty rectangles must stop here.
  if (r.z <= 0.f || r.w <= 0.f) return;
  switch (type_) {
    case ImageType::Simple:
      DrawSimple(ctx, r);
      break;
    case ImageType::Sliced:
      DrawSliced(ctx, r);
      break;
    case ImageType::Filled:
      DrawFilled(ctx, r);
      break;
  }
}

void Image::DrawSimple(UiDrawContext& ctx, const glm::vec4& rIn) {
  glm::vec4 r = rIn;
  if (preserveAspect_ && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
    const float aspect = sprite_->size.x / sprite_->size.y;
    // The side that is too long is cut and the rest centred: a square sprite in a 200x100
    // rectangle compares ratio 2 with aspect 1, so the width becomes 100 and x moves by 50.
    if (r.z / r.w > aspect) {
      const float w = r.w * aspect;
      r.x += (r.z - w) * 0.5f;
      r.z = w;
    } else {
      const float h = r.z / aspect;
      r.y += (r.w - h) * 0.5f;
      r.w = h;
    }
  }
  const Mapper map{rectTransform()->localToWorldMatrix()};
  const glm::vec2 corners[4] = {map({r.x, r.y}), map({r.x + r.z, r.y}), map({r.x + r.z, r.y + r.w}),
                                map({r.x, r.y + r.w})};
  const glm::vec4 uv = sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1);
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  ctx.batch.DrawQuad(sprite_ ? sprite_->texture.get() : nullptr, corners, uvs, drawColor());
}

void Image::DrawSliced(UiDrawContext& ctx, const glm::vec4& r) {
  if (!sprite_ || sprite_->border == glm::vec4(0.f)) {
    DrawSimple(ctx, r);
    return;
  }
  glm::vec4 b = sprite_->border;  // left, bottom, right, top
  // Borders shrink together when the rectangle is smaller than they are.
  const float sx = b.x + b.z > r.z ? r.z / (b.x + b.z) : 1.f;
  // Borders of 30 and 30 in a height of 40 get the factor 2/3, so each takes 20 and the middle row
  // has no height left.
  const float sy = b.y + b.w > r.w ? r.w / (b.y + b.w) : 1.f;
  const float xs[4] = {r.x, r.x + b.x * sx, r.x + r.z - b.z * sx, r.x + r.z};
  const float ys[4] = {r.y, r.y + b.y * sy, r.y + r.w - b.w * sy, r.y + r.w};
  const glm::vec4 uv = sprite_->uv;
  // Texture coordinates per unit of sprite size. The cuts in the texture use the full border even
  // when the drawn one shrinks, so a corner is scaled down and not cropped.
  const glm::vec2 du = {(uv.z - uv.x) / sprite_->size.x, (uv.w - uv.y) / sprite_->size.y};
  const float us[4] = {uv.x, uv.x + b.x * du.x, uv.z - b.z * du.x, uv.z};
  const float vs[4] = {uv.y, uv.y + b.y * du.y, uv.w - b.w * du.y, uv.w};
  const Mapper map{rectTransform()->localToWorldMatrix()};
  const glm::vec4 color = drawColor();
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      const glm::vec2 corners[4] = {map({xs[i], ys[j]}), map({xs[i + 1], ys[j]}),
                                    map({xs[i + 1], ys[j + 1]}), map({xs[i], ys[j + 1]})};
      const glm::vec2 uvs[4] = {
          {us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
      ctx.batch.DrawQuad(sprite_->texture.get(), corners, uvs, color);
    }
}

void Image::DrawFilled(UiDrawContext& ctx, const glm::vec4& r) {
  const float f = fillAmount_;
  if (f <= 0.f) return;
  const glm::vec4 uv = sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1);
  const Texture* tex = sprite_ ? sprite_->texture.get() : nullptr;
  const Mapper map{rectTransform()->localToWorldMatrix()};
  const glm::vec4 color = drawColor();
  // Texture coordinates follow a point's place in the full rectangle, so a partial fill uncovers
  // the picture and does not squeeze it.
  auto uvAt = [&](glm::vec2 p) {
    return glm::vec2(uv.x + (p.x - r.x) / r.z * (uv.z - uv.x),
                     uv.y + (p.y - r.y) / r.w * (uv.w - uv.y));
  };
  auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    const glm::vec2 corners[4] = {map(a), map(b), map(c), map(d)};
    const glm::vec2 uvs[4] = {uvAt(a), uvAt(b), uvAt(c), uvAt(d)};
    ctx.batch.DrawQuad(tex, corners, uvs, color);
  };
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    glm::vec4 q = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      q.z = r.z * f;
      // Origin 1 fills from the far side: with x 0, width 200 and f 0.25, the strip is 50 wide and
      // starts at 150.
      if (fillOrigin_ == 1) q.x = r.x + r.z - q.z;
    } else {
      q.w = r.w * f;
      if (fillOrigin_ == 1) q.y = r.y + r.w - q.w;
    }
    quad({q.x, q.y}, {q.x + q.z, q.y}, {q.x + q.z, q.y + q.w}, {q.x, q.y + q.w});
    return;
  }
  // Radial: a fan around the centre, from the origin's direction, swept by f turns.
  const glm::vec2 c{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  const float starts[4] = {-kPi / 2, 0.f, kPi / 2, kPi};  // bottom, right, top, left
  const float a0 = starts[std::clamp(fillOrigin_, 0, 3)];
  // Angles grow counterclockwise, so a clockwise fill from the bottom (-90 degrees) runs down to
  // the left side (-180).
  const float dir = fillClockwise_ ? -1.f : 1.f;
  const float sweep = f * 2.f * kPi;
  auto edge = [&](float a) {
    // Where the ray from the centre at angle a leaves the rectangle.
    const glm::vec2 d{std::cos(a), std::sin(a)};
    const float hx = r.z * 0.5f, hy = r.w * 0.5f;
    // A ray almost parallel to a pair of sides never meets them; the huge value lets the other
    // distance win the min below and avoids a division by zero.
    const float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  // Angles of the corners along the sweep, measured from the start.
  float steps[8];
  int n = 0;
  steps[n++] = 0.f;
  const glm::vec2 corners[4] = {
      {r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
  for (const auto& k : corners) {
    float a = std::atan2(k.y - c.y, k.x - c.x);
    // Wrapping puts each offset above 0 and up to one turn. In a square filled clockwise from the
    // bottom, the bottom left corner (-135 degrees) gives 45, and the bottom right one (-45) gives
    // -45, which wraps to 315. With f 0.25 the sweep is 90, so only the first becomes a step.
    float t = (a - a0) * dir;
    while (t <= 0.f) t += 2.f * kPi;
    while (t > 2.f * kPi) t -= 2.f * kPi;
    if (t < sweep) steps[n++] = t;
  }
  // At most four corners: an insertion sort (std::sort trips a false -Warray-bounds in g++ 12).
  for (int i = 2; i < n; ++i)
    for (int j = i; j > 1 && steps[j - 1] > steps[j]; --j) std::swap(steps[j - 1], steps[j]);
  // With the corners as steps, each triangle's outer edge lies along one side; without them the
  // fan would cut across corners. Start, four corners and end fill at most six of the eight
  // entries.
  steps[n++] = sweep;
  for (int i = 0; i + 1 < n; ++i) {
    if (steps[i + 1] - steps[i] <= 1e-6f) continue;
    const glm::vec2 p = edge(a0 + dir * steps[i]);
    const glm::vec2 q = edge(a0 + dir * steps[i + 1]);
    // Repeating q folds the quad into a triangle.
    quad(c, p, q, q);
  }
}

void Image::Configure(const nlohmann::json& s, LoadContext& ctx) {
  Graphic::Configure(s, ctx);
  std::string v;
  if (ctx.Read(s, "sprite", v)) {
    spriteName_ = v;
    spriteTried_ = false;
    sprite_.reset();
    if (UiSystem* ui = ctx.world().GetSystem<UiSystem>()) {
      sprite_ = ui->sprites().Get(v);
      spriteTried_ = true;
      if (!sprite_) ctx.Error("sprite '" + v + "': " + ui->sprites().Check(v));
    }
  }
  if (ctx.Read(s, "imageType", v)) {
    if (v == "Simple")
      type_ = ImageType::Simple;
    else if (v == "Sliced")
      type_ = ImageType::Sliced;
    else if (v == "Filled")
      type_ = ImageType::Filled;
    else
      ctx.Error("imageType must be \"Simple\", \"Sliced\" or \"Filled\", not '" + v + "'");
  }
  if (ctx.Read(s, "fillMethod", v)) {
    if (v == "Horizontal")
      fillMethod_ = FillMethod::Horizontal;
    else if (v == "Vertical")
      fillMethod_ = FillMethod::Vertical;
    else if (v == "Radial360")
      fillMethod_ = FillMethod::Radial360;
    else
      ctx.Error("fillMethod must be \"Horizontal\", \"Vertical\" or \"Radial360\", not '" + v +
                "'");
  }
  // Not range-checked here: the radial fill clamps it to 0..3, and the straight fills treat any
  // value but 1 as the near side.
  ctx.Read(s, "fillOrigin", fillOrigin_);
  if (ctx.Read(s, "fillAmount", fillAmount_)) fillAmount_ = std::clamp(fillAmount_, 0.f, 1.f);
  ctx.Read(s, "fillClockwise", fillClockwise_);
  ctx.Read(s, "fillCenter", fillCenter_);
  ctx.Read(s, "preserveAspect", preserveAspect_);
  // Applied once and not stored. It must follow the sprite lookup above, and without a loaded
  // sprite it does nothing.
  bool native = false;
  if (ctx.Read(s, "nativeSize", native) && native) {
    if (sprite_) {
      if (auto* rt = RectTransform::Of(sceneObject().transform())) rt->SetSizeDelta(sprite_->size);
    }
  }
}

}  // namespace engine
