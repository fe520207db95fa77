/*
 * Covers the screen while a race scene loads behind it, and holds the scene switch back until the
 * bar has counted up to 100. Start takes the scene id and texts from the current map; Update
 * begins the load on one frame and moves the bar on later ones. When there is no map or no scene,
 * a countdown in closeIn_ takes over Update and ends by destroying the card.
 */
#include "game/screens/LoadImg.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextInt.h"
#include "game/text_audio/UIWjTextTag.h"

namespace game {

namespace {

constexpr const char* kTemplate = "LoadImg";
constexpr TextTag kTips[] = {TextTag::Message_The_use_of_nitrogen_can_greatly_increase_your_speed,
                             TextTag::Message_Nitrogen_propulsion_can_give,
                             TextTag::Message_Fair_use_of_nitrogen_propulsion,
                             TextTag::Message_Try_to_ensure_your_safe_driving,
                             TextTag::Message_Paying_more_attention,
                             TextTag::Message_All_events_will_give_you_coins,
                             TextTag::Message_The_harder_the_level_is,
                             TextTag::Message_When_you_need_gold_coins,
                             TextTag::Message_Sometimes_upgrading_a_car_may_be};

// A missing child or component is logged and gives an empty Ref, so users of these parts test
// get() and the card still runs without them.
template <class T>
engine::Ref<T> Part(engine::SceneObject& root, const char* name) {
  engine::SceneObject* o = root.FindDescendant(name);
  T* c = o ? o->GetComponent<T>() : nullptr;
  if (!c) engine::Log::Warn("loading card: no {} on \"{}\"", name, root.name());
  return engine::Ref<T>(c);
}

// Reuses the label already on the object, so binding again does not add a second one. The id is
// set before the label is registered, so the registration already finds it.
void BindMapText(engine::Text* t, int id) {
  if (!t) return;
  auto* label = t->sceneObject().GetComponent<UIWjTextInt>();
  if (!label) label = &t->sceneObject().AddComponent<UIWjTextInt>();
  label->Init(id);
  TextLuangerManager::RegisterTextAndUpdate(*label);
}

}  // namespace

LoadImg* LoadImg::Open(engine::World& world) {
  engine::SceneObject* o =
      world.templates().Get(kTemplate) ? world.Instantiate(kTemplate) : nullptr;
  LoadImg* card = o ? o->GetComponent<LoadImg>() : nullptr;
  if (!card) engine::Log::Error("loading card: the template \"{}\" is missing", kTemplate);
  return card;
}

bool LoadImg::Advance(int& shown, float progress) {
  // Nearest whole percent, ties to even (the default rounding mode).
  int cur = int(std::nearbyint(double(progress) * 100.0));
  // As a float 0.9 is slightly under nine tenths, so cutting off the fraction would give 89 and
  // miss this test; rounding gives 90.
  if (cur == 90) cur = 100;  // a held-back load stops at 90 %
  // Tested before the step, so the call that reaches 100 still returns false and Update can draw
  // "100%" before the switch. From 0, the 101st call is the first that can return true.
  if (shown >= 100) return true;
  if (shown < cur) ++shown;
  return false;
}

void LoadImg::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "picturePrefix", picturePrefix_);
}

void LoadImg::Awake() {
  engine::SceneObject& root = sceneObject();
  imgload = Part<engine::Image>(root, "imgload");
  picture = Part<engine::Image>(root, "picture");
  txtName = Part<engine::Text>(root, "txtName");
  txtDesc = Part<engine::Text>(root, "txtDesc");
  txtPrice = Part<engine::Text>(root, "txtPrice");
  txtTs = Part<engine::Text>(root, "txtTs");
  txtPercent = Part<engine::Text>(root, "txtPercent");
  // The tip's caption registers on its first frame, after this.
  if (auto* o = root.FindDescendant("txtTip"))
    if (auto* tag = o->GetComponent<UIWjTextTag>())
      tag->SetTag(kTips[world().random().Int(0, int(std::size(kTips)) - 1)]);
  ShowProgress();
}

void LoadImg::Start() {
  const Map* map = MapManager::Instance ? MapManager::Instance->currentMap : nullptr;
  if (!map) {
    engine::Log::Warn("loading card: there is no current map to load");
    // sceneId_ stays -1 here, and Update runs this countdown instead of a load.
    closeIn_ = 1.f;
    return;
  }
  sceneId_ = map->sceneId;
  // Scene id 4 with the default prefix asks for "MapPicture_4".
  if (auto* p = picture.get(); p && !p->SetSprite(picturePrefix_ + std::to_string(sceneId_)))
    p->SetColor(glm::vec4(0.05f, 0.07f, 0.12f, 1.f));  // no picture: a plain dark card
  BindMapText(txtName.get(), map->level_name);
  BindMapText(txtDesc.get(), map->des);
  if (auto* t = txtPrice.get()) t->SetText(std::to_string(map->award[2]));
  mProgress = 0;
  ShowProgress();
}

void LoadImg::Update() {
  // Below zero means no countdown is running. It uses unscaled time because a scene frozen at time
  // scale 0 would otherwise keep the card up for good.
  if (closeIn_ >= 0.f) {
    closeIn_ -= world().time().unscaledDeltaTime();
    if (closeIn_ <= 0.f) world().Destroy(sceneObject());
    return;
  }
  if (sceneId_ < 0) return;
  if (!loading) {
    const std::string scene = std::to_string(sceneId_);
    if (world().SceneExists(scene)) asyncOperation = world().LoadSceneAsync(scene);
    if (!asyncOperation) {
      engine::Log::Warn("loading card: race scene '{}' is not in the game yet", scene);
      closeIn_ = 1.f;
      return;
    }
    // Held at once, before the load can finish, so only a full bar lets the scene in.
    asyncOperation->allowSceneActivation = false;
    loading = true;
    engine::Log::Info("loading card: loading race scene '{}'", scene);
    return;
  }
  const int before = mProgress;
  mCur = int(std::nearbyint(double(asyncOperation->progress()) * 100.0));
  if (Advance(mProgress, asyncOperation->progress())) {
    // Runs once: later frames before the switch find activation allowed and leave the time scale
    // alone.
    if (!asyncOperation->allowSceneActivation) {
      // The race begins at normal speed, whatever froze the scene the card covers.
      world().time().SetTimeScale(1.f);
      asyncOperation->allowSceneActivation = true;
    }
    return;
  }
  if (mProgress != before) ShowProgress();
}

void LoadImg::ShowProgress() {
  if (auto* bar = imgload.get()) bar->SetFillAmount(float(mProgress) / 100.f);
  if (auto* t = txtPercent.get()) t->SetText(std::to_string(mProgress) + "%");
}

}  // namespace game
