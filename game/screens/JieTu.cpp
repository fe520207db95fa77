/*
 * Runs a photo mode over a paused race: Open pauses the race and instantiates the template, Awake
 * wires its buttons, and Start takes the chase camera and hangs it under a free-flying rig. A shot
 * hides the buttons until the save reports back. Leaving runs Restore, which undoes the changes to
 * the camera, before the race resumes. restored_ makes that happen once, whether the player closes
 * the mode or the object is destroyed first.
 */
#include "game/screens/JieTu.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/screens/Move.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/ScreenshotFile.h"
#include "game/screens/TouchMove.h"
#include "game/screens/TouchRotate.h"
#include "game/shell/GameMgr.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/MessageWindow.h"
#include "vehicle/camera/VPC_Camera.h"

namespace game {

JieTu* JieTu::Open(engine::World& world) {
  auto* mgr = GameMgr::Instance;
  if (!mgr || !mgr->gameControll || !mgr->gameControll->start) {
    engine::Log::Info("photo mode: no race runs");
    return nullptr;
  }
  // An instance left in another world does not block opening; one in this world does, and the
  // caller gets null, not the open view.
  if (auto* open = Instance.get(); open && &open->world() == &world) return nullptr;
  if (!world.templates().Get(kTemplate)) {
    engine::Log::Warn("photo mode: there is no template \"{}\"", kTemplate);
    return nullptr;
  }
  // The pause comes after the refusals above, so they leave the race running; the one failure past
  // this point resumes it itself.
  mgr->GamePause(false);  // race UI hidden, time scale 0
  engine::SceneObject* o = world.Instantiate(kTemplate);
  auto* view = o ? o->GetComponent<JieTu>() : nullptr;
  if (!view) {
    mgr->GamePause(true);
    return nullptr;
  }
  Sound(MusicName::click);
  engine::Log::Info("photo mode: open");
  return view;
}

void JieTu::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "moveSpeed", moveSpeed);
  ctx.Read(s, "sensitivityR", sensitivityR);
}

void JieTu::Awake() {
  Instance = engine::Ref<JieTu>(this);
  ui_ = engine::Ref<engine::SceneObject>(sceneObject().FindChild("UIRoot"));
  engine::Ref<JieTu> self(this);
  auto wire = [&](const char* name, void (JieTu::*f)()) {
    auto* o = sceneObject().FindDescendant(name);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b) {
      engine::Log::Error("photo mode: the template has no button {}", name);
      return;
    }
    // The listener holds a Ref, so a click that arrives after the view is gone does nothing.
    b->onClick().AddListener([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  wire("btnContinue", &JieTu::OnBtnContinueClick);
  wire("btnShot", &JieTu::OnBtnShotClick);
}

void JieTu::Start() {
  SetUpRig();
}

// False until Start has built the rig, and it stays false when the race has no chase camera.
bool JieTu::rigReady() const {
  return static_cast<bool>(move_);
}

Move* JieTu::move() const {
  return move_.get();
}

engine::Transform* JieTu::rig() const {
  auto* p = parent_.get();
  return p ? &p->transform() : nullptr;
}

void JieTu::SetUpRig() {
  auto* chase = vehicle::VPC_Camera::Instance.get();
  if (!chase || &chase->world() != &world()) {
    engine::Log::Warn("photo mode: the race has no chase camera to fly");
    return;
  }
  chase_ = engine::Ref<vehicle::VPC_Camera>(chase);
  chase->SetEnabled(false);  // it would pull the camera back behind the car
  engine::Transform& cam = chase->transform();
  camera_ = engine::Ref<engine::Transform>(&cam);
  cameraParent_ = engine::Ref<engine::Transform>(cam.parent());
  // The local pose is saved before the camera changes parent; Restore puts it back under the old
  // parent unchanged.
  cameraPos_ = cam.localPosition();
  cameraRot_ = cam.localRotation();
  for (auto& t : chase->lookatMe)
    if (auto* o = t ? &t->sceneObject() : nullptr; o && o->activeSelf()) {
      // Only objects that were active are recorded, so Restore does not show one that was already
      // hidden.
      o->SetActive(false);
      hidden_.emplace_back(o);
    }

  // Yaw on the rig, pitch on the camera; the roll of the chase view is dropped.
  const glm::vec3 e = cam.eulerAngles();
  // The rig takes the camera's world position and the camera sits at its origin, so the view does
  // not jump. With angles (10, 90, 3), the rig gets (0, 90, 0) and the camera (10, 0, 0).
  engine::SceneObject& rig = world().CreateObject("PhotoRig");
  parent_ = engine::Ref<engine::SceneObject>(&rig);
  rig.transform().SetPosition(cam.position());
  rig.transform().SetEulerAngles(glm::vec3(0.f, e.y, 0.f));
  cam.SetParent(&rig.transform(), false);
  cam.SetLocalPosition(glm::vec3(0.f));
  cam.SetLocalEulerAngles(glm::vec3(e.x, 0.f, 0.f));
  // Move lives on the camera's object, which outlives this view, so Restore has to destroy it
  // explicitly.
  Move& move = chase->sceneObject().AddComponent<Move>();
  move.moveSpeed = moveSpeed;
  move.sensitivityR = sensitivityR;
  move_ = engine::Ref<Move>(&move);
  if (auto* t = TouchMove::Instance.get()) t->cameraMove = move_;
  if (auto* t = TouchRotate::Instance.get()) t->cameraMove = move_;
}

void JieTu::Update() {
  auto* input = world().Service<engine::Input>();
  // While a picture is being saved the keys neither close the mode nor ask for a second shot.
  if (!input || shooting_) return;
  if (input->GetKeyDown("escape")) OnBtnContinueClick();
  if (input->GetKeyDown("space") || input->GetKeyDown("return")) OnBtnShotClick();
}

void JieTu::OnBtnShotClick() {
  if (shooting_) return;
  // The picture shows the street, not the photo mode's buttons or an earlier toast.
  if (auto* w = MessageWindow::Instance.get()) w->Hide();
  if (auto* u = ui_.get()) u->SetActive(false);
  engine::Ref<JieTu> self(this);
  const bool asked = ScreenshotFile::Save(world(), [self](bool ok, const std::string& shown) {
    auto* v = self.get();
    if (!v) return;
    v->shooting_ = false;
    if (auto* u = v->ui_.get()) u->SetActive(true);
    if (!ok) return;
    Sound(MusicName::confirm);
    engine::Log::Info("photo mode: picture saved to {}", shown);
    MessageWindow::Toast(ScreenshotFile::SavedText(shown));
  });
  // Set only after Save returns, so this relies on the callback coming later: one run inside Save
  // would have its reset overwritten here.
  shooting_ = asked;
  if (!asked)
    if (auto* u = ui_.get()) u->SetActive(true);
}

// restored_ also marks the mode as closed, so a second click neither plays the sound nor resumes
// the race again.
void JieTu::OnBtnContinueClick() {
  if (restored_) return;
  Sound(MusicName::click);
  Restore();
  world().Destroy(sceneObject());
  if (auto* mgr = GameMgr::Instance) mgr->GamePause(true);  // race UI back, time runs
  engine::Log::Info("photo mode: closed, the race runs on");
}

void JieTu::Restore() {
  if (restored_) return;
  restored_ = true;
  if (auto* m = move_.get()) world().Destroy(*m);
  if (auto* cam = camera_.get()) {
    // The camera must leave the rig before the rig is destroyed below, as it is the rig's child.
    cam->SetParent(cameraParent_.get(), false);
    cam->SetLocalPosition(cameraPos_);
    cam->SetLocalRotation(cameraRot_);
  }
  if (auto* c = chase_.get()) c->SetEnabled(true);
  for (auto& o : hidden_)
    if (auto* p = o.get()) p->SetActive(true);
  hidden_.clear();
  if (auto* p = parent_.get()) world().Destroy(*p);
}

// Only the camera and the hidden objects come back here; resuming the race is left to
// OnBtnContinueClick.
void JieTu::OnDestroy() {
  // A scene change or a quit while the photo mode is open still gives the camera back.
  Restore();
}

}  // namespace game
