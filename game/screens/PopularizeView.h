#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The promoted-game card shown on the way from the garage to map select: a random card of
// the authored ones (card 0 promoted game A, 1 this game, 2 promoted game B), at most three
// times per run of the game. Authored settings: "icons", "xcs" (sprite names per card) and
// "tgNane" (the games' names per card).
class PopularizeView : public PanelBase<PopularizeView> {
 public:
  static constexpr int kMaxShowings = 3;

  void ShowPanel();
  void Hide() override;
  void OnBtnGame3Click();
  int index() const { return index_; }
  // The store package id of card i; empty for other values or a missing setting.
  static std::string TargetOf(int i);

  std::vector<std::string> icons, xcs, tgNane;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;

 private:
  int index_ = 0;
  engine::Ref<engine::Button> btnClose, btnGame3;
  engine::Ref<engine::Text> txtTgName;
  engine::Ref<engine::Image> TGIcon, TGXc;
};

}  // namespace game
