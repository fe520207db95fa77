/*
 * Fills one row of a map list from values its builder hands over, and reports a press through a
 * callback with the row's index. Bind finds the child parts and connects the button; Awake and
 * Init both call it, so the row can be filled before its Awake has run.
 */
#include "game/screens/MapSelelct.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextInt.h"

namespace game {

void MapSelelct::Bind() {
  // Without this guard the second call would add a second click listener, and one press would run
  // Click twice.
  if (bound_) return;
  bound_ = true;
  BG = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  btnClick = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  mapSprite = engine::Ref<engine::Image>(Require<engine::Image>("mapSprite"));
  for (int i = 0; i < 3; ++i)
    stars[i] = engine::Ref<engine::Image>(Require<engine::Image>(fmt::format("star{}", i)));
  levelName = engine::Ref<engine::Text>(Require<engine::Text>("levelName"));
  sceneName = engine::Ref<engine::Text>(Require<engine::Text>("sceneName"));
  txtBestTime = engine::Ref<engine::Text>(Require<engine::Text>("txtBestTime"));
  Locked = engine::Ref<engine::SceneObject>(RequireObject("Locked"));
  UnLocked = engine::Ref<engine::SceneObject>(RequireObject("UnLocked"));
  engine::Ref<MapSelelct> self(this);
  if (auto* b = btnClick.get())
    b->onClick().AddListener([self] {
      if (auto* r = self.get()) r->OnClick();
    });
}

void MapSelelct::Awake() {
  Bind();
}

void MapSelelct::Init(int idx, bool locked, bool played, int levelname,
                      std::shared_ptr<engine::Sprite> map, const std::string& modename, int starNum,
                      const std::string& bestTime, std::function<void(int)> action) {
  Bind();
  for (auto& s : stars)
    if (auto* i = s.get()) i->SetSprite("icons/star_dark");
  // With no picture the image keeps the one it already has.
  if (auto* m = mapSprite.get(); m && map) m->SetSprite(std::move(map));
  if (auto* t = sceneName.get()) t->SetText(modename);
  Click = std::move(action);
  index = idx;
  if (auto* t = levelName.get()) {
    auto* label = t->sceneObject().GetComponent<UIWjTextInt>();
    if (!label) label = &t->sceneObject().AddComponent<UIWjTextInt>();
    label->Init(levelname);
    TextLuangerManager::RegisterTextAndUpdate(*label);
  }
  // The time's parent object is switched, so anything grouped with the time hides along with it.
  engine::SceneObject* timeGroup = txtBestTime ? txtBestTime->sceneObject().parent() : nullptr;
  if (timeGroup) timeGroup->SetActive(played);
  // A locked row ends here: it cannot be pressed, and its best time is not written.
  if (locked) {
    if (auto* b = btnClick.get()) b->SetInteractable(false);
    if (auto* o = UnLocked.get()) o->SetActive(false);
    if (auto* o = Locked.get()) o->SetActive(true);
    if (auto* b = BG.get()) b->SetSprite("ui/frame_slot");
    return;
  }
  if (auto* b = BG.get()) b->SetSprite("ui/frame_card");
  if (auto* b = btnClick.get()) b->SetInteractable(true);
  if (auto* o = Locked.get()) o->SetActive(false);
  if (auto* o = UnLocked.get()) o->SetActive(true);
  // An unplayed row shows no stars. A played one shows three, with the first starNum lit: for 2,
  // star0 and star1 turn bright and star2 keeps the dark sprite set above.
  for (auto& s : stars)
    if (auto* i = s.get()) i->sceneObject().SetActive(false);
  if (!played) {
    if (timeGroup) timeGroup->SetActive(false);
    return;
  }
  for (int i = 0; i < 3; ++i)
    if (auto* s = stars[i].get()) {
      s->sceneObject().SetActive(true);
      if (i < starNum) s->SetSprite("icons/star");
    }
  if (auto* t = txtBestTime.get()) t->SetText(bestTime);
}

void MapSelelct::OnClick() {
  if (Click) Click(index);
}

}  // namespace game
