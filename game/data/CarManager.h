#pragma once

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

#include "game/data/Car.h"
#include "game/data/CarLevel.h"
#include "game/data/CarTemplate.h"
#include "game/data/PreferenceStore.h"

namespace game {

class GameDataGet;

// The player's cars, one per car template (id = template index), the selected car and the
// colour being previewed in the paint panel.
class CarManager {
 public:
  static CarManager* Instance;

  CarManager(const std::vector<CarTemplate>& templates, PreferenceStore prefs, GameDataGet& data);
  ~CarManager();
  CarManager(const CarManager&) = delete;
  CarManager& operator=(const CarManager&) = delete;

  void Init(const std::vector<CarTemplate>& templates);
  // Select and return the car after / before the current one, wrapping round; with no
  // current car, the first.
  Car* GetNextCar();
  Car* GetPreCar();
  void UnLockedAllCar();
  void UnLockedOneCar(int carid);
  // Unlocked cars of class c.
  int GetCarNumByCarlevel(CarLevel c) const;

  std::vector<std::unique_ptr<Car>> cars;
  Car* currentCar = nullptr;
  glm::vec4 currentColor{1.f};

 private:
  PreferenceStore prefs_;
  GameDataGet& data_;
};

}  // namespace game
