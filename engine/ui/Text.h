#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextShaper.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class TextOverflow { Wrap, Overflow };

// A text label in any of the game's languages (see TextShaper), with "\n" line breaks,
// wrapping at the rectangle's width (horizontalOverflow Wrap) and <color=...> / <b> markup
// (richText). Lines align inside the rectangle by `alignment`; text taller than the
// rectangle runs over its edges. The layout is shaped at the canvas's pixel size and
// cached, so an unchanged label costs nothing per frame.
// Authored settings, besides Graphic's: "text", "fontSize" (canvas units, default 14),
// "alignment" ("UpperLeft" ... "LowerRight"), "horizontalOverflow" ("Wrap", "Overflow"),
// "lineSpacing", "richText", "fontStyle" ("Normal", "Bold"), "bestFit" (a one-line label
// too wide for its rectangle is drawn smaller, down to half its size, so a long
// translation stays inside its box).
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  TextOverflow horizontalOverflow() const { return overflow_; }
  void SetHorizontalOverflow(TextOverflow o);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool richText() const { return richText_; }
  void SetRichText(bool on);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool on);

  // The layout at a canvas scale (cached; shaped again only when something changed).
  const ShapedText& Layout(float canvasScale);
  // Size of the laid-out text in canvas units.
  glm::vec2 preferredSize(float canvasScale = 1.f);

  void Draw(UiDrawContext& ctx) override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  TextOverflow overflow_ = TextOverflow::Wrap;
  float lineSpacing_ = 1.f;
  bool richText_ = true;
  FontStyle fontStyle_ = FontStyle::Normal;
  bool bestFit_ = false;

  std::shared_ptr<const ShapedText> shaped_;
  int shapedPixelSize_ = -1;
  int shapedWrap_ = -1;
  int shapedFit_ = -1;
  bool dirty_ = true;
};

}  // namespace engine
