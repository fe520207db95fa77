#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "game/race/RaceGuide.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class GameControll;

// The tutorial overlay of the scene "Guide": the control choice, one hint at a time, two
// pointing hands, and only the race buttons a lesson needs. The lessons freeze the game clock
// and end on the input they teach (a finger on the race buttons, the keys or a controller);
// the steering lesson follows the choice, the brake and drift lessons come from the track's
// trigger volumes, the nitro lesson follows the drift lesson. Skip (on the first hints)
// marks the tutorial done and opens the garage. It is the race's RaceGuide while it lives.
class GuideView : public PanelBase<GuideView>, public RaceGuide {
 public:
  enum class Step {
    Idle,
    Choice,
    SteerLesson,
    BrakeLesson,
    DriftLesson,
    NitroFirst,
    NitroSecond,
    Done,
  };
  static constexpr const char* kSkipScene = "Garage";

  // RaceGuide
  void Disable() override;
  void ShowSelectControll() override;
  void ShowHintForBtnBrake() override;
  void ShowHintForDift() override;

  void OnBtnGClick();
  void OnBtnAClick();
  void OnBtnSkipClick();
  void OnBtnStreeClick();
  void OnBtnBrakeClick();
  void HintOver();
  void ShowHintForBtnFull();
  void OnFullClickOnce();
  void OnFullClickTwice();

  // The driving buttons a lesson switches: none, the two steering buttons, those and the
  // three brakes, or every one (the nitro buttons too).
  enum class Buttons { None, Steering, SteerAndBrake, All };

  void ShowMessage(const std::string& s);
  void HideMessage();
  void SetImgHandRight(bool state, engine::SceneObject* target);
  void SetImgHandLeft(bool state, engine::SceneObject* target);
  void ForbiddenBtn();

  Step step() const { return step_; }
  bool arrows() const { return arrows_; }
  bool hintShown() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Choose(bool arrows);
  void PlaceSkip(glm::vec2 at);
  void Freeze(bool frozen);
  void SetBtn(const char* name, bool enabled);
  void SetSteering(bool enabled);
  void EnableAll();
  void SetHand(engine::Ref<engine::SceneObject>& hand, bool state, engine::SceneObject* target);
  engine::SceneObject* RaceButton(const char* name) const;
  float Steer() const;
  bool BrakeHeld() const;
  bool DriftHeld() const;
  engine::Sequence ChoiceAfterIntro();
  engine::Sequence SteerLessonLater();
  engine::Sequence NitroLessonLater();
  engine::Sequence SecondNitroLater();

  // The lessons, one table (GuideView.cpp).
  enum class Learn;
  struct Scheme;
  struct Lesson;
  static const Lesson& LessonOf(Step step);
  const Scheme& Current() const;
  void BeginLesson(Step step);
  bool Learnt(Learn how);
  void EndLesson(Step step);
  void Off(Buttons buttons);

  engine::Ref<engine::Button> btnG, btnA, btnSkip;
  engine::Ref<engine::SceneObject> imgSelectControll, imgHandRight, imgHandLeft, hintBox;
  engine::Ref<engine::Text> txtDes;
  const Lesson* lesson_ = nullptr;  // the lesson showing, waiting for its input
  // The race buttons' opacity as authored, kept when a lesson first fades one.
  std::vector<std::pair<const engine::SceneObject*, float>> authoredAlpha_;
  Step step_ = Step::Idle;
  bool arrows_ = true;
  bool frozen_ = false;
  bool brakeLessonSeen_ = false, driftLessonSeen_ = false;
  float t = 0.f;
};

}  // namespace game
