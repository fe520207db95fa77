/*
 * Maps type names to factories and stamps each created object with its registered name. Components
 * and transforms live in separate tables, so Has and Create do not find a transform name.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

ComponentRegistry::ComponentRegistry() {
  RegisterTransform<Transform>("Transform");
}

void ComponentRegistry::Add(std::string name, Factory factory) {
  // Registering a name again replaces its earlier factory.
  factories_[std::move(name)] = std::move(factory);
}

void ComponentRegistry::AddTransform(std::string name, TransformFactory factory) {
  transforms_[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view name) const {
  return factories_.contains(name);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  auto c = it->second();
  // The name is set here because the factory takes no arguments; a factory that returns null is
  // passed on as null.
  if (c) c->typeName_ = it->first;
  return c;
}

std::unique_ptr<Transform> ComponentRegistry::CreateTransform(std::string_view name) const {
  auto it = transforms_.find(name);
  if (it == transforms_.end()) return nullptr;
  auto t = it->second();
  if (t) t->typeName_ = it->first;
  return t;
}

}  // namespace engine
