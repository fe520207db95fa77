/*
 * Flies a camera along one randomly chosen sweep between two scene markers. Configure only stores
 * object paths; Awake turns them into transforms, so clsat can end up shorter than the authored
 * list. LookScene then picks a sweep, stores its index in current for timer() to read, and moves
 * the camera once a frame.
 */
#include "game/garage/CameraLookScene.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void CameraLookScene::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "cameraTran", cameraPath_);
  auto it = s.find("clsat");
  if (it == s.end()) return;
  if (!it->is_array()) return ctx.Error("clsat must be a list of sweeps");
  for (const auto& p : *it) {
    Path path;
    if (!p.is_object() || !ctx.Read(p, "startpos", path.start) ||
        !ctx.Read(p, "endpos", path.end)) {
      ctx.Error("each sweep needs \"startpos\" and \"endpos\"");
      continue;
    }
    ctx.Read(p, "timer", path.timer);
    // Written as a negated test so that NaN is refused too; LookScene divides by this value.
    if (!(path.timer > 0.f)) {
      ctx.Error("a sweep's \"timer\" must be above 0");
      path.timer = 2.f;
    }
    paths_.push_back(path);
  }
}

void CameraLookScene::Awake() {
  if (!cameraPath_.empty())
    if (auto* o = world().Find(cameraPath_))
      cameraTran = engine::Ref<engine::Transform>(&o->transform());
  for (const Path& p : paths_) {
    auto* a = world().Find(p.start);
    auto* b = world().Find(p.end);
    if (!a || !b) {
      engine::Log::Warn("CameraLookScene: sweep marker '{}' or '{}' is missing", p.start, p.end);
      continue;
    }
    clsat.push_back({engine::Ref<engine::Transform>(&a->transform()),
                     engine::Ref<engine::Transform>(&b->transform()), p.timer});
  }
}

float CameraLookScene::timer() const {
  // current is -1 until LookScene has chosen, and the answer is then 0 seconds.
  return current >= 0 && current < int(clsat.size()) ? clsat[std::size_t(current)].timer : 0.f;
}

engine::Sequence CameraLookScene::LookScene() {
  if (clsat.empty()) co_return;
  current = world().random().Int(0, int(clsat.size()) - 1);
  // A copy, since a reference into clsat could dangle if the vector were changed during a wait.
  const CameraLookSceneAniTran sweep = clsat[std::size_t(current)];
  auto* cam = cameraTran.get();
  if (cam && sweep.startpos) cam->SetPosition(sweep.startpos->position());
  float elapsed = 0.f;
  while (elapsed < sweep.timer) {
    elapsed += world().time().deltaTime();
    co_await engine::NextFrame();
    // Fetched again after each wait, as the scene may have changed in between; a lost object ends
    // the sweep.
    cam = cameraTran.get();
    auto* s = sweep.startpos.get();
    auto* e = sweep.endpos.get();
    if (!cam || !s || !e) co_return;
    // With a 2 second timer, 0.5 seconds gives 0.25; the cap makes the last step land on the end
    // marker.
    const float f = std::min(elapsed / sweep.timer, 1.f);
    cam->SetPosition(glm::mix(s->position(), e->position(), f));
    cam->SetRotation(glm::slerp(s->rotation(), e->rotation(), f));
  }
}

}  // namespace game
