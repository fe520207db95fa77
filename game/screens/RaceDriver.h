#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Input;
class World;
}  // namespace engine

namespace game {

class GameControll;

// A scripted player for end-to-end runs: each frame it looks at the player's car and the
// road ahead (the player's racing line) and answers with one input device, as a player
// would: the keyboard's arrows, brake and nitro keys; the mouse on the race buttons, one at
// a time; or a controller's stick, trigger and buttons. Everything it sends goes through the
// input state to the race's driving input. It never drives the car itself.
class RaceDriver {
 public:
  enum class Device { Keys, Mouse, Pad };

  explicit RaceDriver(Device device) : device_(device) {}

  // One frame. False when there is no player's race to drive.
  bool Step(engine::World& world);
  // Lets go of every key, button and stick it holds.
  void Release(engine::World& world);

  // Where the mouse goes to press the element at PATH: its centre in pixels, y down, as the
  // window reports the mouse. False when it is missing, inactive or not a UI element.
  static bool MousePoint(engine::World& world, const std::string& path, glm::vec2& pixels);

 private:
  struct Intent {
    float steer = 0.f;    // wanted: -1 left .. 1 right
    float current = 0.f;  // the car's steering now
    bool brake = false;
    bool nitro = false;
  };
  Intent Look(GameControll& race, float dt);
  void SendKeys(engine::Input& input, const Intent& want);
  void SendMouse(engine::World& world, engine::Input& input, const Intent& want);
  void SendPad(engine::Input& input, const Intent& want);

  Device device_;
  int next_ = -1;          // the racing line's waypoint nearest ahead
  float slow_ = 0.f;       // seconds at a crawl
  float backing_ = 0.f;    // seconds left of backing up
  float backSteer_ = 0.f;  // the turn taken while backing up
  float nitroWait_ = 3.f;  // seconds until the next nitro
  bool left_ = false, right_ = false, braking_ = false;
  glm::vec3 lastHeading_{0.f}, lastRight_{0.f};
  bool haveHeading_ = false;
  std::string held_;  // the race button the mouse holds
};

}  // namespace game
