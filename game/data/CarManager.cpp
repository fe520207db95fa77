/*
 * Builds one car per template and keeps the selection as a raw pointer into the owned list.
 * Because a car's id is its index in that list, stepping and unlocking can index cars directly.
 */
#include "game/data/CarManager.h"

#include "engine/core/Log.h"

namespace game {

CarManager* CarManager::Instance = nullptr;

CarManager::CarManager(const std::vector<CarTemplate>& templates, PreferenceStore prefs,
                       GameDataGet& data)
    : prefs_(prefs), data_(data) {
  Instance = this;
  Init(templates);
}

// Clears the pointer only if it still names this object, so destroying an older manager does not
// unregister a newer one.
CarManager::~CarManager() {
  if (Instance == this) Instance = nullptr;
}

void CarManager::Init(const std::vector<CarTemplate>& templates) {
  cars.clear();
  // The old cars are gone after the clear, so the pointer into them must be reset too.
  currentCar = nullptr;
  for (std::size_t i = 0; i < templates.size(); ++i)
    cars.push_back(std::make_unique<Car>(static_cast<int>(i), templates[i].name,
                                         templates[i].factoryColor, prefs_, data_));
  if (cars.empty()) {
    engine::Log::Error("CarManager: the game context has no car templates");
    return;
  }
  // The first car is always owned.
  if (cars[0]->Locked()) cars[0]->SetLocked(false);
  // The last unlocked car wins: with cars 0 and 3 unlocked, car 3 is selected. Car 0 was unlocked
  // above, so currentCar cannot be null when its colour is read below.
  for (auto& car : cars)
    if (!car->Locked()) currentCar = car.get();
  currentColor = currentCar->color;
}

Car* CarManager::GetNextCar() {
  if (cars.empty()) return nullptr;
  if (!currentCar) return currentCar = cars.front().get();
  // With 3 cars, id 2 gives (2 + 1) % 3 = 0, the first car.
  std::size_t next = (static_cast<std::size_t>(currentCar->ID()) + 1) % cars.size();
  return currentCar = cars[next].get();
}

Car* CarManager::GetPreCar() {
  if (cars.empty()) return nullptr;
  if (!currentCar) return currentCar = cars.front().get();
  int id = currentCar->ID();
  // Id 0 is handled apart because 0 - 1 has no valid index; with 3 cars it wraps to 2.
  std::size_t pre = id == 0 ? cars.size() - 1 : static_cast<std::size_t>(id - 1);
  return currentCar = cars[pre].get();
}

void CarManager::UnLockedAllCar() {
  for (auto& car : cars) car->SetLocked(false);
}

void CarManager::UnLockedOneCar(int carid) {
  if (carid < 0 || carid >= static_cast<int>(cars.size())) {
    engine::Log::Error("CarManager: there is no car {} to unlock", carid);
    return;
  }
  cars[carid]->SetLocked(false);
}

int CarManager::GetCarNumByCarlevel(CarLevel c) const {
  int n = 0;
  for (const auto& car : cars)
    if (!car->Locked() && car->carRate == c) ++n;
  return n;
}

}  // namespace game
