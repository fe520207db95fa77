/*
 * Gives engine tests two helpers: a component that appends its lifecycle hooks to one process-wide
 * list, so their order across objects can be compared, and a temporary folder of JSON or text
 * files that is deleted with the helper. The list outlives any World, so entries from earlier
 * tests stay in it until a test clears it.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace enginetest {

// Records every hook it receives as "<object>:<Hook>" into a shared journal.
class Recorder : public engine::Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    ++fixedSteps;
    if (logFixed) Note("FixedUpdate");
  }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  int fixedSteps = 0;
  int updates = 0;
  bool logFixed = true;

 private:
  void Note(const char* hook) { Journal().push_back(name() + ":" + hook); }
};

// A temporary assets folder with scenes and templates written by the test.
class TempAssets {
 public:
  TempAssets() {
    // The process id separates test programs running at once and the counter separates instances
    // within one.
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("ns-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "templates");
  }
  ~TempAssets() {
    // The error_code overload reports a failed delete without throwing, which in a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const nlohmann::json& doc) const {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << doc.dump(2);
  }
  // Unlike Write, makes no parent folders: outside an existing folder the stream fails to open and
  // nothing is written.
  void WriteText(const std::string& relative, const std::string& text) const {
    std::ofstream(root_ / relative) << text;
  }
  std::string dir() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

}  // namespace enginetest
