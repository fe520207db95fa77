#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

// Checks of command-line values whose messages say what a valid value is (CLI11's own
// range check prints its numeric limits in full). They add nothing to the help's type
// name: give each option its own (`type_name("N")`).
class CliValues {
 public:
  // A whole number from `min` to `max`; "must be 0 or more" and the like otherwise.
  static CLI::Validator Whole(std::int64_t min, std::int64_t max);
  // A seed: any whole number that fits in 64 bits without sign.
  static CLI::Validator Seed();
  // A finite number from `min` to `max`; `minExclusive` refuses `min` itself.
  static CLI::Validator Number(double min, double max, bool minExclusive = false);
  // One of the words in `words` ("ready, none or slow").
  static CLI::Validator OneOf(std::vector<std::string> words);

  // "a, b or c" (`last` "or"), "a, b and c".
  static std::string List(const std::vector<std::string>& words, std::string_view last = "or");
};
