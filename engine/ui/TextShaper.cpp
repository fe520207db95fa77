/*
 * Turns a text request into a picture of the laid-out text, with a cache in front. Layout strips
 * the markup, decodes the characters and handles each paragraph in turn: bidi levels, then fonts
 * and scripts, then line breaks, then pieces in visual order. Only when all lines are known does
 * it fix the picture's size and render the pieces into a plain and a coloured layer. The helpers
 * share scratch arrays and fonts whose settings change from piece to piece, so the steps depend on
 * their order and calls must not overlap.
 */
#include "engine/ui/TextShaper.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Reaching this count makes Shape drop idle layouts. The cache can grow past it while every layout
// is held elsewhere.
constexpr std::size_t kCacheLimit = 768;

// One character with the properties that decide where a piece ends.
struct Char {
  char32_t cp = 0;
  int span = -1;  // index into the rich text's spans, -1 for plain text
  bool bold = false;
  // Index into the font chain of the character's style.
  int font = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
};

// One shaped piece: a stretch of one direction, font, script and style.
struct Piece {
  int line = 0;
  // Measured from the line's own left edge; alignment is added when the piece is drawn.
  int x = 0, width = 0;
  int style = 0, font = 0;
  bool rtl = false;
  hb_script_t script = HB_SCRIPT_COMMON;
  int span = -1;
  bool blank = true;  // only whitespace: measured, not drawn
  std::string utf8;
};

// Example: U+00E9 becomes the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

// Decodes UTF-8; a malformed byte becomes U+FFFD so bad text never stops the layout.
void DecodeUtf8(std::string_view s, std::vector<char32_t>& cps, std::vector<std::size_t>& offsets) {
  // The offsets record the byte where each character starts, because rich text spans are given in
  // bytes.
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    // These defaults stand when no branch below matches, so a bad byte is replaced alone and
    // decoding resumes at the next one.
    char32_t c = 0xFFFD;
    std::size_t len = 1;
    // Tests the end of the string as well as the byte's form, so a sequence cut off at the end is
    // not read past it.
    auto cont = [&](std::size_t k) {
      return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0 && cont(1)) {
      c = char32_t(b & 0x1F) << 6 | (s[i + 1] & 0x3F);
      len = 2;
    } else if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
      // Example: E2 82 AC gives 0x20AC. The masks also drop the sign bits of a negative char.
      c = char32_t(b & 0x0F) << 12 | char32_t(s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F);
      len = 3;
    } else if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
      c = char32_t(b & 0x07) << 18 | char32_t(s[i + 1] & 0x3F) << 12 |
          char32_t(s[i + 2] & 0x3F) << 6 | (s[i + 3] & 0x3F);
      len = 4;
    }
    offsets.push_back(i);
    cps.push_back(c);
    i += len;
  }
}

bool IsSpace(char32_t c) {
  // Newline is absent because Layout has already split the text there.
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(char32_t c) {
  // Hangul syllables lie outside these ranges, so Korean breaks at its spaces.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation that must not start a line.
bool NoBreakBefore(char32_t c) {
  // Only breaks between CJK characters consult this; after a space a line may break whatever
  // follows.
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0xFF1A:
    case 0xFF1B:
    case ',':
    case '.':
    case '!':
    case '?':
    case ')':
    case ':':
    case ';':
      return true;
    default:
      return false;
  }
}

bool IsNeutralScript(hb_script_t s) {
  return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// A script tag packs four letters into 32 bits, first letter highest. Neutral scripts are all
// written as Zyyy.
void ScriptName(hb_script_t s, char out[5]) {
  hb_tag_t t = hb_script_to_iso15924_tag(s);
  if (t == 0 || IsNeutralScript(s)) t = HB_TAG('Z', 'y', 'y', 'y');
  out[0] = char((t >> 24) & 0xFF);
  out[1] = char((t >> 16) & 0xFF);
  out[2] = char((t >> 8) & 0xFF);
  out[3] = char(t & 0xFF);
  out[4] = 0;
}

std::string FindFontDir(const char* envDir, const char* systemDir) {
  // An empty variable counts as unset.
  if (envDir && *envDir) return envDir;
  return systemDir;
}

}  // namespace

struct TextShaper::Impl {
  bool initTried = false;
  bool ok = false;
  // Regular fonts at 0, bold at 1, each in order of preference.
  std::vector<std::string> chain[2];
  // Owns the open fonts. Each size is a font of its own.
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts;  // style, chain index, size
  // Size is left out of the key, so a file that cannot be opened is tried and warned about once,
  // not once per size.
  std::map<std::pair<int, int>, bool> failed;            // style, index: could not open
  struct Entry {
    std::shared_ptr<const ShapedText> text;
    std::uint64_t lastUse = 0;
  };
  std::unordered_map<std::string, Entry> cache;
  // Counts Shape lookups; a larger lastUse means more recently used.
  std::uint64_t useClock = 0;

  // Scratch, reused between layouts.
  std::vector<char32_t> cps;
  std::vector<std::size_t> offsets;
  std::vector<Char> chars;
  // types and brackets count from the start of the paragraph, but levels is indexed like chars.
  // Mixing the two breaks every paragraph after the first.
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  std::vector<FriBidiLevel> levels;

  Impl() {
    // When this is set, all three font files are looked for in that one folder.
    const char* env = std::getenv("NS_FONTS_DIR");
    const std::string dejavu = FindFontDir(env, "/usr/share/fonts/truetype/dejavu");
    const std::string droid = FindFontDir(env, "/usr/share/fonts/truetype/droid");
    // The "Full" cut of Droid Sans Fallback has the most ideographs but no Hangul; the
    // plain cut (same family, from the same package) fills Korean in.
    const std::string droidKo = FindFontDir(env, "/usr/share/fonts-droid-fallback/truetype");
    chain[0] = {dejavu + "/DejaVuSans.ttf", droid + "/DroidSansFallbackFull.ttf",
                droidKo + "/DroidSansFallback.ttf"};
    chain[1] = {dejavu + "/DejaVuSans-Bold.ttf", droid + "/DroidSansFallbackFull.ttf",
                droidKo + "/DroidSansFallback.ttf"};
  }

  // Fonts have to be closed before SDL_ttf shuts down.
  ~Impl() {
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (ok) TTF_Quit();
  }

  bool Init() {
    // The first outcome stands, good or bad, until SetFontChain resets it.
    if (initTried) return ok;
    initTried = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
      Log::Error("text: SDL_ttf failed to start: {}", TTF_GetError());
      return false;
    }
    ok = true;
    // Opening the primary font at one size shows whether its file is usable. Later fonts in the
    // chain may be absent without stopping the text.
    if (!Font(0, 0, 16)) {
      Log::Error("text: the primary font {} cannot be loaded; labels stay empty", chain[0][0]);
      ok = false;
    }
    return ok;
  }

  // Gives null past the end of the chain or when the file cannot be opened, so callers can walk
  // the chain and skip gaps.
  TTF_Font* Font(int style, int index, int size) {
    if (index >= int(chain[style].size())) return nullptr;
    auto key = std::make_tuple(style, index, size);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (failed.count({style, index})) return nullptr;
    const std::string& path = chain[style][std::size_t(index)];
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
      Log::Warn("text: font {} cannot be opened: {}", path, TTF_GetError());
      failed[{style, index}] = true;
      return nullptr;
    }
    if (style == 1 && index > 0) TTF_SetFontStyle(f, TTF_STYLE_BOLD);  // no bold face: embolden
    fonts[key] = f;
    return f;
  }

  // Direction and script are settings of the shared font and stay from the last piece, so they
  // must be set again before each measuring or rendering.
  void Prepare(TTF_Font* f, bool rtl, hb_script_t script) {
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    char name[5];
    ScriptName(script, name);
    TTF_SetFontScriptName(f, name);
  }

  // Uses the same preparation as the rendering, so that measured and drawn widths agree. A failure
  // counts as width 0.
  int Measure(const Piece& p, int size) {
    TTF_Font* f = Font(p.style, p.font, size);
    if (!f || p.utf8.empty()) return 0;
    Prepare(f, p.rtl, p.script);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, p.utf8.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  // Fonts and scripts of chars[a, b): the first font of the chain that has the character;
  // neutral characters (spaces, digits, punctuation) stay with the font before them when it
  // has them, and take the script around them.
  int AssignFonts(std::size_t a, std::size_t b, int size) {
    int missing = 0;
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    for (std::size_t i = a; i < b; ++i) {
      Char& c = chars[i];
      const int style = c.bold ? 1 : 0;
      c.script = hb_unicode_script(uf, c.cp);
      const bool neutral = IsNeutralScript(c.script);
      // Keeping spaces and punctuation in the preceding font avoids needless cuts. The first
      // character has no predecessor in this range.
      if (neutral && i > a) {
        const Char& prev = chars[i - 1];
        // The neighbour's chain index is looked up in this character's own style, since the two
        // may differ in weight.
        TTF_Font* pf = Font(style, prev.font, size);
        if (pf && TTF_GlyphIsProvided32(pf, c.cp)) {
          c.font = prev.font;
          continue;
        }
      }
      c.font = -1;
      for (int k = 0; k < int(chain[style].size()); ++k) {
        TTF_Font* f = Font(style, k, size);
        if (f && TTF_GlyphIsProvided32(f, c.cp)) {
          c.font = k;
          break;
        }
      }
      // No font has the character, so the primary one draws its substitute. Control and format
      // characters and spaces are not counted, as they have nothing to show.
      if (c.font < 0) {
        c.font = 0;
        const hb_unicode_general_category_t gc = hb_unicode_general_category(uf, c.cp);
        if (gc != HB_UNICODE_GENERAL_CATEGORY_CONTROL && gc != HB_UNICODE_GENERAL_CATEGORY_FORMAT &&
            !IsSpace(c.cp))
          ++missing;
      }
    }
    // Neutral characters take the script of the text before them, or else after them.
    hb_script_t last = HB_SCRIPT_COMMON;
    for (std::size_t i = a; i < b; ++i) {
      if (IsNeutralScript(chars[i].script))
        chars[i].script = last;
      else
        last = chars[i].script;
    }
    // The backward pass serves neutrals at the start: in an opening bracket followed by Hebrew,
    // the bracket becomes Hebrew. Text with no scripted character at all stays common.
    hb_script_t next = HB_SCRIPT_COMMON;
    for (std::size_t i = b; i-- > a;) {
      if (IsNeutralScript(chars[i].script))
        chars[i].script = next;
      else
        next = chars[i].script;
    }
    return missing;
  }

  // Pieces of chars[a, b) in logical order, split wherever level, font, script or style
  // changes.
  void SplitPieces(std::size_t a, std::size_t b, const FriBidiLevel* lv, std::vector<Piece>& out) {
    // lv counts from a, so lv[0] belongs to chars[a].
    std::size_t i = a;
    while (i < b) {
      Piece p;
      const Char& c0 = chars[i];
      p.style = c0.bold ? 1 : 0;
      p.font = c0.font;
      p.script = c0.script;
      p.span = c0.span;
      // Odd bidi levels run right to left.
      p.rtl = (lv[i - a] & 1) != 0;
      std::size_t j = i;
      while (j < b) {
        const Char& c = chars[j];
        if ((c.bold ? 1 : 0) != p.style || c.font != p.font || c.script != p.script ||
            c.span != p.span || lv[j - a] != lv[i - a])
          break;
        // A tab is drawn as one space.
        AppendUtf8(p.utf8, c.cp == '\t' ? char32_t(' ') : c.cp);
        if (!IsSpace(c.cp)) p.blank = false;
        ++j;
      }
      out.push_back(std::move(p));
      i = j;
    }
  }

  // Needs levels and fonts already assigned for the range. Pieces are summed in logical order,
  // which does not affect the total.
  int MeasureRange(std::size_t a, std::size_t b, int size) {
    if (a >= b) return 0;
    std::vector<FriBidiLevel> lv(levels.begin() + std::ptrdiff_t(a),
                                 levels.begin() + std::ptrdiff_t(b));
    std::vector<Piece> pieces;
    SplitPieces(a, b, lv.data(), pieces);
    int w = 0;
    for (auto& p : pieces) w += Measure(p, size);
    return w;
  }

  // Lines of the paragraph chars[p0, p1) for a wrap width (0: one line).
  void Wrap(std::size_t p0, std::size_t p1, int wrap, int size,
            std::vector<std::pair<std::size_t, std::size_t>>& lines) {
    // An empty paragraph still yields one line, so blank lines keep their height.
    if (wrap <= 0 || p1 <= p0) {
      lines.push_back({p0, p1});
      return;
    }
    std::vector<std::size_t> breaks;  // starts of segments
    breaks.push_back(p0);
    for (std::size_t j = p0 + 1; j < p1; ++j) {
      const char32_t prev = chars[j - 1].cp, cur = chars[j].cp;
      // The break falls before the next word, which leaves the spaces at the end of the earlier
      // segment.
      const bool afterSpace = IsSpace(prev) && !IsSpace(cur);
      const bool cjk =
          (IsCjk(prev) || IsCjk(cur)) && !IsSpace(cur) && !IsSpace(prev) && !NoBreakBefore(cur);
      if (afterSpace || cjk) breaks.push_back(j);
    }
    // The closing entry lets each segment end where the next begins.
    breaks.push_back(p1);
    std::size_t lineStart = p0;
    int lineW = 0;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
      const std::size_t a = breaks[k], b = breaks[k + 1];
      // Spaces that would end the line do not count against the width.
      std::size_t trimmed = b;
      while (trimmed > a && IsSpace(chars[trimmed - 1].cp)) --trimmed;
      const int wTrim = MeasureRange(a, trimmed, size);
      const int wFull = trimmed == b ? wTrim : MeasureRange(a, b, size);
      // Example: at wrap 100, a first word of 40 plus a space of 5 leaves lineW at 45; a next word
      // of 58 makes 103 and starts a new line. A segment wider than the limit at the start of a
      // line stays there, which avoids an empty line before it.
      if (lineStart < a && lineW + wTrim > wrap) {
        lines.push_back({lineStart, a});
        lineStart = a;
        lineW = 0;
      }
      // The trailing spaces count now, because another segment may follow on this line.
      lineW += wFull;
    }
    lines.push_back({lineStart, p1});
  }

  // Pieces of one line in visual order, with x positions. Returns the line width.
  int LayoutLine(std::size_t a, std::size_t b, std::size_t p0, FriBidiParType base, int size,
                 int lineIndex, std::vector<Piece>& out) {
    if (a >= b) return 0;
    const FriBidiLevel baseLevel = FRIBIDI_IS_RTL(base) ? 1 : 0;
    std::vector<FriBidiLevel> lv(b - a);
    // A copy, because the next step changes levels for this line only.
    for (std::size_t i = a; i < b; ++i) lv[i - a] = levels[i];
    // Rule L1: whitespace at the end of the line goes back to the paragraph level.
    for (std::size_t i = b; i-- > a;) {
      // types starts at the paragraph, hence p0 here and not the line's start.
      if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(types[i - p0])) break;
      lv[i - a] = baseLevel;
    }
    struct LevelRun {
      std::size_t a, b;
      FriBidiLevel level;
    };
    std::vector<LevelRun> runs;
    for (std::size_t i = a; i < b;) {
      std::size_t j = i;
      while (j < b && lv[j - a] == lv[i - a]) ++j;
      runs.push_back({i, j, lv[i - a]});
      i = j;
    }
    // Rule L2: from the highest level down to the lowest odd one, reverse every sequence
    // of runs at that level or higher.
    int maxLevel = 0, minOdd = 1000;
    // With no odd level, minOdd stays at 1000 and the loop below does nothing.
    for (auto& r : runs) {
      maxLevel = std::max(maxLevel, int(r.level));
      if (r.level & 1) minOdd = std::min(minOdd, int(r.level));
    }
    // Example: runs A, B, C, D at levels 0, 1, 2, 1. Level 2 reverses C alone, level 1 reverses B
    // C D, and the line reads A D C B.
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
      for (std::size_t i = 0; i < runs.size();) {
        if (runs[i].level < level) {
          ++i;
          continue;
        }
        std::size_t j = i;
        while (j < runs.size() && runs[j].level >= level) ++j;
        std::reverse(runs.begin() + std::ptrdiff_t(i), runs.begin() + std::ptrdiff_t(j));
        i = j;
      }
    }
    int x = 0;
    for (auto& r : runs) {
      std::vector<Piece> pieces;
      SplitPieces(r.a, r.b, lv.data() + (r.a - a), pieces);
      // SplitPieces works in reading order, so in a right-to-left run the first piece must end up
      // rightmost. The text inside a piece stays in reading order, as the font's direction setting
      // handles it.
      if (r.level & 1) std::reverse(pieces.begin(), pieces.end());
      for (auto& p : pieces) {
        p.line = lineIndex;
        p.x = x;
        p.width = Measure(p, size);
        x += p.width;
        out.push_back(std::move(p));
      }
    }
    // The pen's final position is the line width.
    return x;
  }

  std::shared_ptr<ShapedText> Layout(const TextRequest& req) {
    auto result = std::make_shared<ShapedText>();
    // Limits the picture's size for extreme requests.
    const int size = std::clamp(req.pixelSize, 1, 512);
    RichText rich;
    if (req.richText)
      rich = RichText::Parse(req.text);
    else
      rich.text = req.text;

    cps.clear();
    offsets.clear();
    DecodeUtf8(rich.text, cps, offsets);
    chars.assign(cps.size(), Char{});
    // One index moves forward over the spans, so they must be sorted and must not overlap.
    std::size_t spanIndex = 0;
    for (std::size_t i = 0; i < cps.size(); ++i) {
      chars[i].cp = cps[i];
      while (spanIndex < rich.spans.size() && rich.spans[spanIndex].end <= offsets[i]) ++spanIndex;
      if (spanIndex < rich.spans.size() && rich.spans[spanIndex].begin <= offsets[i]) {
        const auto& s = rich.spans[spanIndex];
        // A span that is only bold keeps -1 and so is drawn in the label's own colour.
        if (s.hasColor) chars[i].span = int(spanIndex);
        chars[i].bold = s.bold;
      }
      if (req.style == FontStyle::Bold) chars[i].bold = true;
    }

    std::vector<Piece> pieces;
    int lineCount = 0;
    constexpr int kMaxChain = 8;
    // Only the first entry starts true, so the primary font always contributes to the line height,
    // even for blank lines.
    bool usedFont[kMaxChain] = {true};
    std::size_t p0 = 0;
    // The test includes the end, so "a\n" gives a second, empty line.
    while (p0 <= chars.size()) {
      std::size_t p1 = p0;
      while (p1 < chars.size() && chars[p1].cp != '\n') ++p1;
      std::size_t end = p1;
      // Drops the carriage return of a Windows line ending.
      if (end > p0 && chars[end - 1].cp == '\r') --end;
      const std::size_t n = end - p0;
      // Neutral at first; FriBidi sets the direction from the paragraph's contents.
      FriBidiParType base = FRIBIDI_PAR_ON;
      types.assign(n, 0);
      brackets.assign(n, 0);
      // Cleared for each paragraph, which is harmless because earlier paragraphs have already been
      // made into pieces.
      levels.assign(chars.size(), 0);
      if (n > 0) {
        std::vector<FriBidiChar> str(n);
        for (std::size_t i = 0; i < n; ++i) str[i] = FriBidiChar(chars[p0 + i].cp);
        fribidi_get_bidi_types(str.data(), FriBidiStrIndex(n), types.data());
        fribidi_get_bracket_types(str.data(), FriBidiStrIndex(n), types.data(), brackets.data());
        std::vector<FriBidiLevel> parLevels(n);
        // Zero means failure; the paragraph is then laid out left to right.
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), FriBidiStrIndex(n),
                                                &base, parLevels.data()) == 0) {
          std::fill(parLevels.begin(), parLevels.end(), 0);
          base = FRIBIDI_PAR_LTR;
        }
        for (std::size_t i = 0; i < n; ++i) levels[p0 + i] = parLevels[i];
        // Must come before Wrap, which measures with the assigned fonts.
        result->missingGlyphs += AssignFonts(p0, end, size);
        // Chain indexes beyond the array share its last slot.
        for (std::size_t i = p0; i < end; ++i)
          usedFont[std::min(chars[i].font, kMaxChain - 1)] = true;
      }
      std::vector<std::pair<std::size_t, std::size_t>> lines;
      Wrap(p0, end, req.wrapWidth, size, lines);
      for (auto& [a, b] : lines) {
        result->lineWidths.push_back(LayoutLine(a, b, p0, base, size, lineCount, pieces));
        ++lineCount;
      }
      if (p1 >= chars.size()) break;
      p0 = p1 + 1;
    }

    // Line metrics from the fonts in use, so a Latin label is not padded for CJK glyphs.
    int ascent = 0, descent = 0, skip = 0;
    for (int style = 0; style < 2; ++style)
      for (int k = 0; k < kMaxChain; ++k) {
        if (!usedFont[k]) continue;
        // Bold fonts affect the line height only if some character is bold.
        if (style == 1 && req.style != FontStyle::Bold) {
          bool anyBold = false;
          for (auto& c : chars) anyBold = anyBold || c.bold;
          if (!anyBold) continue;
        }
        TTF_Font* f = Font(style, k, size);
        if (!f) continue;
        ascent = std::max(ascent, TTF_FontAscent(f));
        // SDL_ttf reports descent as a negative number below the baseline.
        descent = std::max(descent, -TTF_FontDescent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
      }
    skip = std::max(skip, ascent + descent);
    // At least one pixel, even for zero or negative spacing. A skip of 20 with spacing 1.2 gives
    // 24.
    const int step = std::max(1, int(std::lround(float(skip) * req.lineSpacing)));
    int width = 0;
    for (int w : result->lineWidths) width = std::max(width, w);
    result->lineHeight = step;
    result->width = width;
    // Spacing applies between lines, not below the last. Three lines with step 24, ascent 15 and
    // descent 5 are 2 * 24 + 20 = 68 high.
    result->height = lineCount > 0 && width > 0 ? (lineCount - 1) * step + ascent + descent : 0;
    if (result->empty()) {
      result->width = result->height = 0;
      return result;
    }
    bool anyTagged = false;
    // The second layer costs as much memory as the first, so it exists only if coloured text has
    // something to draw.
    for (auto& p : pieces) anyTagged = anyTagged || (p.span >= 0 && !p.blank);
    const std::size_t bytes = std::size_t(result->width) * std::size_t(result->height) * 4;
    result->plain.assign(bytes, 0);
    if (anyTagged) result->tagged.assign(bytes, 0);
    // White even where transparent, so that filtering at glyph edges does not mix in black.
    for (std::size_t i = 0; i < bytes; i += 4) {
      result->plain[i] = result->plain[i + 1] = result->plain[i + 2] = 255;
    }

    for (auto& p : pieces) {
      const int lineW = result->lineWidths[std::size_t(p.line)];
      int offset = 0;
      // A line of 150 in a text 200 wide moves right by 25.
      if (req.align == TextHAlign::Center) offset = (width - lineW) / 2;
      if (req.align == TextHAlign::Right) offset = width - lineW;
      ShapedText::Run run;
      run.line = p.line;
      run.x = offset + p.x;
      run.width = p.width;
      run.font = p.font;
      run.rtl = p.rtl;
      ScriptName(p.script, run.script);
      run.text = p.utf8;
      // Blank pieces are recorded too, though they are not drawn.
      result->runs.push_back(run);
      if (p.blank) continue;
      TTF_Font* f = Font(p.style, p.font, size);
      if (!f) continue;
      Prepare(f, p.rtl, p.script);
      // Rendered in white because only the alpha, the glyph's coverage, is used below.
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      SDL_Surface* argb = s;
      // The loop below reads 32-bit pixels with alpha in the top byte. If the conversion fails,
      // the piece is left out of the picture.
      if (s->format->format != SDL_PIXELFORMAT_ARGB8888)
        argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
      if (argb) {
        const bool lock = SDL_MUSTLOCK(argb);
        if (lock) SDL_LockSurface(argb);
        // Lines up the baselines: with a line ascent of 20, a font of ascent 16 starts 4 rows
        // lower.
        const int top = p.line * step + (ascent - TTF_FontAscent(f));
        std::vector<std::uint8_t>& layer = p.span >= 0 ? result->tagged : result->plain;
        float col[4] = {1.f, 1.f, 1.f, 1.f};
        if (p.span >= 0) {
          const auto& c = rich.spans[std::size_t(p.span)].color;
          col[0] = c.r;
          col[1] = c.g;
          col[2] = c.b;
          col[3] = c.a;
        }
        for (int y = 0; y < argb->h; ++y) {
          const int ty = top + y;
          // Glyph parts outside the picture are cut off.
          if (ty < 0 || ty >= result->height) continue;
          const auto* row = reinterpret_cast<const std::uint32_t*>(
              static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
          for (int x = 0; x < argb->w; ++x) {
            const int tx = run.x + x;
            if (tx < 0 || tx >= result->width) continue;
            const std::uint8_t a = std::uint8_t(row[x] >> 24);
            if (a == 0) continue;
            std::uint8_t* px =
                &layer[(std::size_t(ty) * std::size_t(result->width) + std::size_t(tx)) * 4];
            // The markup's alpha scales the coverage: 200 at alpha 0.5 becomes 100.
            const std::uint8_t alpha = std::uint8_t(std::lround(float(a) * col[3]));
            // Where pieces overlap the stronger pixel wins, so a faint edge does not overwrite a
            // solid stroke.
            if (alpha <= px[3]) continue;
            px[0] = std::uint8_t(std::lround(col[0] * 255.f));
            px[1] = std::uint8_t(std::lround(col[1] * 255.f));
            px[2] = std::uint8_t(std::lround(col[2] * 255.f));
            px[3] = alpha;
          }
        }
        if (lock) SDL_UnlockSurface(argb);
        // Without a conversion both names mean the same surface, which must be freed once.
        if (argb != s) SDL_FreeSurface(argb);
      }
      SDL_FreeSurface(s);
    }
    return result;
  }
};

TextShaper& TextShaper::Get() {
  static TextShaper shaper;
  return shaper;
}

TextShaper::TextShaper() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying impl_ needs the full Impl type.
TextShaper::~TextShaper() = default;

bool TextShaper::available() {
  // The first call may start SDL_ttf and open a font.
  return impl_->Init();
}

// Does not return null: empty text or missing fonts give a shared empty layout.
std::shared_ptr<const ShapedText> TextShaper::Shape(const TextRequest& r) {
  static const auto kEmpty = std::make_shared<const ShapedText>();
  if (r.text.empty() || !impl_->Init()) return kEmpty;
  // The key must hold every request field that affects the result; a field left out would hand
  // back the wrong layout. The spacing is written with six decimals, so smaller differences share
  // an entry.
  std::string key = r.text;
  key += '\x1f';
  key += std::to_string(r.pixelSize) + ',' + std::to_string(r.wrapWidth) + ',' +
         std::to_string(int(r.align)) + ',' + std::to_string(r.lineSpacing) + ',' +
         std::to_string(int(r.richText)) + ',' + std::to_string(int(r.style));
  auto& cache = impl_->cache;
  ++impl_->useClock;
  if (auto it = cache.find(key); it != cache.end()) {
    it->second.lastUse = impl_->useClock;
    return it->second.text;
  }
  if (cache.size() >= kCacheLimit) {
    // Drop the older half of the layouts nobody holds.
    std::vector<std::pair<std::uint64_t, std::string>> idle;
    // A count of 1 means only the cache holds the layout. Dropping one in use would free little
    // and cause a second copy later.
    for (auto& [k, e] : cache)
      if (e.text.use_count() == 1) idle.push_back({e.lastUse, k});
    std::sort(idle.begin(), idle.end());
    // Sorted oldest first: of 5 idle layouts 3 go, of 1 the single one, and of none nothing.
    for (std::size_t i = 0; i < idle.size() / 2 + 1 && i < idle.size(); ++i)
      cache.erase(idle[i].second);
  }
  std::shared_ptr<const ShapedText> shaped = impl_->Layout(r);
  cache[std::move(key)] = {shaped, impl_->useClock};
  return shaped;
}

int TextShaper::MeasureWidth(std::string_view text, int pixelSize, FontStyle style) {
  TextRequest r;
  // Markup is off, so tags are measured as ordinary characters. The result is cached like any
  // other layout.
  r.text = std::string(text);
  r.pixelSize = pixelSize;
  r.richText = false;
  r.style = style;
  return Shape(r)->width;
}

void TextShaper::SetFontChain(std::vector<std::string> regular, std::vector<std::string> bold) {
  // Cache keys do not name the fonts, so old layouts would otherwise be returned for the new
  // chain. Labels that hold a layout keep it until they shape again.
  ClearCache();
  for (auto& [k, f] : impl_->fonts)
    if (f) TTF_CloseFont(f);
  impl_->fonts.clear();
  // Failures are recorded by position in the chain, which now means other files.
  impl_->failed.clear();
  impl_->chain[0] = std::move(regular);
  impl_->chain[1] = std::move(bold);
  // Makes the next use test the new primary font.
  impl_->initTried = false;
}

std::size_t TextShaper::cacheSize() const {
  return impl_->cache.size();
}
void TextShaper::ClearCache() {
  // Layouts still held elsewhere survive through their shared pointers.
  impl_->cache.clear();
}

}  // namespace engine
