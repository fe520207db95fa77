/*
 * Draws a label as one or two textured quads. The setters only mark the layout stale; Layout asks
 * TextShaper for a new one when a setting, the pixel size or the box width has changed, and Draw
 * turns its pixels into textures on first use. Layouts are measured in screen pixels while
 * rectangles are in canvas units, so sizes are multiplied by the canvas scale on the way in and
 * divided by it on the way out.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/render/Batch2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

namespace {

// The order must match TextAnchor, because Configure casts the index found here to the enum.
constexpr const char* kAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};

// Expects four bytes per pixel and w * h pixels in rows.
std::shared_ptr<Texture> MakeTexture(const std::vector<std::uint8_t>& rows, int w, int h) {
  // Layouts are top row first; textures bottom row first.
  std::vector<std::uint8_t> flipped(rows.size());
  const std::size_t stride = std::size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(rows.begin() + std::ptrdiff_t(std::size_t(y) * stride), stride,
                flipped.begin() + std::ptrdiff_t(std::size_t(h - 1 - y) * stride));
  auto t = Texture::Create2D(w, h, std::move(flipped), false, "text");
  // Clamping keeps filtering at one edge from picking up texels of the opposite edge.
  if (t) t->SetWrap(WrapMode::Clamp);
  return t;
}

}  // namespace

void Text::SetText(std::string_view t) {
  // Setting the same text each frame is cheap, as the layout stays valid.
  if (t == text_) return;
  text_ = std::string(t);
  dirty_ = true;
}
void Text::SetFontSize(int s) {
  if (s != fontSize_) dirty_ = true;
  fontSize_ = s;
}
void Text::SetAlignment(TextAnchor a) {
  if (a != alignment_) dirty_ = true;
  alignment_ = a;
}
void Text::SetHorizontalOverflow(TextOverflow o) {
  if (o != overflow_) dirty_ = true;
  overflow_ = o;
}
void Text::SetLineSpacing(float s) {
  if (s != lineSpacing_) dirty_ = true;
  lineSpacing_ = s;
}
void Text::SetRichText(bool on) {
  if (on != richText_) dirty_ = true;
  richText_ = on;
}
void Text::SetBestFit(bool on) {
  if (on != bestFit_) dirty_ = true;
  bestFit_ = on;
}
void Text::SetFontStyle(FontStyle s) {
  if (s != fontStyle_) dirty_ = true;
  fontStyle_ = s;
}

// The returned reference lives until the next call that shapes again, since shaped_ is then
// replaced.
const ShapedText& Text::Layout(float scale) {
  if (scale <= 0.f) scale = 1.f;
  // Font size 14 at scale 1.5 is shaped at 21 pixels.
  const int px = std::max(1, int(std::lround(float(fontSize_) * scale)));
  int wrap = 0;
  if (overflow_ == TextOverflow::Wrap) {
    const RectTransform* rt = rectTransform();
    const float w = rt ? rt->rect().z : 0.f;
    // At least 1, because a wrap width of 0 means no wrapping.
    wrap = std::max(1, int(std::floor(w * scale + 0.5f)));
  }
  int fit = 0;
  // Wrapped text already keeps to the width by breaking lines, so shrinking applies to Overflow
  // only.
  if (bestFit_ && overflow_ == TextOverflow::Overflow) {
    const RectTransform* rt = rectTransform();
    const float w = rt ? rt->rect().z : 0.f;
    fit = std::max(1, int(std::floor(w * scale + 0.5f)));
  }
  // The rectangle can change without a setter here being called, so the widths are compared as
  // well as the dirty flag.
  if (dirty_ || !shaped_ || px != shapedPixelSize_ || wrap != shapedWrap_ || fit != shapedFit_) {
    TextRequest r;
    r.text = text_;
    r.pixelSize = px;
    r.wrapWidth = wrap;
    // Anchors run in rows of three: MiddleRight is 5, so column 5 % 3 = 2 and row 5 / 3 = 1.
    const int column = int(alignment_) % 3;
    r.align = column == 0 ? TextHAlign::Left : column == 1 ? TextHAlign::Center : TextHAlign::Right;
    r.lineSpacing = lineSpacing_;
    r.richText = richText_;
    r.style = fontStyle_;
    shaped_ = TextShaper::Get().Shape(r);
    // Too wide for its box: the largest size down to half that fits.
    if (fit > 0 && shaped_->width > fit) {
      // Half is rounded up: 21 pixels may shrink to 11.
      const int least = std::max(1, (px + 1) / 2);
      // A first guess by proportion: 40 pixels, 200 wide, in a box of 150 starts at 30.
      int size = std::max(least, int(float(px) * float(fit) / float(shaped_->width)));
      // Widths do not scale exactly with font size, so the guess may still be too wide. Each turn
      // goes one pixel smaller and ends at the least size even if that does not fit.
      for (;;) {
        r.pixelSize = size;
        shaped_ = TextShaper::Get().Shape(r);
        if (shaped_->width <= fit || size <= least) break;
        --size;
      }
    }
    // The size asked for is stored, not the shrunken one; otherwise the test above would fail on
    // every call and shape again.
    shapedPixelSize_ = px;
    shapedWrap_ = wrap;
    shapedFit_ = fit;
    dirty_ = false;
  }
  return *shaped_;
}

glm::vec2 Text::preferredSize(float scale) {
  if (scale <= 0.f) scale = 1.f;
  const ShapedText& s = Layout(scale);
  return glm::vec2(float(s.width), float(s.height)) / scale;
}

void Text::Draw(UiDrawContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const glm::vec4 color = drawColor();
  if (color.a <= 0.f) return;
  const float scale = ctx.canvasScale > 0.f ? ctx.canvasScale : 1.f;
  const ShapedText& s = Layout(scale);
  if (s.empty()) return;
  // Textures are kept in the layout itself, so labels that share a cached layout share them too.
  if (!s.plainTexture) s.plainTexture = MakeTexture(s.plain, s.width, s.height);
  if (!s.tagged.empty() && !s.taggedTexture)
    s.taggedTexture = MakeTexture(s.tagged, s.width, s.height);

  const glm::vec4 r = rt->rect();
  const float bw = float(s.width) / scale, bh = float(s.height) / scale;
  const int column = int(alignment_) % 3, row = int(alignment_) / 3;
  // The start is the lower left corner, with y up. An upper row in a box 100 high with text 20
  // high begins 80 above the bottom.
  float x = r.x, y = r.y;
  if (column == 1) x = r.x + (r.z - bw) * 0.5f;
  if (column == 2) x = r.x + r.z - bw;
  if (row == 0) y = r.y + r.w - bh;
  if (row == 1) y = r.y + (r.w - bh) * 0.5f;

  const glm::mat4 m = rt->localToWorldMatrix();
  glm::vec2 corners[4];
  const glm::vec2 local[4] = {{x, y}, {x + bw, y}, {x + bw, y + bh}, {x, y + bh}};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(m * glm::vec4(local[i], 0.f, 1.f));
  // Unrotated text at the canvas's own scale lands on whole pixels, one texel each.
  const glm::vec2 ex = corners[1] - corners[0], ey = corners[3] - corners[0];
  // Checks that the text is upright and that its transformed size matches its pixel size within
  // half a pixel. Rotated or scaled text keeps its exact corners.
  if (std::fabs(ex.y) < 1e-3f && std::fabs(ey.x) < 1e-3f &&
      std::fabs(ex.x - float(s.width)) < 0.5f && std::fabs(ey.y - float(s.height)) < 0.5f) {
    const glm::vec2 o{std::round(corners[0].x), std::round(corners[0].y)};
    corners[0] = o;
    corners[1] = o + glm::vec2(float(s.width), 0.f);
    corners[2] = o + glm::vec2(float(s.width), float(s.height));
    corners[3] = o + glm::vec2(0.f, float(s.height));
  }
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The plain layer is white, so the label's colour tints it.
  ctx.batch.DrawQuad(s.plainTexture.get(), corners, uvs, color);
  // Marked-up text carries its own colours, so only the label's alpha is applied.
  if (s.taggedTexture)
    ctx.batch.DrawQuad(s.taggedTexture.get(), corners, uvs, {1.f, 1.f, 1.f, color.a});
}

void Text::Configure(const nlohmann::json& s, LoadContext& ctx) {
  Graphic::Configure(s, ctx);
  std::string v;
  if (ctx.Read(s, "text", v)) SetText(v);
  // Starts from the current value, as do the other settings read below, so an absent setting
  // changes nothing.
  int size = fontSize_;
  if (ctx.Read(s, "fontSize", size)) {
    if (size < 1 || size > 300)
      ctx.Error("fontSize must be 1..300");
    else
      SetFontSize(size);
  }
  if (ctx.Read(s, "alignment", v)) {
    bool found = false;
    for (int i = 0; i < 9; ++i)
      if (v == kAnchorNames[i]) {
        SetAlignment(TextAnchor(i));
        found = true;
      }
    if (!found)
      ctx.Error("alignment must be UpperLeft, UpperCenter ... LowerRight, not '" + v + "'");
  }
  if (ctx.Read(s, "horizontalOverflow", v)) {
    if (v == "Wrap")
      SetHorizontalOverflow(TextOverflow::Wrap);
    else if (v == "Overflow")
      SetHorizontalOverflow(TextOverflow::Overflow);
    else
      ctx.Error("horizontalOverflow must be \"Wrap\" or \"Overflow\"");
  }
  float spacing = lineSpacing_;
  if (ctx.Read(s, "lineSpacing", spacing)) SetLineSpacing(spacing);
  bool rich = richText_;
  if (ctx.Read(s, "richText", rich)) SetRichText(rich);
  bool fitting = bestFit_;
  if (ctx.Read(s, "bestFit", fitting)) SetBestFit(fitting);
  if (ctx.Read(s, "fontStyle", v)) {
    if (v == "Normal")
      SetFontStyle(FontStyle::Normal);
    else if (v == "Bold")
      SetFontStyle(FontStyle::Bold);
    else
      ctx.Error("fontStyle must be \"Normal\" or \"Bold\"");
  }
}

}  // namespace engine
