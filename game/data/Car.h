#pragma once

#include <glm/vec4.hpp>

#include <array>
#include <string>

#include "game/data/CarLevel.h"
#include "game/data/PreferenceStore.h"

namespace game {

class GameDataGet;

// One car of the catalogue: class, price, lock, four upgrade levels and paint. Changes are
// stored at once; upgrade values are read from the car sheet on every call.
class Car {
 public:
  static constexpr int kColorSlots = 10;

  Car(int id, const std::string& name, const glm::vec4& templateColor, PreferenceStore prefs,
      GameDataGet& data);

  int ID() const { return iid; }
  int Level() const { return llevel; }
  bool Locked() const { return locked; }
  // Stored at once and flushed.
  void SetLocked(bool v);
  bool CoinsOrDia() const { return ccoinsOrDia; }

  int SpeedLevel() const { return speedLevel; }
  void SetSpeedLevel(int v);
  int BrakeLevel() const { return brakeLevel; }
  void SetBrakeLevel(int v);
  int FuelLevel() const { return fuelLevel; }
  void SetFuelLevel(int v);
  int AccLevel() const { return accLevel; }
  void SetAccLevel(int v);

  bool SpeedMax() const { return speedLevel >= llevel; }
  bool BrakeMax() const { return brakeLevel >= llevel; }
  bool FuelMax() const { return fuelLevel >= llevel; }
  bool AccMax() const { return accLevel >= llevel; }

  // Paint slot i unlocked (for every car: the slot keys carry no car id).
  void UnColorLocked(int i);
  // Stores the paint as "STR_COLOR" + id.
  void SetColor(const glm::vec4& c);

  // Upgrade data: "next" is the stat's level + 1, "current" its level; past the last row the
  // sheet repeats its last row.
  int NextSpeedPrice() const;
  bool NextSpeedCoinOrDiamond() const;
  float CurrentMaxSpeed() const;
  float NextMaxSpeed() const;
  float MaxSpeed() const;
  int NextBrakePrice() const;
  bool NextBrakeCoinsOrDiamond() const;
  float CurrentBrake() const;
  float NextBrake() const;
  float MaxBrake() const;
  int NextFuelPrice() const;
  bool NextFuelCoinsOrDiamond() const;
  float CurrentFuel() const;
  float NextFuel() const;
  float MaxFuel() const;
  int NextAccCoins() const;
  bool NextAccCoinsOrPrice() const;
  float CurrentAcc() const;
  float NextAcc() const;
  float MaxAcc() const;

  int iid;
  CarLevel carRate = CarLevel::C;
  int llevel = 0;
  bool locked = true;
  int fuelLevel = 0;
  int speedLevel = 0;
  int brakeLevel = 0;
  int accLevel = 0;
  bool isfrist = false;
  glm::vec4 initColor{1.f};
  glm::vec4 color{1.f};
  std::array<bool, kColorSlots> colorLockeds{};
  std::string carname, carname2, carname3;
  bool ccoinsOrDia = true;
  int price = 0;
  std::string carjiebie;

 private:
  PreferenceStore prefs_;
  GameDataGet* data_;
};

}  // namespace game
