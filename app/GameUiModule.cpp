#include <memory>

#include "app/AppModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/data/SetManager.h"
#include "game/shell/ShellLinks.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/UiComponents.h"

// The game's UI framework, texts and sound: their component types, and the start-up's calls
// into them (the sound manager on the game context, the text tables, the toast).
namespace {

class GameUiModule : public AppModule {
 public:
  const char* name() const override { return "game-ui"; }

  bool Install(AppContext& context) override {
    game::RegisterUiComponents(context.world->registry());
    game::ShellLinks& links = game::ShellLinks::Get();
    links.soundInit = [](engine::SceneObject& contextObject) {
      auto* sound = contextObject.GetComponent<game::SoundManager>();
      if (!sound) sound = &contextObject.AddComponent<game::SoundManager>();
      sound->Init();
    };
    engine::Resources* resources = context.resources;
    links.textsInit = [resources](game::LanguageType) {
      if (resources) game::TextLuangerManager::Init(*resources, game::SetManager::Instance);
    };
    links.showToast = [](const std::string& text) {
      if (auto* window = game::MessageWindow::Instance.get()) window->ShowMessageTusi(text);
    };
    return true;
  }

  void Shutdown(AppContext&) override {
    game::ShellLinks& links = game::ShellLinks::Get();
    links.soundInit = nullptr;
    links.textsInit = nullptr;
    links.showToast = nullptr;
    game::TextLuangerManager::Reset();
  }
};

}  // namespace

std::unique_ptr<AppModule> MakeGameUiModule() {
  return std::make_unique<GameUiModule>();
}
