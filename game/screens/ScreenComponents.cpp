/*
 * Gives the engine's component registry the front-end component classes, each paired with a string
 * name. Everything happens in a single function that keeps no state of its own: it makes one
 * Register call per class and returns. Each class is passed as a template argument, which is why
 * the header of every class in the list is included here.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/Bonus.h"
#include "game/screens/GoodMono.h"
#include "game/screens/GuideView.h"
#include "game/screens/JieTu.h"
#include "game/screens/LoadImg.h"
#include "game/screens/MapSelelct.h"
#include "game/screens/MapView.h"
#include "game/screens/MenuNavigation.h"
#include "game/screens/MenuView.h"
#include "game/screens/Move.h"
#include "game/screens/OverView.h"
#include "game/screens/PauseView.h"
#include "game/screens/PopularizeView.h"
#include "game/screens/RatePanel.h"
#include "game/screens/RewardPanel.h"
#include "game/screens/RtlMirror.h"
#include "game/screens/SetView.h"
#include "game/screens/ShareView.h"
#include "game/screens/ShopView.h"
#include "game/screens/Sign.h"
#include "game/screens/TouchMap.h"
#include "game/screens/TouchMove.h"
#include "game/screens/TouchRotate.h"
#include "game/screens/UIStart.h"

namespace game {

// Each string is spelled exactly as its class, MapSelelct included. The compiler does not check
// the text against the type, so a renamed class needs its string looked at too.
void RegisterScreenComponents(engine::ComponentRegistry& r) {
  r.Register<MenuView>("MenuView");
  r.Register<MapView>("MapView");
  r.Register<MapSelelct>("MapSelelct");
  r.Register<TouchMap>("TouchMap");
  r.Register<MenuNavigation>("MenuNavigation");
  r.Register<RtlMirror>("RtlMirror");
  r.Register<OverView>("OverView");
  r.Register<PauseView>("PauseView");
  r.Register<ShopView>("ShopView");
  r.Register<GoodMono>("GoodMono");
  r.Register<UIStart>("UIStart");
  r.Register<LoadImg>("LoadImg");
  r.Register<Sign>("Sign");
  r.Register<Bonus>("Bonus");
  r.Register<GuideView>("GuideView");
  r.Register<SetView>("SetView");
  r.Register<ShareView>("ShareView");
  r.Register<PopularizeView>("PopularizeView");
  r.Register<RewardPanel>("RewardPanel");
  r.Register<RatePanel>("RatePanel");
  r.Register<JieTu>("JieTu");
  r.Register<TouchMove>("TouchMove");
  r.Register<TouchRotate>("TouchRotate");
  r.Register<Move>("Move");
}

}  // namespace game
