#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/IClick.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// One row of map select: the map's picture, name, mode, stars and best time, locked or not;
// pressing it (or tapping it) selects the map.
class MapSelelct : public engine::Component, public IClick {
 public:
  std::function<void(int)> Click;
  int index = 0;

  void Init(int index, bool locked, bool played, int levelname, std::shared_ptr<engine::Sprite> map,
            const std::string& modename, int starNum, const std::string& bestTime,
            std::function<void(int)> action);
  void OnClick() override;

  void Awake() override;

 private:
  void Bind();
  bool bound_ = false;
  engine::Ref<engine::Image> BG, mapSprite;
  engine::Ref<engine::Image> stars[3];
  engine::Ref<engine::Text> levelName, sceneName, txtBestTime;
  engine::Ref<engine::SceneObject> Locked, UnLocked;
  engine::Ref<engine::Button> btnClick;
};

}  // namespace game
