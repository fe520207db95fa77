/*
 * Binds component types to the strings they are registered under, in a single function that takes
 * the registry from its caller. The includes are needed because Register is a template
 * instantiated here with each type.
 */
#include "game/ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/UIWjTextInt.h"
#include "game/text_audio/UIWjTextTag.h"
#include "game/ui/BonusAni.h"
#include "game/ui/ChangeScale.h"
#include "game/ui/CoinsJump.h"
#include "game/ui/ColorAAni.h"
#include "game/ui/ColorAni.h"
#include "game/ui/FontAni.h"
#include "game/ui/GiftAni.h"
#include "game/ui/GiftScale.h"
#include "game/ui/HandAni.h"
#include "game/ui/KuangAni.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/MessageWindowHost.h"
#include "game/ui/MoveAni.h"
#include "game/ui/MyButton.h"
#include "game/ui/PauseAni.h"
#include "game/ui/RankAni.h"
#include "game/ui/SceneButton.h"
#include "game/ui/SelectedUIObject.h"
#include "game/ui/SettleAni.h"
#include "game/ui/ShowFPS.h"
#include "game/ui/TimeWJ.h"
#include "game/ui/ToastButton.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UVAni.h"

namespace game {

// A new component needs both its include and a line here. The strings are independent of the C++
// names, so renaming a class leaves its registered name as it was until the string is changed too.
void RegisterUiComponents(engine::ComponentRegistry& r) {
  r.Register<UIAnimation>("UIAnimation");
  r.Register<TimeWJ>("TimeWJ");
  r.Register<MoveAni>("MoveAni");
  r.Register<RankAni>("RankAni");
  r.Register<SettleAni>("SettleAni");
  r.Register<PauseAni>("PauseAni");
  // This name and the next differ by a single letter and stand for two separate types.
  r.Register<ColorAni>("ColorAni");
  r.Register<ColorAAni>("ColorAAni");
  r.Register<GiftAni>("GiftAni");
  r.Register<HandAni>("HandAni");
  r.Register<FontAni>("FontAni");
  r.Register<GiftScale>("GiftScale");
  r.Register<CoinsJump>("CoinsJump");
  r.Register<ChangeScale>("ChangeScale");
  r.Register<UVAni>("UVAni");
  r.Register<BonusAni>("BonusAni");
  r.Register<ShowFPS>("ShowFPS");
  r.Register<KuangAni>("KuangAni");
  r.Register<MyButton>("MyButton");
  r.Register<SelectedUIObject>("SelectedUIObject");
  r.Register<MessageWindow>("MessageWindow");
  r.Register<MessageWindowHost>("MessageWindowHost");
  // Its click handler finds the MessageWindow through that type's Instance, not through this
  // registry.
  r.Register<ToastButton>("ToastButton");
  r.Register<SceneButton>("SceneButton");
  // These last three come from text_audio but share this list.
  r.Register<UIWjTextInt>("UIWjTextInt");
  r.Register<UIWjTextTag>("UIWjTextTag");
  r.Register<SoundManager>("SoundManager");
}

}  // namespace game
