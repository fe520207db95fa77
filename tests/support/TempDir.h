/*
 * Creates a uniquely named folder with mkdtemp and deletes it with its contents in the destructor.
 * File and Matching work inside that folder, while the static Read and Write take a full path.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "ns-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends in a
    // null character.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    EXPECT_NE(made, nullptr);
    path_ = made ? made : pattern;
  }
  ~TempDir() {
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Names in the folder that start with `prefix`.
  std::vector<std::string> Matching(const std::string& prefix) const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(path_)) {
      std::string name = entry.path().filename().string();
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test.
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

  // A file that cannot be opened reads as an empty string, the same as an empty file.
  static std::string Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

 private:
  std::string path_;
};
