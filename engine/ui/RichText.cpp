/*
 * Splits markup into plain text and styled spans in one pass over the input. Recognised tags
 * change a colour stack and a bold depth, and each change of the resulting style closes the span
 * being built and starts another. Other characters are copied, so span offsets count bytes of the
 * output text, not of the markup. For example, "a<b>bc</b>d" gives the text "abcd" and one bold
 * span from 1 to 3.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

struct NamedColor {
  const char* name;
  unsigned rgb;
};

constexpr NamedColor kColors[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct Style {
  bool hasColor = false;
  glm::vec4 color{1.f};
  bool bold = false;
  bool operator==(const Style& o) const {
    return hasColor == o.hasColor && (!hasColor || color == o.color) && bold == o.bold;
  }
};

}  // namespace

// On failure `out` is left untouched. Names match in any letter case, but only the input is
// lowered, so the entries of kColors must be lower case.
bool RichText::ParseColor(std::string_view v, glm::vec4& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    // Alpha starts at 1 and is replaced only by an eight-digit value: "#ff8000" gives 1, 128/255,
    // 0 and alpha 1.
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < v.size(); i += 2) {
      int hi = Hex(v[i]), lo = Hex(v[i + 1]);
      if (hi < 0 || lo < 0) return false;
      c[i / 2] = float(hi * 16 + lo) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  for (const auto& n : kColors) {
    std::string_view name = n.name;
    if (name.size() != v.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < v.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(v[i])) == name[i];
    if (same) {
      out = {float((n.rgb >> 16) & 255) / 255.f, float((n.rgb >> 8) & 255) / 255.f,
             float(n.rgb & 255) / 255.f, 1.f};
      return true;
    }
  }
  return false;
}

RichText RichText::Parse(std::string_view m) {
  RichText r;
  r.text.reserve(m.size());
  // A stack, so that a closing tag brings back the enclosing colour.
  std::vector<glm::vec4> colors;
  int bold = 0;
  auto current = [&] {
    Style s;
    s.hasColor = !colors.empty();
    if (s.hasColor) s.color = colors.back();
    s.bold = bold > 0;
    return s;
  };
  Style open;  // style of the span being built
  std::size_t openBegin = 0;
  // An unchanged style, as after a second nested <b>, does not split the span. Plain stretches and
  // empty ones such as "<b></b>" produce no span.
  auto flush = [&](const Style& next) {
    if (next == open) return;
    if ((open.hasColor || open.bold) && r.text.size() > openBegin)
      r.spans.push_back({openBegin, r.text.size(), open.hasColor, open.color, open.bold});
    open = next;
    openBegin = r.text.size();
  };

  std::size_t i = 0;
  while (i < m.size()) {
    if (m[i] == '<') {
      std::size_t close = m.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = m.substr(i + 1, close - i - 1);
        bool handled = false;
        if (tag.starts_with("color=")) {
          glm::vec4 c;
          if (ParseColor(tag.substr(6), c)) {
            colors.push_back(c);
            handled = true;
          }
        } else if (tag == "/color" && !colors.empty()) {
          colors.pop_back();
          handled = true;
        } else if (tag == "b") {
          ++bold;
          handled = true;
        } else if (tag == "/b" && bold > 0) {
          --bold;
          handled = true;
        }
        if (handled) {
          // Must run after the stack or depth has changed and before more text is added, because
          // the span boundary is the current length of the text.
          flush(current());
          i = close + 1;
          continue;
        }
      }
    }
    // An unrecognised tag loses only its '<' to the text here and scanning goes on with the next
    // character, so in "<<b>" the second '<' still opens a bold tag.
    r.text.push_back(m[i]);
    ++i;
  }
  // Ends a span whose tag was never closed: "ab<b>cd" yields a bold span from 2 to 4.
  flush(Style{});
  return r;
}

}  // namespace engine
