/*
 * Turns script text into a list of commands, reporting the first malformed line. Parse cuts the
 * text at newlines and hands each piece to ParseLine, which collects its words and answers with an
 * error message or an empty string. Lines without words are dropped but still counted, so reported
 * numbers match the file.
 */
#include "engine/automation/ScriptParser.h"

namespace engine {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Parses one line's words into `out`; returns an error message, empty when fine.
std::string ParseLine(std::string_view line, std::vector<ScriptLine::Token>& out) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // `#` is tested only where a word may start, so `a#b` stays one word while `a #b` ends after
    // `a`.
    if (i >= line.size() || line[i] == '#') return {};
    ScriptLine::Token token;
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          if (i >= line.size()) return "unterminated string";
          char e = line[i++];
          if (e != '"' && e != '\\')
            return std::string("unknown escape \\") + e + " in a string (use \\\" or \\\\)";
          // The escaped character is appended as plain text, so an escaped quote does not close
          // the string.
          c = e;
        }
        token.text += c;
      }
      if (!closed) return "unterminated string";
      // `"a"b` is refused instead of being split into two words.
      if (i < line.size() && !IsBlank(line[i])) return "expected a space after a closing quote";
    } else {
      std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') return "unexpected quote inside a word";
        ++i;
      }
      token.text.assign(line.substr(start, i - start));
    }
    out.push_back(std::move(token));
  }
}

}  // namespace

bool ScriptParser::Parse(std::string_view text, std::vector<ScriptLine>& lines, Error& error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline; npos + 1 would wrap to 0, remove nothing and loop forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    ScriptLine parsed;
    parsed.number = number;
    std::string message = ParseLine(line, parsed.tokens);
    if (!message.empty()) {
      error = {number, std::move(message)};
      return false;
    }
    // Lines that get through have at least one token, which lets the runner read tokens[0]
    // unchecked.
    if (!parsed.tokens.empty()) lines.push_back(std::move(parsed));
  }
  return true;
}

}  // namespace engine
