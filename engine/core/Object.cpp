/*
 * Keeps a table from ids to live objects. Construction takes a slot, destruction empties it and
 * raises its generation, and lookup compares generations before it returns the pointer.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

// Objects live on the main thread only; the table needs no lock.
struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used: a default ObjectId is null
  std::vector<std::uint32_t> freeSlots;
  std::size_t live = 0;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  std::uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].object = this;
  id_ = {index, t.slots[index].generation};
  ++t.live;
}

// Runs after the derived destructors, so the id still resolves while those execute.
Object::~Object() {
  ObjectTable& t = Table();
  Slot& slot = t.slots[id_.index];
  assert(slot.object == this);
  slot.object = nullptr;
  // An id {5, 1} stops matching here; the next object in slot 5 gets {5, 2}.
  ++slot.generation;
  t.freeSlots.push_back(id_.index);
  --t.live;
}

Object* Object::Resolve(ObjectId id) {
  ObjectTable& t = Table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() {
  return Table().live;
}

}  // namespace engine
