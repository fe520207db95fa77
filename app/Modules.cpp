#include "app/AppModule.h"

// Each module's factory lives in its own app/<Name>Module.cpp.
std::unique_ptr<AppModule> MakeCoreModule();

std::vector<std::unique_ptr<AppModule>> MakeModules() {
  std::vector<std::unique_ptr<AppModule>> modules;
  modules.push_back(MakeCoreModule());
  return modules;
}
