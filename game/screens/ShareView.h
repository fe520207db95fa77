#pragma once

#include "engine/core/Ref.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The front end's quit dialog ("QUIT": Yes ends the game, No and Close go back) and, with
// Yes and No hidden, the more-games box ("MORE"). Both promoted-game cards open the store
// page of promoted game B.
class ShareView : public PanelBase<ShareView> {
 public:
  static constexpr float kMoreDrop = 70.f;  // canvas units the cards sit lower in "MORE"

  void ShowPanel();
  void ShowPanelAndMore();
  void HidePanel();
  void ShowYesNo();
  void HideYesNo();
  void OnBtnGameClick(int i);

  void Awake() override;

 private:
  void PlaceGames(float dropY);

  engine::Ref<engine::SceneObject> games_;
  engine::Ref<engine::Button> btnGame1, btnGame2, btnClose, btnYes, btnNo;
  engine::Ref<engine::Text> txtTitle;
};

}  // namespace game
