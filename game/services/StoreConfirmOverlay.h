#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace platform {
class SandboxStore;
}

namespace game {

// Draws the sandbox store's confirm card over everything: "StoreCard" with the product
// "StoreProduct", its price label "StorePrice", and the buttons "btnStoreBuy" and
// "btnStoreCancel", which answer the store (no money moves).
class StoreConfirmOverlay : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::SceneObject> StoreCard;
  engine::Ref<engine::Text> StoreProduct;
  engine::Ref<engine::Text> StorePrice;
  engine::Ref<engine::Button> btnStoreBuy;
  engine::Ref<engine::Button> btnStoreCancel;

 private:
  platform::SandboxStore* store() const;
  std::string shown_;
};

}  // namespace game
