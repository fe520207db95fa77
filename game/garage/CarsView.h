/*
 * Declares the garage panel as a component that holds handles to its widgets, the shown car and
 * the cameras, with click handlers left public so other code can call them directly. DragCamera
 * reaches the live panel through CarsView::Instance and tells it when the idle camera tour begins
 * and ends. Those two calls are separated by the tour's fade, so the panel can receive clicks
 * between them.
 */
#pragma once

#include <glm/glm.hpp>

#include <array>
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
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Forward declarations are enough here because these types appear only as pointers or Ref
// arguments; a source file that calls into them needs their full headers.
class Car;
class CameraRotate;
class DragCamera;
class PlayShare;

// The garage panel: the current car on its stand, browsing, buying, the four upgrades, the
// paint panel, the wallet and the doors to the shop, the wheel, the sign-in, the settings and
// the leaderboard; Next goes on to map select, Back to the main menu.
// Authored settings: "carPos" (path of the stand), "camera" (path of the orbit camera).
class CarsView : public PanelBase<CarsView> {
 public:
  // The exact spelling is the key: changing a single letter would name a different entry.
  static constexpr const char* kFirstVisitKey = "isfristfrist";
  static constexpr int kColorPrice = 1000;
  static constexpr float kPanelDrop = 400.f;

  void ShowPanel();
  void HidePanel();
  void UpdateCoins();
  void UpdateTickets();
  void UpdateNos();
  void UpdateCoinsWithAni(float waitTime);
  void UpdateTicWithAni(float waitTime);
  void UpdateNosWithAni(float waitTime);
  void ShowCar(int id, Car* carInfo);
  void ShowNextCar();
  void ShowPreCar();
  void UpdateInfo(Car* car);
  void UpdateBasicsCarInfo(Car* car);
  void UpdateCarColor();
  void SetLock(bool v);
  void DestroyCar();
  void HideUp();
  // DragCamera::CameraWander calls this last, after hiding the orbit camera and starting the tour.
  // Without a tour camera it returns early and this call never comes.
  void EnterCameraWander();
  // Runs from the callback DragCamera hands to StopCameraAni, after the orbit camera is shown
  // again and the tour object is switched off. The press that ends the tour still reaches its
  // button, so a click handler may run before this does.
  void ExitCameraWander();
  void OnBonusBtnClose();

  // Handlers (also reachable from scripts and tests).
  void OnUpClick(int i);
  void OnBtnNextCarClick(bool isNext);
  void OnOpenShowPanel(int i);
  void OnBtnBackClick();
  void OnBtnNextClick();
  void OnBtnBuyCar();
  void OnBtnGetFreeClick();
  void OnBtnBonusClick();
  void OnBtnLevelClick();
  void OnBtnRankClick();
  void OnBtnShowUpClick();
  void OnBtnSetClick();
  void OnBtnShowSignClick();
  // Paint.
  void OnBtnColorClick();
  void ShowOrHideColor(bool show);
  void ColorChange(engine::Button& currentBtn, int i);
  void OnBtnColorInitClick();
  void OnBtnApplyColorClick();

  bool upShown() const;
  bool colorShown() const;
  // Gives a borrowed pointer that is null while no car is held, so test it before use.
  engine::SceneObject* CurrCarObj() const { return currCarObj_.get(); }
  int currentcolorid = 0;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct StatRow {
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> bar, next, priceIcon;
    engine::Ref<engine::Text> current, nextText, price;
  };
  void Bind();
  void Wire();
  void Capture();
  void Resolve();
  void Slide(engine::Ref<engine::SceneObject> o, glm::vec3 to, float time, float wait);
  void SetCoinSprite(engine::Image* img, bool coins);
  void CarLight();
  engine::Sequence CarLightSeq(engine::Ref<engine::SceneObject> light);
  void Toast(const std::string& text);
  void PaintModel(const glm::vec4* emission, const glm::vec4* diffuse);

  std::string carPosPath_ = "CarContainer/CarPos", cameraPath_ = "Main Camera";
  engine::Ref<engine::Transform> carPos_;
  engine::Ref<CameraRotate> ccr_;
  engine::Ref<DragCamera> dragCamera_;
  engine::Ref<engine::SceneObject> currCarObj_;
  engine::Ref<PlayShare> playShare_;

  engine::Ref<engine::Button> btnBack, btnNext, btnNextCar, btnPreCar, btnBuyCar, btnUp, btnColor,
      btnColorInit, btnApplyColor, btnGetDiamond, btnGetCoins, btnGetNos, btnGetFree,
      btnShowSpecial, btnBonus, btnShowSign, btnSet, btnRank, btnLevel;
  std::vector<engine::Ref<engine::Button>> btnColors;
  std::vector<engine::Ref<engine::SceneObject>> imgColorlocked;
  engine::Ref<engine::Text> txtPlayerCoins, txtPlayerTickets, txtPlayerNos, txtCarName, txtCarCoin;
  engine::Ref<engine::Image> imgLevel;
  std::vector<engine::Ref<engine::Image>> ConisOrDia;
  engine::Ref<engine::SceneObject> objLock, imgUp, imgBottom, imgColor, CarnameAndrate;
  // Valid indexes are 0 to 3, and operator[] does not check them: an index of 4 would read past
  // the last row.
  std::array<StatRow, 4> stats_;

  // Zero is also a possible real position, so these values alone cannot show whether they have
  // been filled in.
  glm::vec3 imgBottomPos_{0.f}, imgUpPos_{0.f}, imgLevelPos_{0.f}, txtCarNamePos_{0.f},
      imgColorPos_{0.f};
  bool captured_ = false;
  bool resolved_ = false;
  bool bound_ = false;
};

}  // namespace game
