#pragma once

#include <string>
#include <vector>

namespace engine {

// One command of a script: its line number in the file and its words. A quoted word keeps
// its quotes' meaning (never a command name), with its escapes resolved.
struct ScriptLine {
  struct Token {
    std::string text;
    bool quoted = false;
  };
  int number = 0;
  std::vector<Token> tokens;
};

}  // namespace engine
