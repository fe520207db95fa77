/*
 * Runs the settings page: Awake finds the widgets and connects them, ShowSeting fills them from
 * SetManager, and the button handlers write each choice back. Scheme, camera and language go to
 * SetManager on the press, then the matching Update method moves the marker on the page. The
 * volume sliders drive SoundManager while they move, and reach SetManager only through CloseApply.
 * Most lookups tolerate a missing manager or widget, so the page can still open with defaults.
 */
#include "game/screens/SetView.h"

#include <glm/glm.hpp>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SetManager.h"
#include "game/garage/DragCamera.h"
#include "game/screens/ScreenHelpers.h"
#include "game/shell/GameMgr.h"
#include "game/shell/NullTutorialLauncher.h"
#include "game/shell/RaceView.h"
#include "game/shell/TutorialLauncher.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"

namespace game {

namespace {

// Button names and the names each language calls itself, in LanguageType order.
constexpr const char* kLanguageButtons[SetView::kLanguages] = {
    "btnLgEnglish", "btnLgChinese", "btnLgFrench", "btnLgSpainish", "btnLgPortuguese",
    "btnLgGerman",  "btnLgRussian", "btnLgArabic", "btnLgJapanese", "btnLgKorean"};
// Indexed by the LanguageType value, like the button names above; a new language needs an entry at
// the same position in both arrays and a larger kLanguages.
constexpr const char* kNative[SetView::kLanguages] = {"English",   "中文",    "Français", "Español",
                                                      "Português", "Deutsch", "Русский",  "العربية",
                                                      "日本語",    "한국어"};

// Moves `cover` onto `target`'s place (both are children of the same page).
void CoverOnto(const engine::Ref<engine::SceneObject>& cover,
               const engine::Ref<engine::Button>& target) {
  auto* c = cover.get();
  auto* t = target.get();
  // Local positions are copied as they are, which lines the two up only while they share a parent.
  if (!c || !t) return;
  c->transform().SetLocalPosition(t->sceneObject().transform().localPosition());
}

}  // namespace

void SetView::Awake() {
  PanelBase<SetView>::Awake();
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  btnClose = btn("btnClose");
  btnGray = btn("btnGray");
  btnArrow = btn("btnArrow");
  btnInCar = btn("btnInCar");
  btnOutCar = btn("btnOutCar");
  btnTutorial = btn("btnTutorial");
  for (int i = 0; i < kLanguages; ++i) btnLanguages[std::size_t(i)] = btn(kLanguageButtons[i]);
  musicSlider = engine::Ref<engine::Slider>(Require<engine::Slider>("musicSlider"));
  soundSlider = engine::Ref<engine::Slider>(Require<engine::Slider>("soundSlider"));
  imgNoSet0 = engine::Ref<engine::SceneObject>(RequireObject("imgNoSet0"));
  imgNoSet1 = engine::Ref<engine::SceneObject>(RequireObject("imgNoSet1"));
  imgLanguage = engine::Ref<engine::SceneObject>(RequireObject("imgLanguage"));
  txtLanguage = engine::Ref<engine::Text>(Require<engine::Text>("txtLanguage"));

  // The listeners hold this Ref rather than `this`, so a press or slider change that arrives after
  // the page is destroyed finds null and does nothing.
  engine::Ref<SetView> self(this);
  // Turns a member function taking an int into a button callback. The number given to RegisterBtn
  // is what the method receives, so btnGray calls OnBtnControllChange(0) and btnArrow calls it
  // with 1.
  auto num = [self](void (SetView::*f)(int)) {
    return RegisterNum([self, f](int i) {
      if (auto* v = self.get()) (v->*f)(i);
    });
  };
  RegisterBtn(btnGray.get(), num(&SetView::OnBtnControllChange), 0);
  RegisterBtn(btnArrow.get(), num(&SetView::OnBtnControllChange), 1);
  RegisterBtn(btnInCar.get(), num(&SetView::OnBtnCameraChange), 0);
  RegisterBtn(btnOutCar.get(), num(&SetView::OnBtnCameraChange), 1);
  RegisterBtn(btnClose.get(), RegisterNull([self] {
                if (auto* v = self.get()) v->OnBtnCloseClick();
              }));
  RegisterBtn(btnTutorial.get(), RegisterNull([self] {
                if (auto* v = self.get()) v->OnBtnTutorialClick();
              }));
  // Each button carries its own index as its language: i = 2 connects btnLgFrench to
  // LanguageType(2), whose native name is "Français".
  for (int i = 0; i < kLanguages; ++i)
    RegisterBtn(btnLanguages[std::size_t(i)].get(), RegisterButtonLanguage([self](LanguageType lt) {
                  if (auto* v = self.get()) v->OnBtnLanguageClick(lt);
                }),
                LanguageType(i));
  if (auto* s = musicSlider.get())
    s->onValueChanged().AddListener([self](float f) {
      if (auto* v = self.get()) v->MusicSliderValueChange(f);
    });
  if (auto* s = soundSlider.get())
    s->onValueChanged().AddListener([self](float f) {
      if (auto* v = self.get()) v->SoundSliderValueChange(f);
    });
  // The page starts hidden and waits for ShowSeting.
  Hide();
}

// Needs both a running game controller and a RaceView service; with either one missing the page
// behaves as in the front end.
bool SetView::InRace() const {
  auto* mgr = GameMgr::Instance;
  return mgr && mgr->gameControll && world().Service<RaceView>();
}

void SetView::ShowSeting() {
  Sound(MusicName::confirm);
  Show();
  auto* set = SetManager::Instance;
  // Without a SetManager the page shows scheme 0 and camera 0, and both sliders stand at full
  // volume.
  UpdateImageControll(set ? set->ControlType() : 0);
  UpdateCamera(set ? set->CameraType() : 0);
  UpdateLanguage();
  // Set without notifying, so that filling in the stored values does not run the preview
  // listeners.
  if (auto* s = musicSlider.get()) s->SetValueWithoutNotify(set ? set->MusicVolume() : 1.f);
  if (auto* s = soundSlider.get()) s->SetValueWithoutNotify(set ? set->SoundVolume() : 1.f);
  // The tutorial is a front-end choice: leaving a race for it would drop the race.
  if (auto* b = btnTutorial.get()) b->sceneObject().SetActive(!InRace());
  // The garage camera must not follow drags meant for the sliders; OnBtnCloseClick lets it wander
  // again.
  if (auto* d = world().FindObjectOfType<DragCamera>()) d->SetCanWander(false);
}

void SetView::OnBtnCloseClick() {
  Sound(MusicName::confirm);
  Hide();
  CloseApply();
  if (auto* d = world().FindObjectOfType<DragCamera>()) d->SetCanWander(true);
}

// Stores what the sliders show at this moment. Both ways out of the page, Close and the tutorial
// button, come through here, since the slider listeners themselves store nothing. Without a
// SetManager the volumes are not stored.
void SetView::CloseApply() {
  Sound(MusicName::confirm);
  auto* set = SetManager::Instance;
  if (!set) return;
  set->SetSoundVolume(soundValue());
  set->SetMusicVolume(musicValue());
  engine::Log::Info("settings: music {:.2f}, sound {:.2f}", musicValue(), soundValue());
}

// A missing slider reads as full volume, the same default ShowSeting uses.
float SetView::musicValue() const {
  auto* s = musicSlider.get();
  return s ? s->value() : 1.f;
}

float SetView::soundValue() const {
  auto* s = soundSlider.get();
  return s ? s->value() : 1.f;
}

// Button 0 is tilt and 1 the arrow buttons. A running race counts them the other way, so a press
// on tilt stores 0 here but sends 1 to the race.
void SetView::OnBtnControllChange(int i) {
  Sound(MusicName::confirm);
  if (auto* set = SetManager::Instance) set->SetControlType(i);
  UpdateImageControll(i);
  // The race input takes it at once (its scheme numbers are the other way round).
  if (InRace() && (i == 0 || i == 1))
    engine::ServiceOr<RaceView, NullRaceView>(world()).SwitchControlScheme(i == 0 ? 1 : 0);
  engine::Log::Info("settings: control scheme {}", i == 0 ? "tilt" : "buttons");
}

void SetView::OnBtnCameraChange(int camera) {
  Sound(MusicName::confirm);
  if (auto* set = SetManager::Instance) set->SetCameraType(camera);
  UpdateCamera(camera);
  engine::Log::Info("settings: camera {}", camera == 0 ? "chase" : "cockpit");
}

void SetView::OnBtnLanguageClick(LanguageType lt) {
  Sound(MusicName::confirm);
  // The choice is stored before UpdateLanguage runs, because that method reads the language back
  // from SetManager; in the other order the name and the frame would still show the previous one.
  if (auto* set = SetManager::Instance) set->SetLanguage(lt);
  TextLuangerManager::ChangeLuanage(lt);
  UpdateLanguage();
  engine::Log::Info("settings: language {}", kNative[std::size_t(lt)]);
}

void SetView::OnBtnTutorialClick() {
  Sound(MusicName::click);
  // Volumes are stored before the launcher is called, so the tutorial begins with what the sliders
  // show.
  CloseApply();
  Hide();
  engine::Log::Info("settings: the tutorial starts again");
  engine::ServiceOr<TutorialLauncher, NullTutorialLauncher>(world()).StartTutorial();
}

// The cover goes on the other card: choosing 0 (btnGray) puts it over btnArrow, choosing 1 puts it
// over btnGray.
void SetView::UpdateImageControll(int i) {
  if (i == 0) CoverOnto(imgNoSet0, btnArrow);
  if (i == 1) CoverOnto(imgNoSet0, btnGray);
}

// Same rule as for the scheme: 0 is what btnInCar sends, so the cover moves to btnOutCar, and 1
// does the reverse.
void SetView::UpdateCamera(int i) {
  if (i == 0) CoverOnto(imgNoSet1, btnOutCar);
  if (i == 1) CoverOnto(imgNoSet1, btnInCar);
}

void SetView::UpdateLanguage() {
  const int lt = SetManager::Instance ? int(SetManager::Instance->Language()) : 0;
  // Checked before either array is indexed, so a stored number outside 0 to 9 leaves the name and
  // the frame as they were.
  if (lt < 0 || lt >= kLanguages) return;
  if (auto* t = txtLanguage.get()) t->SetText(kNative[lt]);
  auto* frame = imgLanguage.get();
  auto* b = btnLanguages[std::size_t(lt)].get();
  if (frame && b) frame->transform().SetLocalPosition(b->sceneObject().transform().localPosition());
}

void SetView::MusicSliderValueChange(float f) {
  if (auto* s = SoundManager::Instance.get()) s->SetBGMVolume(f);
}

void SetView::SoundSliderValueChange(float f) {
  // The slider's value is applied to the button audio source alone, so a drag is heard in later
  // button sounds.
  auto* s = SoundManager::Instance.get();
  if (!s) return;
  if (auto* src = s->btnAudioSource.get()) src->SetVolume(f);
}

}  // namespace game
