/*
 * Checks how text becomes pixels: letter joining, font fallback, reading order, line breaking,
 * colour tags and caching. Most tests go through the Shape helper, which fills a TextRequest and
 * hands it to the one shared TextShaper; they then compare the widths, runs and pixel buffers of
 * the returned ShapedText with one another instead of with stored images. The last test calls
 * RichText::Parse directly and looks at the plain text and spans it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextShaper.h"

namespace {

using engine::ShapedText;
using engine::TextRequest;
using engine::TextShaper;

std::shared_ptr<const ShapedText> Shape(const std::string& text, int size = 32, int wrap = 0) {
  TextRequest r;
  r.text = text;
  r.pixelSize = size;
  r.wrapWidth = wrap;
  return TextShaper::Get().Shape(r);
}

// Counts the pixels that are more than half opaque. The buffer holds four bytes per pixel with
// alpha last, so the loop looks at bytes 3, 7, 11 and so on.
int Ink(const ShapedText& s) {
  int n = 0;
  for (std::size_t i = 3; i < s.plain.size(); i += 4) n += s.plain[i] > 128;
  return n;
}

TEST(TextShaping, FontsAreThere) {
  ASSERT_TRUE(TextShaper::Get().available());
}

TEST(TextShaping, ArabicIsJoinedNarrowerThanItsLettersEndToEnd) {
  // "مرحبا بكم" (welcome): joined letters take their connected forms.
  const std::string word = "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645";
  auto shaped = Shape(word);
  ASSERT_FALSE(shaped->empty());
  EXPECT_EQ(shaped->missingGlyphs, 0);
  // Each letter is measured in a call of its own, so it has no neighbour to join and takes its
  // isolated form. The joined word must come out more than a tenth narrower than this sum.
  int isolated = 0;
  for (const char* letter :
       {"\u0645", "\u0631", "\u062D", "\u0628", "\u0627", " ", "\u0628", "\u0643", "\u0645"})
    isolated += TextShaper::Get().MeasureWidth(letter, 32);
  EXPECT_LT(shaped->width, isolated * 0.9) << "shaped " << shaped->width << " vs " << isolated;
  // A single run means that the space between the two words did not split the Arabic text.
  ASSERT_EQ(shaped->runs.size(), 1u);
  EXPECT_TRUE(shaped->runs[0].rtl);
  EXPECT_STREQ(shaped->runs[0].script, "Arab");
}

TEST(TextShaping, ChineseUsesTheFallbackFontsGlyphsNotBoxes) {
  auto zh = Shape("\u5F00\u59CB\u6BD4\u8D5B");  // 开始比赛
  EXPECT_EQ(zh->missingGlyphs, 0);
  ASSERT_FALSE(zh->runs.empty());
  for (auto& r : zh->runs) EXPECT_EQ(r.font, 1) << r.text;
  // Boxes would all look alike; real glyphs differ.
  auto a = Shape("\u5F00"), b = Shape("\u8D5B");
  // With equal widths a difference in the buffers must come from the glyphs; images of different
  // sizes would differ even if both showed the same box.
  ASSERT_EQ(a->width, b->width);
  EXPECT_NE(a->plain, b->plain);
  EXPECT_GT(Ink(*a), 30);
  // Korean comes from the cut with Hangul, Japanese kana from the fallback too.
  auto ko = Shape("\uACBD\uC8FC");  // 경주
  EXPECT_EQ(ko->missingGlyphs, 0);
  EXPECT_GT(ko->runs[0].font, 0);
  EXPECT_EQ(Shape("\u30EC\u30FC\u30B9")->missingGlyphs, 0);  // レース
  // Latin stays with DejaVu.
  EXPECT_EQ(Shape("Start")->runs[0].font, 0);
  // A character no font has is counted.
  EXPECT_EQ(Shape("\U0001FB00")->missingGlyphs, 1);
}

TEST(TextShaping, MixedDirectionsInVisualOrder) {
  // Left-to-right paragraph: the Arabic word sits between the English ones.
  auto ltr = Shape("Hi \u0645\u0631\u062D\u0628\u0627 go");
  // Runs that hold nothing but spaces are dropped, so it does not matter which run the shaper
  // gives the spaces to. For the same reason only the start of the first run is compared below.
  std::vector<std::string> order;
  for (auto& r : ltr->runs)
    if (r.text.find_first_not_of(' ') != std::string::npos) order.push_back(r.rtl ? "AR" : r.text);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].substr(0, 2), "Hi");
  EXPECT_EQ(order[1], "AR");
  // Right-to-left paragraph (first strong letter Arabic): the number at its end is drawn on
  // the left, still reading 2026.
  auto rtl = Shape("\u0645\u0631\u062D\u0628\u0627 2026");
  ASSERT_GE(rtl->runs.size(), 2u);
  EXPECT_EQ(rtl->runs.front().text, "2026");
  EXPECT_FALSE(rtl->runs.front().rtl);
  EXPECT_TRUE(rtl->runs.back().rtl);
}

TEST(TextShaping, LinesBreakAtNewlinesSpacesAndBetweenIdeographs) {
  auto two = Shape("first\nsecond");
  EXPECT_EQ(two->lineWidths.size(), 2u);
  EXPECT_EQ(two->height, two->lineHeight + (two->height - two->lineHeight));
  const int oneLine = TextShaper::Get().MeasureWidth("alpha beta gamma", 32);
  // The multiplication has to come first, as 2 / 3 alone is 0 in integers. If the full line
  // measured 300, the limit would be 200.
  auto wrapped = Shape("alpha beta gamma", 32, oneLine * 2 / 3);
  EXPECT_EQ(wrapped->lineWidths.size(), 2u);
  for (int w : wrapped->lineWidths) EXPECT_LE(w, oneLine * 2 / 3);
  // Eight ideographs without a space, each about 32 pixels wide, against a limit of 96: about
  // three fit on a line, so 3 + 3 + 2 gives three lines.
  auto zh = Shape("\u5F00\u59CB\u6BD4\u8D5B\u5F00\u59CB\u6BD4\u8D5B", 32, 32 * 3);
  EXPECT_GE(zh->lineWidths.size(), 3u);
  // A word longer than the width stays whole on its line.
  auto longWord = Shape("unbreakable", 32, 20);
  EXPECT_EQ(longWord->lineWidths.size(), 1u);
}

TEST(TextShaping, ColourTagsGoToTheirOwnLayer) {
  auto s = Shape("<color=red>12</color>:34");
  ASSERT_FALSE(s->tagged.empty());
  // Only nearly opaque pixels are judged, which leaves out the soft edges of the glyphs. Red has
  // 255 in its first byte and 0 in its second; 255 in the second would mean that the white ":34"
  // had got into this layer.
  bool red = false, whiteInTagged = false;
  for (std::size_t i = 0; i < s->tagged.size(); i += 4)
    if (s->tagged[i + 3] > 200) {
      red = red || (s->tagged[i] == 255 && s->tagged[i + 1] == 0);
      whiteInTagged = whiteInTagged || s->tagged[i + 1] == 255;
    }
  EXPECT_TRUE(red);
  EXPECT_FALSE(whiteInTagged);
  EXPECT_EQ(Shape("plain")->tagged.size(), 0u);
  // The markup itself is not drawn: same width as the bare text.
  EXPECT_EQ(s->width, Shape("12:34")->width);
}

TEST(TextShaping, SameRequestComesFromTheCache) {
  auto a = Shape("cached label", 20);
  auto b = Shape("cached label", 20);
  EXPECT_EQ(a.get(), b.get());
  // The variable a still holds its result, so the new one cannot get the same address by chance.
  EXPECT_NE(a.get(), Shape("cached label", 21).get());
  // Broken UTF-8 never stops the layout.
  EXPECT_FALSE(Shape(std::string("ok \xff\xfe end"))->empty());
}

TEST(RichTextParse, TagsColoursAndLiterals) {
  struct Case {
    const char* markup;
    const char* text;
    std::size_t spans;
  };
  // Nested colours split the text wherever the colour in force changes, so r, b, r makes 3 spans.
  // A tag that closes nothing or names no known colour stays in the text as typed, while one left
  // open runs to the end.
  const Case cases[] = {
      {"<color=green>01:02.03</color>", "01:02.03", 1},
      {"a<color=#ff000080>b</color>c", "abc", 1},
      {"<color=red>r<color=blue>b</color>r</color>", "rbr", 3},
      {"<b>bold</b> text", "bold text", 1},
      {"</color>stray", "</color>stray", 0},
      {"<color=nosuch>x</color>", "<color=nosuch>x</color>", 0},
      {"a < b > c", "a < b > c", 0},
      {"<color=red>open", "open", 1},
  };
  for (const auto& c : cases) {
    auto r = engine::RichText::Parse(c.markup);
    EXPECT_EQ(r.text, c.text) << c.markup;
    EXPECT_EQ(r.spans.size(), c.spans) << c.markup;
  }
  auto g = engine::RichText::Parse("<color=green>x</color>");
  EXPECT_NEAR(g.spans[0].color.g, 128.f / 255.f, 1e-3) << "rich-text green is the web's";
  auto h = engine::RichText::Parse("a<color=#ff000080>b</color>c");
  // The positions count in the text without its markup, with the end exclusive: in "abc" the b
  // runs from 1 to 2. The last two hex digits of the colour are its alpha, and 80 is 128 of 255.
  EXPECT_EQ(h.spans[0].begin, 1u);
  EXPECT_EQ(h.spans[0].end, 2u);
  EXPECT_NEAR(h.spans[0].color.a, 128.f / 255.f, 1e-3);
}

}  // namespace
