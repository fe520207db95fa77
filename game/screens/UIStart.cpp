/*
 * Plays the intro between loading a race scene and GO. Start sets up the race through GamePlay and
 * launches Intro, a sequence that times the scenery sweep, the map's card, the dips to black and
 * the countdown. Fade and Slide only record start times and targets; Update turns them into alpha
 * and positions each frame. At GO the race is handed to GameMgr and the chase camera, and the
 * intro destroys its own object.
 */
#include "game/screens/UIStart.h"

#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/race/GameControll.h"
#include "game/race/GamePlay.h"
#include "game/race/NullRaceHud.h"
#include "game/race/RaceHud.h"
#include "game/race/input/InputSystem.h"
#include "game/race/track/CameraLookScene.h"
#include "game/race/track/CameraStartAni.h"
#include "game/race/track/Level.h"
#include "game/shell/GameMgr.h"
#include "game/shell/RaceView.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextInt.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/proving/ProvingDriver.h"

namespace game {

namespace {

constexpr float kSlideTime = 0.3f;

// Gives null when either the child or its component is missing, so the parts of the layout are
// optional and are tested before use.
template <class T>
T* Below(engine::SceneObject& root, const char* name) {
  engine::SceneObject* o = root.FindDescendant(name);
  return o ? o->GetComponent<T>() : nullptr;
}

void Play(const char* clip, bool effect = false) {
  auto* sound = SoundManager::Instance.get();
  if (!sound) return;
  if (effect)
    sound->PlayAudioUninterrupted(clip);
  else
    sound->PlayAudio(clip);
}

// Reuses a label component already on the text, so that binding again does not add a second one.
void BindLabel(engine::Text* t, int id) {
  if (!t) return;
  auto* label = t->sceneObject().GetComponent<UIWjTextInt>();
  if (!label) label = &t->sceneObject().AddComponent<UIWjTextInt>();
  label->Init({id});
  TextLuangerManager::RegisterTextAndUpdate(*label);
}

}  // namespace

void UIStart::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "slideOut", slideOut);
}

void UIStart::Awake() {
  engine::SceneObject& root = sceneObject();
  infoPos = Below<engine::RectTransform>(root, "infoPos");
  image = Below<engine::Image>(root, "Fade");
  txtName = Below<engine::Text>(root, "txtName");
  txtDesc = Below<engine::Text>(root, "txtDesc");
  txtPrice = Below<engine::Text>(root, "txtPrice");
  const char* panelNames[] = {"img0", "img1", "img2"};
  // Names are matched by index, so this list must be at least as long as panels; the same holds
  // for counts below.
  for (std::size_t i = 0; i < panels.size(); ++i)
    panels[i] = Below<engine::RectTransform>(root, panelNames[i]);
  const char* countNames[] = {"Count3", "Count2", "Count1", "CountGo"};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    counts[i] = root.FindDescendant(countNames[i]);
    if (auto* c = counts[i].get()) c->SetActive(false);
  }
  // Starts as clear black, so a fade has only the alpha to change.
  if (auto* i = image.get()) i->SetColor(glm::vec4(0.f, 0.f, 0.f, 0.f));
}

void UIStart::Start() {
  GamePlay* play = GamePlay::Instance.get();
  if (!play || play->controller()) {
    // No race here, or one set up already (a race started from the command line).
    if (!play)
      engine::Log::Warn("race intro: scene \"{}\" has no GamePlay", world().activeSceneName());
    world().Destroy(sceneObject());
    return;
  }
  if (const Map* map = MapManager::Instance ? MapManager::Instance->currentMap : nullptr) {
    BindLabel(txtName.get(), map->level_name);
    BindLabel(txtDesc.get(), map->des);
    if (auto* t = txtPrice.get()) t->SetText(std::to_string(map->award[2]));
  }
  if (!play->StartGame()) {
    engine::Log::Error("race intro: the race could not be set up; the intro stops");
    world().Destroy(sceneObject());
    return;
  }
  // The HUD (which the set-up fills in) and the race buttons stay hidden until GO; the race
  // shows them as it starts.
  engine::ServiceOr<RaceHud, NullRaceHud>(world()).HideRace();
  engine::ServiceOr<RaceView, NullRaceView>(world()).ShowRacePanels(false);
  if (infoPos && panels[0]) {
    // infoPos marks where the card rests. With it at x 100 and a slideOut of 600 the panels wait
    // at -500, each keeping its own height.
    float out = infoPos->anchoredPosition().x - slideOut;
    for (auto& p : panels)
      if (auto* r = p.get()) r->SetAnchoredPosition({out, r->anchoredPosition().y});
  }
  StartSequence("Intro", Intro());
}

// The sweep's camera is an object of its own, so it would outlive an intro that is destroyed in
// the middle of the sweep.
void UIStart::OnDestroy() {
  if (auto* cam = flyCamera_.get()) world().Destroy(*cam);
}

// Times are in seconds. Fade(0.5, 0.5) is black after 0.5 and clear after 1; a negative `back`
// holds the black until the next call; Fade(0, 0.3) starts black and clears in 0.3.
void UIStart::Fade(float toBlack, float back) {
  fadeStart_ = world().time().time();
  toBlack_ = toBlack;
  back_ = back;
}

void UIStart::Slide(float x, float gap) {
  double now = world().time().time();
  slideX_ = x;
  sliding_ = true;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    slideStart_[i] = now + gap * float(i);
    slideFrom_[i] = panels[i] ? panels[i]->anchoredPosition().x : x;
  }
}

void UIStart::ShowCount(int index) {
  // The index counts from the first digit shown: 0 is "3", 1 is "2", 2 is "1" and 3 is GO. The
  // others are switched off in the same pass.
  for (std::size_t i = 0; i < counts.size(); ++i)
    if (auto* c = counts[i].get()) c->SetActive(int(i) == index);
  // The start-line rig's own digits follow the same count.
  if (auto* csa = GamePlay::Instance ? GamePlay::Instance->csa.get() : nullptr)
    for (std::size_t i = 0; i < csa->fonts.size(); ++i)
      if (auto* f = csa->fonts[i].get()) f->sceneObject().SetActive(int(i) == index);
}

void UIStart::BeginFlyOver() {
  Level* level = GamePlay::Instance ? GamePlay::Instance->currentLevel.get() : nullptr;
  CameraLookScene* look = nullptr;
  // The current level's own sweep is preferred; the search through the world is the fallback. When
  // neither has moves, look_ and the camera stay unset and Intro uses its default wait.
  if (level) look = level->sceneObject().GetComponentInChildren<CameraLookScene>();
  if (!look) look = world().FindObjectOfType<CameraLookScene>();
  if (!look || look->clsat.empty()) {
    engine::Log::Info("race intro: no scenery sweep on this layout");
    return;
  }
  look_ = look;
  move_ = world().random().Int(0, int(look->clsat.size()) - 1);
  look->current = move_;
  engine::SceneObject& cam = world().CreateObject("LookSceneCamera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetFieldOfView(55.f);
  camera.SetClipPlanes(0.3f, 3000.f);
  flyCamera_ = &cam;
  flyStart_ = world().time().time();
  // Puts the new camera at the start of its move at once, rather than leaving it at its creation
  // position until the next update.
  Update();
}

// Each part is tested, so this also works when no sweep was started. The sweep's scene object goes
// too, not just the camera.
void UIStart::EndFlyOver() {
  if (auto* cam = flyCamera_.get()) world().Destroy(*cam);
  flyCamera_.reset();
  if (auto* look = look_.get()) world().Destroy(look->sceneObject());
  look_.reset();
}

void UIStart::Update() {
  double now = world().time().time();
  // The scenery sweep.
  if (auto* cam = flyCamera_.get(); cam && look_ && move_ >= 0) {
    const CameraLookSceneAniTran& m = look_->clsat[std::size_t(move_)];
    engine::Transform* a = m.startpos.get();
    engine::Transform* b = m.endpos.get();
    if (a && b) {
      // One second into a move of 4 gives 0.25. A move without a duration goes straight to its
      // end, which also avoids dividing by zero.
      float f = m.timer > 0.f ? std::clamp(float(now - flyStart_) / m.timer, 0.f, 1.f) : 1.f;
      cam->transform().SetPositionAndRotation(glm::mix(a->position(), b->position(), f),
                                              glm::slerp(a->rotation(), b->rotation(), f));
    }
  }
  // The overlay's fade, frame by frame.
  if (auto* img = image.get(); img && fadeStart_ >= 0.0) {
    float t = float(now - fadeStart_);
    float alpha;
    // Testing this first keeps a toBlack_ of zero from being a divisor, as t is not below it. For
    // Fade(0.5, 0.5) alpha is 0.5 both at 0.25 s, going dark, and at 0.75 s, coming back.
    if (t < toBlack_)
      alpha = t / toBlack_;
    else if (back_ < 0.f)
      alpha = 1.f;
    else if (back_ > 0.f)
      alpha = 1.f - (t - toBlack_) / back_;
    else
      alpha = 0.f;
    img->SetColor(glm::vec4(0.f, 0.f, 0.f, std::clamp(alpha, 0.f, 1.f)));
    // Keeps its colour but takes no pointers and draws nothing once clear.
    img->sceneObject().SetActive(alpha > 0.f);
  }
  // The card's panels.
  if (sliding_) {
    bool moving = false;
    for (std::size_t i = 0; i < panels.size(); ++i) {
      auto* r = panels[i].get();
      if (!r) continue;
      float f = std::clamp(float(now - slideStart_[i]) / kSlideTime, 0.f, 1.f);
      if (now < slideStart_[i]) f = 0.f;
      r->SetAnchoredPosition(
          {slideFrom_[i] + (slideX_ - slideFrom_[i]) * f, r->anchoredPosition().y});
      // One unfinished panel keeps the slide going; once all have arrived, Update stops writing
      // their positions.
      moving = moving || f < 1.f;
    }
    sliding_ = moving;
  }
}

// The steps run strictly in order, each wait matching the fades and slides started before it. From
// the first digit to GO takes 6 s: three rounds of 1.5 s shown and 0.5 s going dark.
engine::Sequence UIStart::Intro() {
  GamePlay* play = GamePlay::Instance.get();
  float x = infoPos ? infoPos->anchoredPosition().x : 0.f;
  // 0: the scenery sweep.
  step_ = 0;
  BeginFlyOver();
  co_await engine::NextFrame();
  // 1: the map's card slides in while the sweep runs its move.
  step_ = 1;
  // The gap equals the time of one slide, so each panel starts as the one before arrives.
  Slide(x, kSlideTime);
  // The wait lasts as long as the chosen move, or 2 s when there is no sweep.
  float sweep = look_ && move_ >= 0 ? look_->clsat[std::size_t(move_)].timer : 2.f;
  co_await engine::Wait(sweep);
  // 2: a dip to black.
  step_ = 2;
  Fade(0.5f, 0.5f);
  co_await engine::Wait(0.5);
  // 3: the start-line move, the card out, "3".
  step_ = 3;
  // The screen is fully black at this moment, which hides the change from the sweep's camera to
  // the start line.
  EndFlyOver();
  if (play) play->StarGame();
  Slide(x - slideOut, 0.1f);
  // The chase camera stays off during the countdown and is switched on again at GO.
  if (auto* cam = vehicle::VPC_Camera::Instance.get(); cam && cam->cam) cam->cam->SetEnabled(false);
  Play("go1");
  ShowCount(0);
  co_await engine::Wait(1.5);
  step_ = 4;
  // Holds the black after the half second, until the next step's Fade clears it as the new digit
  // appears; the later rounds do the same.
  Fade(0.5f, -1.f);
  co_await engine::Wait(0.5);
  // 5: "2".
  step_ = 5;
  Fade(0.f, 0.3f);
  Play("go1");
  ShowCount(1);
  co_await engine::Wait(1.5);
  step_ = 6;
  Fade(0.5f, -1.f);
  co_await engine::Wait(0.5);
  // 7: "1", and the engines rev.
  step_ = 7;
  Fade(0.f, 0.3f);
  Play("go1");
  ShowCount(2);
  Play("engine", true);
  co_await engine::Wait(1.5);
  step_ = 8;
  Fade(0.5f, -1.f);
  co_await engine::Wait(0.5);
  // 9: GO: the race is the controller's from here.
  step_ = 9;
  Fade(0.f, 0.3f);
  if (GameMgr::Instance) GameMgr::Instance->GameStart();
  Play("go4");
  ShowCount(3);
  // ShowCount has just used the rig's digits for the last time, so they can be removed.
  if (auto* csa = play ? play->csa.get() : nullptr)
    for (auto& f : csa->fonts)
      if (auto* d = f.get()) world().Destroy(d->sceneObject());
  // The chase camera takes over even when the start-line rig has no camera of its own.
  if (auto* cam = vehicle::VPC_Camera::Instance.get(); cam && cam->cam) cam->cam->SetEnabled(true);
  // Without the race buttons' driving input, the player's car takes the keyboard.
  if (auto* gc = play ? play->controller().get() : nullptr)
    if (auto* car = gc->playerCarControll.get(); car && !car->AIController &&
                                                 !InputSystem::Instance &&
                                                 !car->GetComponent<vehicle::ProvingDriver>())
      car->sceneObject().AddComponent<vehicle::ProvingDriver>();
  engine::ServiceOr<RaceView, NullRaceView>(world()).ShowRacePanels(true);
  engine::Log::Info("race intro: GO");
  // Leaves GO on screen and lets the 0.3 s fade finish before the object that draws them is
  // destroyed.
  co_await engine::Wait(0.5);
  // 10: the start-line fire out, the intro gone.
  step_ = 10;
  if (Level* level = play ? play->currentLevel.get() : nullptr)
    if (auto* fire = level->fireStartPos.get()) fire->SetActive(false);
  world().Destroy(sceneObject());
}

}  // namespace game
