/*
 * Gives command handlers their arguments as text, integers or finite numbers, and keeps the
 * failure message for them. Arguments are the line's tokens from firstArg_ on; the ones before it
 * form the command's name. The checks record a failure themselves, so a handler only has to return
 * Failed after one of them.
 */
#include "engine/automation/ScriptCall.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {

// The line is kept by pointer and must outlive the call. firstArg must not exceed the token count,
// or argCount would wrap around.
ScriptCall::ScriptCall(World& world, ScriptRunner& runner, const ScriptLine& line,
                       std::size_t firstArg)
    : world_(&world), runner_(&runner), line_(&line), firstArg_(firstArg) {}

std::string ScriptCall::name() const {
  std::string n;
  for (std::size_t i = 0; i < firstArg_ && i < line_->tokens.size(); ++i) {
    if (i) n += ' ';
    n += line_->tokens[i].text;
  }
  return n;
}

std::string ScriptCall::JoinArgs(std::size_t from) const {
  std::string joined;
  for (std::size_t i = from; i < argCount(); ++i) {
    if (i > from) joined += ' ';
    joined += arg(i);
  }
  return joined;
}

ScriptStatus ScriptCall::Fail(std::string message) {
  failure_ = std::move(message);
  return ScriptStatus::Failed;
}

// The largest size_t as max means no upper limit, and the message then says "at least".
bool ScriptCall::ArgCount(std::size_t min, std::size_t max) {
  std::size_t n = argCount();
  if (n >= min && n <= max) return true;
  std::string wanted = min == max                            ? std::to_string(min)
                       : max == static_cast<std::size_t>(-1) ? fmt::format("at least {}", min)
                                                             : fmt::format("{} to {}", min, max);
  Fail(fmt::format("expected {} argument{} for {}, found {}", wanted,
                   min == 1 && max == 1 ? "" : "s", name(), n));
  return false;
}

// "a\b" with one backslash comes out with two, inside double quotes.
std::string ScriptCall::Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool ScriptCall::IntArg(std::size_t i, std::int64_t& out) {
  std::string_view text = arg(i);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Trailing characters are refused, so "12x" is no integer.
  if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty()) return true;
  Fail(fmt::format("expected an integer for {}, found \"{}\"", name(), text));
  return false;
}

bool ScriptCall::NumberArg(std::size_t i, double& out) {
  std::string_view text = arg(i);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // std::from_chars also reads "inf" and "nan", hence the finite test.
  if (ec == std::errc() && ptr == text.data() + text.size() && !text.empty() && std::isfinite(out))
    return true;
  Fail(fmt::format("expected a number for {}, found \"{}\"", name(), text));
  return false;
}

}  // namespace engine
