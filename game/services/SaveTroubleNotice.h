#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace engine {
class Prefs;
}

namespace game {

// Tells the player "Could not save your progress" once each time the save stops reaching
// the disk (a full disk, an I/O error, another program's lock, a permission): at start, and
// whenever a later write fails. Told again only after the save has been written since.
// A screen that already said so (a purchase whose grant was not saved) counts as telling.
// Lives on the persistent services object; checking costs a flag read a frame.
class SaveTroubleNotice : public engine::Component {
 public:
  // The one that tells; copies on later services objects stay quiet.
  static inline engine::Ref<SaveTroubleNotice> Instance;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Prefs* prefs_ = nullptr;  // owned by the program; outlives every scene
  bool told_ = false;
  engine::Connection toasted_;
};

}  // namespace game
