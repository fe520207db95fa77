#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace game {

// Race-time formatting and a component helper.
class Help {
 public:
  // "mm:ss.hh" (each part at least two digits): 83.456 -> "01:23.45", 6000 -> "100:00.00".
  // Hundredths are truncated. Negative or non-finite times read as 0; times too large for
  // the hundredths count stop at its largest value.
  static std::string FormatSeconds(float elapsed);
  static int Minutes(float elapsed);
  static int Seconds(float elapsed);
  static int Hundredths(float elapsed);

  template <typename T>
  static T& GetOrCreateComponent(engine::SceneObject& go) {
    if (T* c = go.GetComponent<T>()) return *c;
    return go.AddComponent<T>();
  }

 private:
  static int TotalHundredths(float elapsed);
};

}  // namespace game
