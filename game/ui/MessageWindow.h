#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct Sprite;
}

namespace game {

// The one window through which screens tell the player something, with three faces under
// its own object (the window root): the toast "tusi" (a text that grows in, holds and shrinks
// away by itself), the confirm dialog "tanchang" (text, confirm "btnBuy", cancel "btnCanel")
// and the gift display "Props" (picture "gift", text "giftnum"); an optional "btnClose"
// closes too. Texts are shown exactly as given. Whatever deactivates the root closes every
// face: the end of a toast also closes a dialog or gift opened meanwhile.
// The toast grows over timeA and shrinks over timerV seconds of real time (TimeWJ, which the
// scene must hold) and holds for `wait` seconds of game time.
// Authored settings: "timeA", "wait", "timerV".
class MessageWindow : public engine::Component {
 public:
  static inline engine::Ref<MessageWindow> Instance;
  // The short notice from anywhere: shown by the scene's window, or only logged when the
  // scene has none. Every text asked for is also emitted on Toasted.
  static void Toast(std::string_view text);
  static engine::Signal<const std::string&>& Toasted();

  engine::Ref<engine::SceneObject> tusi;
  engine::Ref<engine::Text> txtMessageTuSi;
  engine::Ref<engine::SceneObject> tanchang;
  engine::Ref<engine::Text> txtMessageTanKuang;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnCanel;
  engine::Ref<engine::SceneObject> Props;
  engine::Ref<engine::Image> gift;
  engine::Ref<engine::Text> giftnum;
  engine::Ref<engine::Button> btnClose;
  float timeA = 0.3f;
  float wait = 2.f;
  float timerV = 0.3f;

  // Makes this the window everyone reaches, closes it and wires cancel and close (once).
  void Init();
  // Shows `mes` as the toast and restarts the toast's timing; hides the dialog.
  void ShowMessageTusi(std::string_view mes);
  // Shows the dialog; confirming runs `action` and then closes the window. Only the latest
  // dialog's action is bound. A running toast goes on (and its end closes the dialog).
  void ShowMessageTangKuang(std::string_view msg, std::function<void()> action);
  void ShowGiftOrAward(std::shared_ptr<engine::Sprite> sp, std::string_view str);
  // Plays "confirm" and closes the dialog, the gift display and the window.
  void Hide();

  void Awake() override;
  void OnDestroy() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  void Bind();
  engine::Sequence ShowTusi();

  bool bound_ = false;
  bool wired_ = false;
};

}  // namespace game
