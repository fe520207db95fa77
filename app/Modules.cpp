#include "app/AppModule.h"

// Each module's factory lives in its own app/<Name>Module.cpp.
std::unique_ptr<AppModule> MakeCoreModule();
std::unique_ptr<AppModule> MakeAutomationModule();
std::unique_ptr<AppModule> MakeServicesModule();  // the desktop platform services
std::unique_ptr<AppModule> MakeRenderModule();   // window and event pump early: input listens to it
std::unique_ptr<AppModule> MakeUiModule();       // input, UI canvas, audio: after the event pump
std::unique_ptr<AppModule> MakePhysicsModule();  // physics, vehicles, proving ground
std::unique_ptr<AppModule> MakeGameModule();
std::unique_ptr<AppModule> MakeGameUiModule();
std::unique_ptr<AppModule>
MakeRaceModule();  // --race: whole races, headless or played  // UI framework, texts, sound

std::vector<std::unique_ptr<AppModule>> MakeModules() {
  std::vector<std::unique_ptr<AppModule>> modules;
  modules.push_back(MakeCoreModule());
  modules.push_back(MakeAutomationModule());
  modules.push_back(MakeServicesModule());
  modules.push_back(MakeRenderModule());
  modules.push_back(MakeUiModule());
  modules.push_back(MakePhysicsModule());
  modules.push_back(MakeGameModule());  // the game, after the engine modules
  modules.push_back(MakeGameUiModule());
  modules.push_back(MakeRaceModule());
  return modules;
}
