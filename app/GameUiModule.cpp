#include <memory>

#include "app/AppModule.h"
#include "engine/core/World.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/UiComponents.h"

// The game's UI framework and texts: their component types, and the text tables' reset when
// the program ends. (The start-up context initialises the sound manager and the texts itself.)
namespace {

class GameUiModule : public AppModule {
 public:
  const char* name() const override { return "game-ui"; }

  bool Install(AppContext& context) override {
    game::RegisterUiComponents(context.world->registry());
    return true;
  }

  void Shutdown(AppContext&) override { game::TextLuangerManager::Reset(); }
};

}  // namespace

std::unique_ptr<AppModule> MakeGameUiModule() {
  return std::make_unique<GameUiModule>();
}
