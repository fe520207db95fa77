/*
 * Builds a car from two sources: the sheet data behind GameDataGet gives class, price and top
 * level, while the preferences give lock, upgrade levels and paint. The setters change the member
 * and its stored preference together, so a car built later from the same preferences starts in the
 * same state. The upgrade getters cache nothing; they look up the sheet with the car id and a
 * level taken from the members. GameDataGet is kept as a pointer and must outlive the car.
 */
#include "game/data/Car.h"

#include <algorithm>

#include "game/data/GameDataGet.h"

namespace game {

namespace {
// Holds the locked flag, so true under this key means the car is still locked; a car with no
// stored value starts locked.
constexpr const char* kActive = "C.active";
constexpr const char* kSpeed = "INT_SPEEDLEVEL";
constexpr const char* kBrake = "INT_BRAKELEVEL";
constexpr const char* kFuel = "INT_FUELLEVEL";
constexpr const char* kAcc = "INT_ACCLEVEL";
constexpr const char* kColor = "STR_COLOR";
constexpr const char* kFirstSetColor = "STR_FRIST_SET_COLOR";
constexpr const char* kInitColor = "STR_INIT_COLOR";
constexpr const char* kColorLocked = "STR_COLORLODKED";
}  // namespace

Car::Car(int id, const std::string& name, const glm::vec4& templateColor, PreferenceStore prefs,
         GameDataGet& data)
    : iid(id), prefs_(prefs), data_(&data) {
  carRate = data.GetCarInfoRate(id);
  // Index of the car's last upgrade row: 5 rows give 4. A car without rows would give -1, which is
  // raised to 0, so its stats count as fully upgraded at level 0.
  llevel = std::max(0, static_cast<int>(data.GetCarInfos(id).size()) - 1);
  CarPrice p = data.GetCarInfoCoinOrDiaAndPrice(id);
  ccoinsOrDia = p.isCoins;
  price = p.price;
  carjiebie = std::string(CarLevelName(carRate));
  carname = carname2 = carname3 = name;

  locked = prefs.GetBool(PreferenceStore::Key(kActive, id), true);
  fuelLevel = prefs.GetInt(PreferenceStore::Key(kFuel, id), 0);
  speedLevel = prefs.GetInt(PreferenceStore::Key(kSpeed, id), 0);
  brakeLevel = prefs.GetInt(PreferenceStore::Key(kBrake, id), 0);
  accLevel = prefs.GetInt(PreferenceStore::Key(kAcc, id), 0);

  color = prefs.GetColor(PreferenceStore::Key(kColor, id), templateColor);
  isfrist = prefs.GetBool(PreferenceStore::Key(kFirstSetColor, id), false);
  // Runs once per car id, as the flag stored below stops later starts from overwriting the factory
  // colour. The member isfrist keeps the value read, so it is false during that first run.
  if (!isfrist) {
    // The factory colour is the template colour seen at the very first start.
    prefs.SetColor(PreferenceStore::Key(kInitColor, id), templateColor);
    prefs.SetBool(PreferenceStore::Key(kFirstSetColor, id), true);
  }
  // Read back from the store, so a template colour changed after the first start does not replace
  // the factory colour already saved.
  initColor = prefs.GetColor(PreferenceStore::Key(kInitColor, id), templateColor);
  for (int i = 0; i < kColorSlots; ++i)
    colorLockeds[i] = prefs.GetBool(PreferenceStore::Key(kColorLocked, i), true);
}

// The flush writes the lock out right away; the level and colour setters only set the preference.
void Car::SetLocked(bool v) {
  locked = v;
  prefs_.SetBool(PreferenceStore::Key(kActive, iid), v);
  prefs_.Flush();
}

// The level is taken as given, with no clamp to llevel; SpeedMax tells whether the top is reached.
// The other three level setters work the same way.
void Car::SetSpeedLevel(int v) {
  speedLevel = v;
  prefs_.SetInt(PreferenceStore::Key(kSpeed, iid), v);
}
void Car::SetBrakeLevel(int v) {
  brakeLevel = v;
  prefs_.SetInt(PreferenceStore::Key(kBrake, iid), v);
}
void Car::SetFuelLevel(int v) {
  fuelLevel = v;
  prefs_.SetInt(PreferenceStore::Key(kFuel, iid), v);
}
void Car::SetAccLevel(int v) {
  accLevel = v;
  prefs_.SetInt(PreferenceStore::Key(kAcc, iid), v);
}

// An index outside 0 to 9 is ignored. The constructor reads the slots back from the same keys.
void Car::UnColorLocked(int i) {
  if (i < 0 || i >= kColorSlots) return;
  colorLockeds[i] = false;
  prefs_.SetBool(PreferenceStore::Key(kColorLocked, i), false);
}

void Car::SetColor(const glm::vec4& c) {
  color = c;
  prefs_.SetColor(PreferenceStore::Key(kColor, iid), c);
}

// At speed level 2 this asks for the row of level 3. The amount alone is ambiguous:
// NextSpeedCoinOrDiamond reads the currency from the same row.
int Car::NextSpeedPrice() const {
  return data_->GetCarInfoSpeed(iid, speedLevel + 1).price;
}
bool Car::NextSpeedCoinOrDiamond() const {
  return data_->GetCarInfoSpeed(iid, speedLevel + 1).isCoins;
}
float Car::CurrentMaxSpeed() const {
  return data_->GetCarInfoSpeed(iid, speedLevel).theValue;
}
float Car::NextMaxSpeed() const {
  return data_->GetCarInfoSpeed(iid, speedLevel + 1).theValue;
}
// Uses the top level rather than the current one, so the result does not change as the player
// upgrades.
float Car::MaxSpeed() const {
  return data_->GetCarInfoSpeed(iid, llevel).theValue;
}

int Car::NextBrakePrice() const {
  return data_->GetCarInfoBrake(iid, brakeLevel + 1).price;
}
bool Car::NextBrakeCoinsOrDiamond() const {
  return data_->GetCarInfoBrake(iid, brakeLevel + 1).isCoins;
}
float Car::CurrentBrake() const {
  return data_->GetCarInfoBrake(iid, brakeLevel).theValue;
}
float Car::NextBrake() const {
  return data_->GetCarInfoBrake(iid, brakeLevel + 1).theValue;
}
float Car::MaxBrake() const {
  return data_->GetCarInfoBrake(iid, llevel).theValue;
}

// The fuel stat is backed by the sheet's Nos data, indexed with fuelLevel.
int Car::NextFuelPrice() const {
  return data_->GetCarInfoNos(iid, fuelLevel + 1).price;
}
bool Car::NextFuelCoinsOrDiamond() const {
  return data_->GetCarInfoNos(iid, fuelLevel + 1).isCoins;
}
float Car::CurrentFuel() const {
  return data_->GetCarInfoNos(iid, fuelLevel).theValue;
}
float Car::NextFuel() const {
  return data_->GetCarInfoNos(iid, fuelLevel + 1).theValue;
}
float Car::MaxFuel() const {
  return data_->GetCarInfoNos(iid, llevel).theValue;
}

// Returns the amount in whichever currency applies; NextAccCoinsOrPrice says whether that is
// coins.
int Car::NextAccCoins() const {
  return data_->GetCarInfoAcc(iid, accLevel + 1).price;
}
bool Car::NextAccCoinsOrPrice() const {
  return data_->GetCarInfoAcc(iid, accLevel + 1).isCoins;
}
float Car::CurrentAcc() const {
  return data_->GetCarInfoAcc(iid, accLevel).theValue;
}
float Car::NextAcc() const {
  return data_->GetCarInfoAcc(iid, accLevel + 1).theValue;
}
float Car::MaxAcc() const {
  return data_->GetCarInfoAcc(iid, llevel).theValue;
}

}  // namespace game
