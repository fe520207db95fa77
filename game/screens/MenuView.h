#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/LanguageType.h"
#include "game/screens/FrontEndRouter.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class GameContext;

// The main menu, the front end's entry: on every start of the scene it opens itself, the
// garage or map select as the run state's BackPanel says; Play leads to the garage; the
// language list switches every label; the other buttons reach the leaderboard, rating,
// sharing, more games, the promoted games, the web page and the quit dialog.
class MenuView : public PanelBase<MenuView> {
 public:
  static constexpr float kPlayCooldown = 0.5f;

  void ShowPanel();
  void HidePanel();
  void ChangeLanguage(LanguageType lt);
  void UpdateImgLanguage();
  void OnBtnSelecteLanguageClick();
  void OnBtnPlayClick();
  void OnBtnMoreClick();
  void OnBtnExitClick();
  void OnBtnRankClick();
  void OnBtnLevelClick();
  void OnBtnGameClick(int i);
  void SetBtnPaly(bool b);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence FirstFrame();
  engine::Sequence PlayLater(bool b);

  engine::Ref<GameContext> gameccn;
  engine::Ref<engine::Button> btnPlay, btnMore, btnExit, btnRate, btnShare, btnRank, btnLevel,
      btnGame1, btnGame2, btnOpenWeb, btnSelecteLanguage;
  std::array<engine::Ref<engine::Button>, kLanguageCount> btnLanguages;  // by LanguageType
  engine::Ref<engine::Image> imgCurrentLanguage;
  engine::Ref<engine::SceneObject> imgLanguages;
  FrontEndRouter router_;
};

}  // namespace game
