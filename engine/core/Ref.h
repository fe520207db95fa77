#pragma once

#include <cassert>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A weak handle to an engine object. Reads null once the target is destroyed; never dangles.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    Object* o = Object::Resolve(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  // Only on a live target: test with get() or bool first where it may be gone.
  T* operator->() const {
    T* target = get();
    assert(target && "Ref: the object is gone (or was never set)");
    return target;
  }
  T& operator*() const {
    T* target = get();
    assert(target && "Ref: the object is gone (or was never set)");
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { id_ = {}; }
  ObjectId id() const { return id_; }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  ObjectId id_;
};

}  // namespace engine
