#pragma once

#include <memory>
#include <vector>

#include "app/AppModule.h"

namespace engine {
class DataFolderLock;
class World;
class Prefs;
class Resources;
}  // namespace engine

// The program: reads the command line, sets up the data folder, log, preferences and
// resources, installs every module and runs the frame loop.
class App {
 public:
  App();
  ~App();
  int Run(int argc, char** argv);

 private:
  int Loop();

  AppContext context_;
  std::vector<std::unique_ptr<AppModule>> modules_;
  std::unique_ptr<engine::DataFolderLock> folderLock_;
  std::unique_ptr<engine::Prefs> prefs_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<engine::World> world_;
};
