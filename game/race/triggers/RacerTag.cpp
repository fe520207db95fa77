/*
 * Resolves a collider to the object that stands for its car, so a tag set on the collider's own
 * object or on the body's object counts.
 */
#include "game/race/triggers/RacerTag.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

engine::SceneObject& RacerObject(engine::Collider& collider) {
  if (engine::Rigidbody* body = collider.attachedRigidbody()) return body->sceneObject();
  return collider.sceneObject();
}

bool HasRacerTag(engine::Collider& collider, std::string_view tag) {
  return collider.sceneObject().CompareTag(tag) || RacerObject(collider).CompareTag(tag);
}

}  // namespace game
