/*
 * Replaces its own object with an instance of a template at the first trigger entry, whatever
 * enters, and sets that instance off through exploder::explode. Its own object is destroyed even
 * when no instance could be made.
 */
#include "game/race/triggers/swapToExploder.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/race/triggers/exploder.h"

namespace game {

void swapToExploder::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "exploderObj", exploderObj);
}

void swapToExploder::OnTriggerEnter(engine::Collider& other) {
  if (swapped_) return;
  swapped_ = true;
  engine::World& w = world();
  glm::vec3 point = (other.transform().position() + transform().position()) * 0.5f;
  if (engine::SceneObject* copy = w.Instantiate(exploderObj)) {
    // Must come before explode, which lets the pieces go from where they stand and places the
    // effect by the copy's position.
    copy->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    if (auto* e = copy->GetComponent<exploder>())
      e->explode(point);
    else
      engine::Log::Warn("swapToExploder: template \"{}\" has no exploder", exploderObj);
  }
  w.Destroy(sceneObject());
}

}  // namespace game
