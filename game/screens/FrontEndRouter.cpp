/*
 * Passes the garage's two navigation requests to the menu or map view now alive; if there is none,
 * it logs a warning and changes nothing.
 */
#include "game/screens/FrontEndRouter.h"

#include "engine/core/Log.h"
#include "game/screens/MapView.h"
#include "game/screens/MenuView.h"

namespace game {

void FrontEndRouter::ShowMenu() {
  if (auto* m = MenuView::Instance.get())
    m->ShowPanel();
  else
    engine::Log::Warn("front end: there is no main menu in this scene");
}

void FrontEndRouter::ShowMapSelect() {
  if (auto* m = MapView::Instance.get())
    m->ShowPanel();
  else
    engine::Log::Warn("front end: there is no map select in this scene");
}

}  // namespace game
