#pragma once

#include "engine/core/World.h"

namespace engine {

// The implementer of port `T` that a part provided with `world.Provide<T>(this)`, or the
// shared null implementation `NullT::Shared()` when nothing did (a part not built yet, a
// test). `NullT` derives from `T`; its calls should report through NullPort.
template <typename T, typename NullT>
T& ServiceOr(const World& world) {
  if (T* service = world.Service<T>()) return *service;
  return NullT::Shared();
}

}  // namespace engine
