#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/data/LanguageType.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// The settings page: control scheme (tilt or arrow buttons), camera (chase or cockpit),
// music and sound volume, the display language and a replay of the tutorial. Opened over
// the garage and over the race's pause page. The scheme, camera and language are stored
// when pressed; the sliders preview while dragged and are stored on Close. In a race the
// control scheme switches the race input at once; the camera waits for the next race.
class SetView : public PanelBase<SetView> {
 public:
  static constexpr int kLanguages = 10;

  void ShowSeting();
  void OnBtnCloseClick();
  void CloseApply();
  void OnBtnControllChange(int i);
  void OnBtnCameraChange(int camera);
  void OnBtnLanguageClick(LanguageType lt);
  void OnBtnTutorialClick();
  // Covers the card that is not chosen; values other than 0 and 1 change nothing.
  void UpdateImageControll(int i);
  void UpdateCamera(int i);
  void UpdateLanguage();
  void MusicSliderValueChange(float f);
  void SoundSliderValueChange(float f);

  float musicValue() const;
  float soundValue() const;

  void Awake() override;

 private:
  bool InRace() const;

  engine::Ref<engine::Button> btnClose, btnGray, btnArrow, btnInCar, btnOutCar, btnTutorial;
  std::array<engine::Ref<engine::Button>, kLanguages> btnLanguages;
  engine::Ref<engine::Slider> musicSlider, soundSlider;
  engine::Ref<engine::SceneObject> imgNoSet0, imgNoSet1, imgLanguage;
  engine::Ref<engine::Text> txtLanguage;
};

}  // namespace game
