#pragma once

#include "engine/core/Component.h"

namespace game {

// A base for pooled components with hooks before an object is handed out and before it is
// hidden. The pools do not call them.
class ReuseableObject : public engine::Component {
 public:
  virtual void BeforeGetObject() = 0;
  virtual void BeforeHideObject() = 0;
};

}  // namespace game
