#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AIWaypointsContainer;
class CameraStartAni;
class GameControll;
class Level;
class RankWaypointsContainer;

// The race scene's start-up and dispatch: owns the scene's layouts and waypoint lines,
// creates the race controller for the current map, and passes every physics step and every
// second frame on to it.
// Authored settings: "guideScene", "levels" (paths of the Level objects; default every Level
// of the scene), "rankWay", "aiways" (paths; default the scene's containers), "csa" (template
// of the start camera), "cm" (reflection texture), "templatesGo", "templatesFINISH",
// "templatesLAP2", "templatesLAP3" (banner templates).
class GamePlay : public engine::Component {
 public:
  static inline engine::Ref<GamePlay> Instance;

  bool guideScene = false;
  engine::Ref<Level> currentLevel;
  std::vector<engine::Ref<Level>> levels;
  engine::Ref<RankWaypointsContainer> rankWay;
  std::vector<engine::Ref<AIWaypointsContainer>> aiways;
  std::string csaTemplate;
  engine::Ref<CameraStartAni> csa;
  std::string cm;
  std::string templatesGo, templatesFINISH, templatesLAP2, templatesLAP3;

  // Picks the layout, creates the controller and sets the race up (before the countdown).
  // False (logged) when the scene or the map cannot hold a race.
  bool StartGame();
  // The start-line camera move.
  void StarGame();
  // The lap or finish banner in place of the last one, under the layout's start line.
  void CrateobjInGO(const std::string& templateName);
  // The controller this scene created.
  const std::shared_ptr<GameControll>& controller() const { return controller_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  std::vector<std::string> levelPaths_, aiwayPaths_;
  std::string rankWayPath_;
  std::shared_ptr<GameControll> controller_;
};

}  // namespace game
