/*
 * Connects a component to its owner object and, through it, to the world. Enabling and sequences
 * are forwarded to the world and its scheduler, while lookups go to the owner's subtree and report
 * what is missing as load errors. Most calls need `object_` to be set already.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return object_->transform();
}
World& Component::world() const {
  return object_->world();
}
const std::string& Component::name() const {
  return object_->name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; hooks are left for when the object becomes
  // active. The null test also covers a component not yet attached.
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) return;
  if (enabled)
    world().EnableComponent(*this);
  else
    world().DisableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::Configure(const nlohmann::json& settings, LoadContext& ctx) {
  // Writes the flag directly, bypassing SetEnabled, so reading the settings triggers no enable or
  // disable in the world.
  ctx.Read(settings, "enabled", enabled_);
}

void Component::StartSequence(std::string_view name, Sequence sequence) {
  if (destroyed_ || !object_->activeInHierarchy()) {
    // As in the runtime the game was designed for: an inactive object cannot run sequences.
    Log::Warn("sequence '{}' not started: object '{}' is inactive", name, object_->name());
    return;
  }
  world().sequences().Start(*this, name, std::move(sequence));
}

void Component::StopSequence(std::string_view name) {
  world().sequences().Stop(*this, name);
}
void Component::StopAllSequences() {
  world().sequences().StopAll(*this);
}
bool Component::IsSequenceRunning(std::string_view name) const {
  return world().sequences().IsRunning(*this, name);
}

SceneObject* Component::RequireObject(std::string_view objectName) {
  SceneObject* found = object_->FindDescendant(objectName);
  // The miss is recorded and null returned, so loading can go on and gather further errors;
  // callers must check the result.
  if (!found) ReportMissing(objectName, "an object of that name in its subtree");
  return found;
}

void Component::ReportMissing(std::string_view objectName, std::string_view what) {
  const std::string& tmpl = object_->templateName();
  // An empty template or type name is replaced by a placeholder, keeping the message readable for
  // objects and components made in code.
  world().AddLoadError(fmt::format(
      "template '{}': component '{}' on '{}' needs '{}' ({})", tmpl.empty() ? "(none)" : tmpl,
      typeName_.empty() ? "?" : typeName_, object_->Path(), objectName, what));
}

}  // namespace engine
