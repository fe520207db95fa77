#pragma once

#include "engine/core/Ref.h"
#include "game/ui/PanelCore.h"

namespace game {

// The base of every screen view: `class CarsView : public PanelBase<CarsView>`. Creating a
// view makes it its class's Instance (the view created last; never cleared, so it reads null
// once that view is destroyed). A view that overrides Awake calls PanelBase<T>::Awake()
// first, then fetches its parts and wires its buttons once.
template <typename T>
class PanelBase : public PanelCore {
 public:
  static inline engine::Ref<T> Instance;

  void Awake() override {
    Instance = engine::Ref<T>(GetComponent<T>());
    BindRoot();
  }
};

}  // namespace game
