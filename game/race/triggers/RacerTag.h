#pragma once

#include <string_view>

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

// The object a collider belongs to as a car: its body's object when it has one (a car's
// cabin collider answers for the car), else its own object.
engine::SceneObject& RacerObject(engine::Collider& collider);
// The collider's car carries this tag ("Player", "AI", "Wall" ...).
bool HasRacerTag(engine::Collider& collider, std::string_view tag);

}  // namespace game
