#include "app/AppModule.h"

// The runtime itself needs no wiring beyond what App does; this module is the place for
// engine-wide registrations (layers, core component types).
namespace {

class CoreModule : public AppModule {
 public:
  const char* name() const override { return "core"; }
  bool Install(AppContext&) override { return true; }
};

}  // namespace

std::unique_ptr<AppModule> MakeCoreModule() {
  return std::make_unique<CoreModule>();
}
