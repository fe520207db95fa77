#include "game/screens/ScreenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/screens/Bonus.h"
#include "game/screens/GoodMono.h"
#include "game/screens/GuideView.h"
#include "game/screens/MapSelelct.h"
#include "game/screens/MapView.h"
#include "game/screens/MenuNavigation.h"
#include "game/screens/MenuView.h"
#include "game/screens/OverView.h"
#include "game/screens/PauseView.h"
#include "game/screens/ShopView.h"
#include "game/screens/Sign.h"
#include "game/screens/TouchMap.h"
#include "game/screens/UIStart.h"

namespace game {

void RegisterScreenComponents(engine::ComponentRegistry& r) {
  r.Register<MenuView>("MenuView");
  r.Register<MapView>("MapView");
  r.Register<MapSelelct>("MapSelelct");
  r.Register<TouchMap>("TouchMap");
  r.Register<MenuNavigation>("MenuNavigation");
  r.Register<OverView>("OverView");
  r.Register<PauseView>("PauseView");
  r.Register<ShopView>("ShopView");
  r.Register<GoodMono>("GoodMono");
  r.Register<UIStart>("UIStart");
  r.Register<Sign>("Sign");
  r.Register<Bonus>("Bonus");
  r.Register<GuideView>("GuideView");
}

}  // namespace game
