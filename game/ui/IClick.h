#pragma once

namespace game {

// A 3D object the map screen's tap detector can tap.
class IClick {
 public:
  virtual ~IClick() = default;
  virtual void OnClick() = 0;
};

}  // namespace game
