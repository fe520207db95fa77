/*
 * Builds CLI11 validators for option values, and the word lists for messages. A validator returns
 * an empty string for a good value and the complaint otherwise. The number checks read with
 * std::from_chars and demand that it uses up the whole text, so "12x", "+5" and " 5" are refused.
 * Limits are captured by value because the validators outlive the call that made them.
 */
#include "app/CliValues.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string WholeRange(std::int64_t min, std::int64_t max) {
  if (max == std::numeric_limits<std::int64_t>::max())
    return min == 0 ? "must be 0 or more" : fmt::format("must be {} or more", min);
  return fmt::format("must be a whole number from {} to {}", min, max);
}

// Long numbers are cut in messages.
std::string Short(const std::string& text) {
  return text.size() > 24 ? text.substr(0, 24) + "..." : text;
}

}  // namespace

CLI::Validator CliValues::Whole(std::int64_t min, std::int64_t max) {
  return CLI::Validator(
      [min, max](std::string& text) -> std::string {
        std::int64_t v = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, v);
        // On overflow from_chars still moves past all the digits, so a number that is too long
        // passes this test and gets a range message below.
        if (text.empty() || ptr != end)
          return max == std::numeric_limits<std::int64_t>::max()
                     ? fmt::format("'{}' is not a whole number of {} or more", Short(text), min)
                     : fmt::format("'{}' is not a whole number from {} to {}", Short(text), min,
                                   max);
        // v stays 0 on overflow, so ec must be asked before v is compared. A leading minus means
        // too small and falls to the next test.
        if (ec == std::errc::result_out_of_range && text[0] != '-')
          return fmt::format("{} is too large (at most {})", Short(text), max);
        if (ec == std::errc::result_out_of_range || v < min || v > max)
          return fmt::format("{} {}", Short(text), WholeRange(min, max));
        return {};
      },
      "");
}

CLI::Validator CliValues::Seed() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t v = 0;
        const char* end = text.data() + text.size();
        // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
        // wrapping round.
        auto [ptr, ec] = std::from_chars(text.data(), end, v);
        if (text.empty() || ptr != end || ec != std::errc())
          return fmt::format("'{}' must be a whole number from 0 to {}", Short(text),
                             std::numeric_limits<std::uint64_t>::max());
        return {};
      },
      "");
}

CLI::Validator CliValues::Number(double min, double max, bool minExclusive) {
  return CLI::Validator(
      [min, max, minExclusive](std::string& text) -> std::string {
        double v = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, v);
        const std::string range =
            minExclusive ? fmt::format("must be a number above {} and at most {}", min, max)
                         : fmt::format("must be a number from {} to {}", min, max);
        // from_chars also accepts "inf" and "nan", and a NaN would slip through both comparisons,
        // hence isfinite.
        if (text.empty() || ptr != end || ec != std::errc() || !std::isfinite(v) ||
            (minExclusive ? v <= min : v < min) || v > max)
          return fmt::format("'{}' {}", Short(text), range);
        return {};
      },
      "");
}

CLI::Validator CliValues::OneOf(std::vector<std::string> words) {
  // Built before the capture below moves words away.
  const std::string desc = List(words);
  return CLI::Validator(
      [words = std::move(words), desc](std::string& text) -> std::string {
        for (const auto& w : words)
          if (w == text) return {};
        return fmt::format("'{}' must be {}", text, desc);
      },
      "");
}

std::string CliValues::List(const std::vector<std::string>& words, std::string_view last) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Three words get ", " at i = 1 and " or " at i = 2; a single word gets no separator.
    if (i) out += i + 1 == words.size() ? fmt::format(" {} ", last) : ", ";
    out += words[i];
  }
  return out;
}
