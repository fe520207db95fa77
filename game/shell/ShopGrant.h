#pragma once

#include "engine/core/NullPort.h"

namespace engine {
class Component;
}

namespace game {

// Port: a completed purchase grants the goods row of its shop item (GameContext.GetDiaEvent).
// The shop screen provides its implementation; callers use ServiceOr<ShopGrant, NullShopGrant>.
class ShopGrant {
 public:
  virtual ~ShopGrant() = default;
  // `shopItem` is the shop item component registered for the product.
  virtual void GrantShopItem(engine::Component& shopItem) = 0;
};

class NullShopGrant final : public ShopGrant, public engine::NullPort {
 public:
  NullShopGrant() : NullPort("ShopGrant") {}
  static NullShopGrant& Shared() {
    static NullShopGrant instance;
    return instance;
  }
  void GrantShopItem(engine::Component&) override { Unconnected("GrantShopItem"); }
};

}  // namespace game
