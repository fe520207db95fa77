#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/ScriptLine.h"

namespace engine {

// Splits a script into commands: one a line, words separated by blanks, `#` starting a
// comment where a word could start, blank lines ignored, double-quoted strings with \" and
// \\ escapes.
class ScriptParser {
 public:
  struct Error {
    int line = 0;
    std::string message;
  };
  // False with `error` set at the first malformed line.
  static bool Parse(std::string_view text, std::vector<ScriptLine>& lines, Error& error);
};

}  // namespace engine
