#pragma once

namespace game {

// The back-and-forth timer of the pulse animators: it rises to `period`, falls to 0 and rises
// again. The direction turns once the timer has reached an end.
struct PingPong {
  float timer = 0.f;
  bool add = true;

  // Advances by dt and returns timer / period.
  float Step(float dt, float period) {
    if (timer >= period)
      add = false;
    else if (timer <= 0.f)
      add = true;
    timer += add ? dt : -dt;
    return period > 0.f ? timer / period : 1.f;
  }
};

}  // namespace game
