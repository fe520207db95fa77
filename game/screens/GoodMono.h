#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/data/GoodInfo.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// One goods row as a buyable tile (or as a fixed buy button elsewhere). A store good asks
// the store for its product; a diamond good is paid through the shop's exchange. Its parts
// are found by name below it: "Img", "imgGetType", "txtcost", "money", "txtdiscount" (and
// its group "discount"), "txtGiftname" (group "giftname"), "txtInfoGet", "imgdia", and the
// button on itself or on "btnClick". Settings: "tusi" (announce a grant as a toast), "goodid"
// (a fixed button of that good, set up when it starts; the remove-ads button hides itself
// once ads are removed).
class GoodMono : public engine::Component {
 public:
  // A fixed button (the pause screen's nitro buttons, the remove-ads button): registers the
  // item for its product and wires the button; shows nothing.
  void Init(int goodid);
  // A shop tile: moves under parents[page], shows the good, hides itself when it is a
  // one-time good already owned.
  void Init(int goodid, const std::vector<engine::Transform*>& parents);
  void Request();
  // Grants the row (coins, diamonds, nitro, cars), announces it and marks it owned.
  void GetSomething();
  void Haved();
  const std::string& GoodName() const { return goodinfo_.itemName; }
  const GoodInfo& info() const { return goodinfo_; }
  bool valid() const { return valid_; }

  bool tusi = true;
  int goodid = -1;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;

 private:
  bool Load(int goodid);
  void Bind();
  void Register();
  void HideWhenAdsRemoved();
  void ShowContents();

  GoodInfo goodinfo_;
  bool valid_ = false, wired_ = false;
  engine::Ref<engine::Image> Img, imgGetType;
  engine::Ref<engine::Text> txtcost, money, txtdiscount, txtGiftname, txtInfoGet;
  engine::Ref<engine::SceneObject> imgdia, discount, giftname, infoGet, contents;
  engine::Ref<engine::Button> btnClick;
  engine::Connection removed_;
};

}  // namespace game
