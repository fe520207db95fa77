#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

enum class TextHAlign { Left, Center, Right };
enum class FontStyle { Normal, Bold };

// What to lay out: the string (with <color>/<b> markup when richText), the pixel size,
// the wrap width in pixels (0: lines break only at '\n'), how lines align to each other.
struct TextRequest {
  std::string text;
  int pixelSize = 14;
  int wrapWidth = 0;
  TextHAlign align = TextHAlign::Left;
  float lineSpacing = 1.f;
  bool richText = true;
  FontStyle style = FontStyle::Normal;
};

// A laid-out text as pixels. Two layers, rows top to bottom, RGBA: `plain` holds the
// untagged text in white (alpha = coverage) for the label's colour to tint; `tagged` holds
// text inside <color> tags in its own colour (empty when there is none).
struct ShapedText {
  struct Run {
    int line = 0;
    int x = 0, width = 0;  // pixels from the left edge of the bitmap
    int font = 0;  // in the font chain: 0 DejaVu Sans, 1 Droid Sans Fallback, 2 its Hangul cut
    bool rtl = false;
    char script[5] = "Zyyy";  // ISO 15924
    std::string text;         // the run's characters in logical order (UTF-8)
  };
  int width = 0, height = 0;
  int lineHeight = 0;
  std::vector<std::uint8_t> plain;
  std::vector<std::uint8_t> tagged;
  std::vector<int> lineWidths;
  std::vector<Run> runs;  // visual order, line by line
  int missingGlyphs = 0;  // characters no font of the chain has (drawn as boxes)
  // Textures made from the layers by the UI drawing, kept with the cached layout.
  mutable std::shared_ptr<Texture> plainTexture, taggedTexture;

  bool empty() const { return width == 0 || height == 0; }
};

// Lays out text for every language of the game. Each paragraph is split into direction
// runs by FriBidi (base direction from its first strong character), each run into pieces of
// one font and one script, each piece shaped by HarfBuzz through SDL_ttf with its direction
// and script, and the pieces placed in visual order. Fonts come from a chain: DejaVu Sans,
// then Droid Sans Fallback for what DejaVu lacks (Chinese, Japanese; Korean from its plain
// cut, as the full cut has no Hangul); a character
// neither has is counted in missingGlyphs. Results are cached per request, so a label that
// does not change costs nothing. Process-wide (SDL_ttf is); main thread only.
class TextShaper {
 public:
  static TextShaper& Get();

  // False (after one log line) when SDL_ttf or the primary font cannot be loaded; Shape then
  // returns empty layouts.
  bool available();
  std::shared_ptr<const ShapedText> Shape(const TextRequest& request);
  // The width in pixels of `text` laid out on one line (no markup).
  int MeasureWidth(std::string_view text, int pixelSize, FontStyle style = FontStyle::Normal);
  // Font files: the chain in order. Defaults to the system's DejaVu Sans and Droid Sans
  // Fallback (NS_FONTS_DIR overrides the folder). Clears the cache.
  void SetFontChain(std::vector<std::string> regular, std::vector<std::string> bold);
  std::size_t cacheSize() const;
  void ClearCache();

  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

 private:
  TextShaper();
  ~TextShaper();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
