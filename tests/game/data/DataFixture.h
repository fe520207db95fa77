/*
 * Gives data tests a folder of sheets that they can damage without touching the shipped ones.
 * TempData copies the data folder to a temporary place, and its methods read, edit, replace or
 * remove files there until the destructor deletes it all. Code under test is pointed at the copy
 * through dir().
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "tests/support/ShippedAssets.h"

namespace gametest {

inline std::filesystem::path RealAssets() {
  return ShippedAssets::Root();
}

// A private copy of the shipped data sheets in a temporary assets folder, which a test may
// break before it loads them.
class TempData {
 public:
  TempData() {
    root_ = ShippedAssets::FreshFolder("ns-data");
    ShippedAssets::Copy(root_, {"data"});
  }
  ~TempData() {
    // With an error code remove_all does not throw on a file system error; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Two copies would share one folder, and the first to be destroyed would delete it under the
  // other.
  TempData(const TempData&) = delete;
  TempData& operator=(const TempData&) = delete;

  std::string dir() const { return root_.string(); }
  std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

  nlohmann::json Read(const std::string& relative) const {
    std::ifstream in(root_ / relative);
    // Parsing throws on a missing or malformed file, so Edit cannot be used on a sheet that
    // WriteText has made invalid.
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& relative, const nlohmann::json& doc) const {
    auto path = root_ / relative;
    // Only the data folder was copied, so a file such as materials/Red.json needs its folder made
    // first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << doc.dump(1);
  }
  // Takes raw text so that a test can write something that is not JSON. It makes no folders, so
  // the parent must already exist.
  void WriteText(const std::string& relative, const std::string& text) const {
    std::ofstream(root_ / relative) << text;
  }
  void Remove(const std::string& relative) const { std::filesystem::remove(root_ / relative); }
  // Reads a sheet, lets `edit` change it and writes it back.
  template <typename F>
  void Edit(const std::string& relative, F&& edit) const {
    nlohmann::json doc = Read(relative);
    edit(doc);
    Write(relative, doc);
  }

 private:
  std::filesystem::path root_;
};

// These paths are relative to the assets folder, as the TempData methods expect, and the data
// check's messages are expected to contain them in the same form.
inline const char* kCarSheet = "data/CarInfoConfigSheetSerializableSet.json";
inline const char* kMapSheet = "data/MapInfoConfigSheetSerializableSet.json";
inline const char* kGoodsSheet = "data/GoodsInfoConfigSheetSerializableSet.json";
inline const char* kAiSheet = "data/AiCarInfoConfigSheetSerializableSet.json";
inline const char* kPlayerSheet = "data/PlayerConfigSheetSerializableSet.json";
inline const char* kTextSheet = "data/DynamicLanguageSheetSerializableSet.json";
inline const char* kAiNameSheet = "data/AiCarNameSheetSerializableSet.json";

}  // namespace gametest
