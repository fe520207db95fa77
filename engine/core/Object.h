#pragma once

#include <cstdint>

namespace engine {

// Identity of a live engine object: a slot index plus the slot's generation. A slot is
// reused only with a new generation, so a stale id never resolves to a newer object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

// Base of everything a Ref<T> can point to (scene objects and components). Registers itself
// in the object table on construction and leaves it on destruction.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

  // The live object with this id, or null once it is destroyed.
  static Object* Resolve(ObjectId id);
  // Number of live objects (diagnostics and leak tests).
  static std::size_t LiveCount();

 private:
  ObjectId id_;
};

}  // namespace engine
