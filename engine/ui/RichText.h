#pragma once

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text with markup split into plain text and styled spans. Understood tags:
//   <color=NAME> or <color=#RRGGBB> / <color=#RRGGBBAA> ... </color>   (nestable)
//   <b> ... </b>
// NAME is one of the usual web names (red, green = #008000, lime, blue, yellow, orange,
// white, black, grey/gray, cyan/aqua, magenta/fuchsia, brown, purple, navy, teal, olive,
// maroon, silver, lightblue, darkblue). Anything else, including a closing tag without its
// opening one or a colour that does not parse, stays in the text as written.
class RichText {
 public:
  struct Span {
    std::size_t begin = 0, end = 0;  // byte range in `text`
    bool hasColor = false;
    glm::vec4 color{1.f};
    bool bold = false;
  };
  std::string text;
  std::vector<Span> spans;  // ordered, non-overlapping; text outside every span is plain

  static RichText Parse(std::string_view markup);
  // A colour from a name or "#RRGGBB[AA]"; false when it does not parse.
  static bool ParseColor(std::string_view value, glm::vec4& out);
};

}  // namespace engine
