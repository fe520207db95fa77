#pragma once

#include "engine/core/Log.h"
#include "engine/core/NullPort.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/World.h"

namespace game {

// The garage's way out to the screens built above it: the main menu (Back) and map select
// (Next). The front-end screens provide it (world.Provide<FrontEndRoutes>); a scene without
// them reaches the logging null below.
class FrontEndRoutes {
 public:
  virtual ~FrontEndRoutes() = default;
  virtual void ShowMenu() = 0;
  virtual void ShowMapSelect() = 0;

  static FrontEndRoutes& Of(engine::World& world);
};

class NullFrontEndRoutes final : public FrontEndRoutes, public engine::NullPort {
 public:
  NullFrontEndRoutes() : NullPort("FrontEndRoutes") {}
  static NullFrontEndRoutes& Shared() {
    static NullFrontEndRoutes null;
    return null;
  }
  void ShowMenu() override { engine::Log::Warn("front end: there is no main menu in this scene"); }
  void ShowMapSelect() override {
    engine::Log::Warn("front end: there is no map select in this scene");
  }
};

inline FrontEndRoutes& FrontEndRoutes::Of(engine::World& world) {
  return engine::ServiceOr<FrontEndRoutes, NullFrontEndRoutes>(world);
}

}  // namespace game
