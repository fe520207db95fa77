/*
 * Declares the map-select panel, which other screens reach through the Instance that PanelBase
 * gives it: the main menu calls ShowPanelSelectedMap on it when the run state says to come back to
 * the maps. Widgets, rows and the loading card are held as Ref handles, so code behind these
 * methods has to test a handle before using it. The episode index is public state, while the row
 * list can be read from outside but not changed.
 */
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// Names alone are enough for the pointers and Refs below; code that calls into these classes needs
// their own headers.
class GameConfig;
class LoadImg;
class MapSelelct;

// Map select: the episode strip, the maps of the chosen episode, the exam offer of a locked
// episode, the wallet, the booster page; Play starts the race of the current map.
// Authored settings: "selectMap" (template of a row), "rowHeight", "carContatiner" (path of
// the garage's car display), "mapSprites" and "examMapSprites" (sprite names by picture
// index).
class MapView : public PanelBase<MapView> {
 public:
  static constexpr int kNosTimePrice = 800;

  void ShowPanel();
  void ShowPanelSelectedMap();
  void HidePanel();
  void UpdateTopText();
  void GetDoubleReward();
  void GetFreeNos();
  void GetUpCar();
  void GetDoubleNosTime();

  void OnBtnBackClick();
  void OnBtnGetFreeCoinsClick();
  void OnOpenShowPanel(int i);
  void OnBtnRankClick();
  void OnBtnDoubleCoinsClick();
  void OnBtnFreeNosClick();
  void OnBtnUpCarClick();
  void OnBtnDoubleNosTimeClik();
  void OnBtnEpisodeClick(int i);
  void OnBtnExamClick();
  void HideExamInfo();
  void ShowGameConfig();
  void LoadGame();
  void MapClick(int id);
  void UpdateExamInfo(int e);
  void ShowSelectGameMaps(int e);
  void UpdateGameConfig();

  int episodeIndex = 0;
  // Hands out the panel's own list, not a copy: a caller must not keep the reference past the
  // panel's life, nor iterators past a change of the list.
  const std::vector<engine::Ref<MapSelelct>>& rows() const { return mapList_; }
  bool boostersShown() const;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // One entry of episodes_. The handles start empty and have to be filled before the entry is of
  // use.
  struct EpisodeButton {
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> name, number;
    engine::Ref<engine::SceneObject> locked, bg;
  };
  // Sequence is the coroutine type that MenuView passes to StartSequence. RebuildLater takes its
  // arguments by value, so they stay valid in the coroutine after the caller has returned.
  engine::Sequence FirstFrames();
  engine::Sequence RebuildLater(int e, float wait);
  void MoveEpisodeMarker();
  void MarkCurrentMap();
  void SlideList(bool show, float time, float wait, bool hideAtEnd);
  GameConfig* Config() const;
  void Toast(const std::string& text);
  void BindLabel(engine::Text* t, std::vector<int> ids);

  std::string selectMap_ = "MapRow", carContainerPath_ = "CarContainer";
  float rowHeight_ = 76.f;
  std::vector<std::string> mapSprites_, examMapSprites_;

  engine::Ref<engine::Button> btnBack, btnGetDiamond, btnGetCoins, btnGetNos, btnGetFree, btnRank,
      btnExam, btnClose, btnNext, btnPlay, btnDoubleReward, btnFreeNos, btnUpCar, btnDoubleNosTime;
  std::vector<EpisodeButton> episodes_;
  engine::Ref<engine::Text> txtPlayerTickets, txtPlayerCoins, txtPlayerNos, txtExamName,
      txtLevelName, txtExemDes, txtDes, txtPrize, txtEpisodeName;
  engine::Ref<engine::Image> imgPrize, imgExamMap;
  engine::Ref<engine::SceneObject> imgExam, txtActiveDoubleCoins, txtFreeNos, txtUpCar,
      txtDoubleNosTime, imgGameConfig, imgScale, imgCurrentEpisode, imgCurrentMap, imgLevelCotiner,
      LevelCotinerHide, levelContainer, carContatiner;
  glm::vec3 showPos_{0.f}, hidePos_{0.f};
  std::vector<engine::Ref<MapSelelct>> mapList_;
  engine::Ref<LoadImg> loadCard_;
  bool ready_ = false;
};

}  // namespace game
