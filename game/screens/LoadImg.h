#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
class World;
}  // namespace engine

namespace game {

// The loading card: the current map's picture, name, description and three-star prize over
// a bar, while the map's race scene loads in the background. The bar moves at most one
// percent a frame, so the scene switches no sooner than 100 frames after the load began
// however fast it was prepared; the new scene starts at normal speed. A race scene that is
// not in the game, or no current map, closes the card after a moment (logged).
// The template's children: "picture", "txtName", "txtDesc", "txtPrice", "txtTs" (the
// "Loading" caption), "txtPercent", "imgload" (the bar's fill) and "txtTip" (a caption that
// shows one of the driving hints, drawn at random).
// Authored settings: "picturePrefix" (the scene id follows it in the picture's sprite name).
class LoadImg : public engine::Component {
 public:
  // The card over whatever shows, loading the current map's race scene; null without the
  // card's template (logged).
  static LoadImg* Open(engine::World& world);

  // One frame of the bar: `shown` (the percent on the bar) moves one step towards the load's
  // percent, where the held-back 90 % counts as 100. True once the bar is full and the scene
  // may switch.
  static bool Advance(int& shown, float progress);

  engine::Ref<engine::Image> imgload, picture;
  engine::Ref<engine::Text> txtName, txtDesc, txtPrice, txtTs, txtPercent;
  int mProgress = 0;  // the percent on the bar
  int mCur = 0;       // the load's own percent
  bool loading = false;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowProgress();
  std::string picturePrefix_ = "MapPicture_";
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
  int sceneId_ = -1;
  float closeIn_ = -1.f;  // real seconds until a card with nothing to load goes
};

}  // namespace game
