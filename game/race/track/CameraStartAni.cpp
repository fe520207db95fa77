/*
 * Plays three camera moves of 2 s each as a coroutine, then shows the banner and removes its own
 * object. Configure stores the authored paths, Awake resolves them, and CameraAnimation starts the
 * sequence under the name that animating() asks for. Go has no authored path, so other code has to
 * set it before the sequence ends if the banner is to appear.
 */
#include "game/race/track/CameraStartAni.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

engine::Transform* CameraStartAni::MoveStart(int i) const {
  const TrackRef* starts[] = {&pos0start, &pos1start, &pos2start};
  // The range check comes before the array access, so an index outside 0..2 yields null instead of
  // reading past the end.
  return i >= 0 && i < 3 ? starts[i]->get() : nullptr;
}

engine::Transform* CameraStartAni::MoveEnd(int i) const {
  const TrackRef* ends[] = {&pos0end, &pos1end, &pos2end};
  return i >= 0 && i < 3 ? ends[i]->get() : nullptr;
}

void CameraStartAni::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "ccamera", ccamera.path);
  ctx.Read(s, "pos0start", pos0start.path);
  ctx.Read(s, "pos0end", pos0end.path);
  ctx.Read(s, "pos1start", pos1start.path);
  ctx.Read(s, "pos1end", pos1end.path);
  ctx.Read(s, "pos2start", pos2start.path);
  ctx.Read(s, "pos2end", pos2end.path);
  if (auto it = s.find("fonts"); it != s.end()) {
    if (!it->is_array() || it->size() != fonts.size()) {
      ctx.Error("'fonts' must list the three countdown digits");
      // Leaves the method, not just this block: a setting read below this point would be skipped
      // when the list is malformed.
      return;
    }
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      if ((*it)[i].is_string())
        fonts[i].path = (*it)[i].get<std::string>();
      else
        ctx.Error(fmt::format("fonts entry {} must be a path", i));
    }
  }
}

void CameraStartAni::Awake() {
  ccamera.Resolve(*this, "ccamera");
  pos0start.Resolve(*this, "pos0start");
  pos0end.Resolve(*this, "pos0end");
  pos1start.Resolve(*this, "pos1start");
  pos1end.Resolve(*this, "pos1end");
  pos2start.Resolve(*this, "pos2start");
  pos2end.Resolve(*this, "pos2end");
  for (std::size_t i = 0; i < fonts.size(); ++i)
    fonts[i].Resolve(*this, fmt::format("fonts[{}]", i));
}

void CameraStartAni::CameraAnimation() {
  StartSequence("CameraAnimation", Animation());
}

engine::Sequence CameraStartAni::Animation() {
  for (int move = 0; move < 3; ++move) {
    // Each move is timed from its own start, so a late last frame does not shorten the next move.
    double began = world().time().time();
    for (;;) {
      float t = float(world().time().time() - began);
      // Fetched again each frame, since an object can go away while the coroutine waits. If one is
      // missing the camera stays put, but the time runs on and the sequence still ends.
      engine::Transform* cam = ccamera.get();
      engine::Transform* a = MoveStart(move);
      engine::Transform* b = MoveEnd(move);
      if (cam && a && b) {
        // Half a second gives 0.25. The cap makes a late frame, say t = 2.03, land exactly on the
        // end pose.
        float f = std::min(t / 2.f, 1.f);
        cam->SetPositionAndRotation(glm::mix(a->position(), b->position(), f),
                                    glm::slerp(a->rotation(), b->rotation(), f));
      }
      // Tested after the pose is set, so the end pose is applied before leaving. The next move
      // starts in the same frame, without a wait.
      if (t >= 2.f) break;
      co_await engine::NextFrame();
    }
  }
  if (auto* go = Go.get()) go->SetActive(true);
  // Kept last because it removes the object this coroutine belongs to; nothing after it may use
  // the component.
  world().Destroy(sceneObject());
}

}  // namespace game
