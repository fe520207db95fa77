/*
 * Pairs rivals with the child tags once, then decides each frame which tags may show. Update waits
 * for the player's car and the race's cars before binding, and marks each tag it uses as driven so
 * that the tag's own LateUpdate stands aside. LateUpdate then calls Follow on each, sorts the
 * results and calls Apply.
 */
#include "game/race/hud/NameTags.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/race/GameControll.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/hud/UIFollowTarget.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

void NameTags::Update() {
  if (bound_) return;
  GameControll* gc = GameControll::Current();
  auto* car = gc ? gc->playerCarControll.get() : nullptr;
  if (!gc || !car || gc->cars.empty()) return;
  bound_ = true;
  std::vector<UIFollowTarget*> tags;
  sceneObject().GetComponentsInChildren<UIFollowTarget>(tags, true);
  // This cap also bounds tags_, so the fixed arrays in LateUpdate cannot overflow.
  if (tags.size() > std::size_t(kMaxTags)) tags.resize(std::size_t(kMaxTags));
  tags_.reserve(tags.size());
  engine::Camera* cam = nullptr;
  if (auto* chase = vehicle::VPC_Camera::Instance.get()) cam = chase->cam.get();
  std::size_t next = 0;
  for (const auto& r : gc->cars) {
    VPC_AICarController* racer = r.get();
    if (!racer || racer == gc->playerAICarControll.get()) continue;
    if (next == tags.size()) {
      engine::Log::Warn("name tags: {} tags for more rivals", tags.size());
      break;
    }
    tags[next]->SetPlayer(car->transform(), cam);
    tags[next]->SetTarget(*racer);
    tags[next]->driven = true;
    tags_.emplace_back(tags[next]);
    ++next;
  }
}

void NameTags::LateUpdate() {
  std::array<UIFollowTarget*, kMaxTags> wanted{};
  std::size_t n = 0;
  for (const auto& r : tags_)
    if (auto* t = r.get()) {
      // Follow has to run for each tag before the sort, since it sets the distance, goal and size
      // compared below.
      t->Follow();
      if (t->wanted())
        wanted[n++] = t;
      else
        t->Apply(false);
    }
  // Nearest first; a tag that would cover a nearer one's gives way.
  std::sort(wanted.begin(), wanted.begin() + long(n),
            [](const UIFollowTarget* a, const UIFollowTarget* b) {
              return a->distance() < b->distance();
            });
  std::array<bool, kMaxTags> kept{};
  for (std::size_t i = 0; i < n; ++i) {
    const engine::RectTransform* ri = wanted[i]->imgRec.get();
    bool keep = ri != nullptr;
    for (std::size_t j = 0; j < i && keep; ++j) {
      // A tag that was itself hidden blocks nothing, so a third one behind it may still show.
      if (!kept[j]) continue;
      const glm::vec2 d = glm::abs(wanted[i]->goal() - wanted[j]->goal());
      // Half the sum of both scaled sizes, taking the two tags to share one base size: 200 wide at
      // scales 1 and 0.6 needs 160 between centres. They overlap only if both axes are too close.
      const glm::vec2 half = ri->sizeDelta() * (wanted[i]->size() + wanted[j]->size()) * 0.5f;
      keep = !(d.x < half.x && d.y < half.y);
    }
    kept[i] = keep;
    wanted[i]->Apply(keep);
  }
}

}  // namespace game
