#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// An on-screen log: every line appended, shown by the Text on this object over the screen.
class LogsLc : public engine::Component {
 public:
  static inline std::string logstr;
  // The screen rectangle at start-up (x, y, width, height in canvas units).
  static inline glm::vec4 rect{0.f, 0.f, 1280.f, 720.f};

  static void Log(std::string_view str);

  void LateUpdate() override;

 private:
  std::size_t shown_ = std::string::npos;
};

}  // namespace game
