/*
 * Checks how the cars are built from templates and data sheets, and how ownership, upgrade levels,
 * paint slots and colours are kept. Tests about saving build a manager with Make, change it, drop
 * it, call Restart and build another, so the second one shows what was really stored. The
 * templates in the cars member can be changed before a call of Make.
 */
#include "game/data/CarManager.h"

#include "ProgressFixture.h"

namespace gametest {
namespace {

using nlohmann::json;

class CarManagerTest : public ProgressFixture {
 protected:
  // The manager works on the fixture's store and sheets, so tests that restart drop the old
  // manager first and call this again afterwards.
  std::unique_ptr<game::CarManager> Make() {
    return std::make_unique<game::CarManager>(cars, store(), *get);
  }
  std::vector<game::CarTemplate> cars = ShippedCars();
};

TEST_F(CarManagerTest, AFreshInstallOwnsCarZeroOnlyAndSelectsIt) {
  auto cm = Make();
  ASSERT_EQ(cm->cars.size(), 10u);
  EXPECT_EQ(cm->currentCar, cm->cars[0].get());
  // The stored value tells whether the car is locked: car 0 is owned and holds "false".
  EXPECT_EQ(prefs->GetString("C.active0"), "false");
  for (std::size_t i = 1; i < cm->cars.size(); ++i) EXPECT_TRUE(cm->cars[i]->Locked()) << i;
  EXPECT_EQ(cm->cars[6]->carname, "Vortex");
  EXPECT_EQ(cm->cars[6]->carjiebie, "A");
  EXPECT_EQ(cm->currentColor, cm->cars[0]->color);
}

TEST_F(CarManagerTest, TheHighestOwnedCarIsSelectedAfterARestart) {
  auto cm = Make();
  cm->UnLockedOneCar(3);
  cm->UnLockedOneCar(5);
  // Selecting car 3 by hand shows that the selection itself is not what comes back: after the
  // restart it follows from the owned cars 0, 3 and 5, of which 5 is the highest.
  cm->currentCar = cm->cars[3].get();
  cm.reset();
  Restart();
  cm = Make();
  EXPECT_EQ(cm->currentCar->ID(), 5);
}

TEST_F(CarManagerTest, LevelsStopAtTheLastSheetRow) {
  // Car 1 with only four rows: maximum level 3.
  data.Edit(kCarSheet, [](json& j) {
    json kept = json::array();
    // The counter only grows on rows of car 1, because the first half of the condition already
    // lets the other cars through. The first four rows of car 1 see 0, 1, 2 and 3 and are kept;
    // the fifth sees 4 and is dropped.
    int rowsOfCar1 = 0;
    for (auto& row : j["CarInfoConfigs"])
      if (row["carid"] != 1 || rowsOfCar1++ < 4) kept.push_back(row);
    j["CarInfoConfigs"] = kept;
  });
  Restart();
  auto cm = Make();
  game::Car& car = *cm->cars[1];
  EXPECT_EQ(car.Level(), 3);
  car.SetSpeedLevel(2);
  EXPECT_FALSE(car.SpeedMax());
  car.SetSpeedLevel(3);
  EXPECT_TRUE(car.SpeedMax());
  // Levels count from 0, so row 3 is the last of four. With no row after it, the next price and
  // speed stay on row 3 instead of reading past the end. In carMaxSpeed, element 1 is the price
  // and element 2 the speed.
  auto row3 = get->GetCarInfos(1)[3];
  EXPECT_EQ(car.NextSpeedPrice(), row3.carMaxSpeed[1]);
  EXPECT_FLOAT_EQ(car.NextMaxSpeed(), static_cast<float>(row3.carMaxSpeed[2]));
  EXPECT_FLOAT_EQ(car.NextMaxSpeed(), car.MaxSpeed());
  EXPECT_FLOAT_EQ(car.CurrentMaxSpeed(), car.MaxSpeed());
}

TEST_F(CarManagerTest, EachStatLevelSurvivesARestartUnderItsOwnKey) {
  auto cm = Make();
  game::Car& car = *cm->cars[2];
  // Four different values, so that two stats sharing or swapping a key would show. The digit at
  // the end of each key is the car's number, and car 1 must stay at 0.
  car.SetSpeedLevel(1);
  car.SetBrakeLevel(2);
  car.SetFuelLevel(3);
  car.SetAccLevel(4);
  EXPECT_EQ(prefs->GetInt("INT_SPEEDLEVEL2"), 1);
  EXPECT_EQ(prefs->GetInt("INT_BRAKELEVEL2"), 2);
  EXPECT_EQ(prefs->GetInt("INT_FUELLEVEL2"), 3);
  EXPECT_EQ(prefs->GetInt("INT_ACCLEVEL2"), 4);
  cm.reset();
  Restart();
  cm = Make();
  const game::Car& back = *cm->cars[2];
  EXPECT_EQ(back.SpeedLevel(), 1);
  EXPECT_EQ(back.BrakeLevel(), 2);
  EXPECT_EQ(back.FuelLevel(), 3);
  EXPECT_EQ(back.AccLevel(), 4);
  EXPECT_EQ(cm->cars[1]->AccLevel(), 0);
}

// Paint locks are stored for all cars together, but each car holds its own copy from when it was
// made. A purchase therefore reaches the other cars only through a new manager.
TEST_F(CarManagerTest, APaintSlotBoughtForOneCarIsOpenForAllAfterTheNextStart) {
  auto cm = Make();
  cm->cars[0]->UnColorLocked(4);
  EXPECT_TRUE(cm->cars[3]->colorLockeds[4]);  // the others still hold the old value
  cm.reset();
  Restart();
  cm = Make();
  for (const auto& car : cm->cars) {
    EXPECT_FALSE(car->colorLockeds[4]);
    EXPECT_TRUE(car->colorLockeds[3]);
  }
}

TEST_F(CarManagerTest, TheFactoryColourIsTheTemplateColourOfTheFirstStart) {
  glm::vec4 first = cars[4].factoryColor;
  // White is also what a template without a colour gets, so a white template would prove nothing
  // here.
  ASSERT_NE(first, glm::vec4(1.f));  // the shipped template carries its own colour
  auto cm = Make();
  EXPECT_EQ(cm->cars[4]->initColor, first);
  EXPECT_EQ(cm->cars[4]->color, first);
  cm->cars[4]->SetColor({0.f, 0.f, 1.f, 1.f});
  cm.reset();
  Restart();
  cars[4].factoryColor = {0.5f, 0.5f, 0.5f, 1.f};  // the template changed later
  cm = Make();
  // The template is grey by now, yet initColor keeps the colour of the first start, while color is
  // the blue set before the restart.
  EXPECT_EQ(cm->cars[4]->initColor, first);
  EXPECT_EQ(cm->cars[4]->color, glm::vec4(0.f, 0.f, 1.f, 1.f));
  EXPECT_TRUE(cm->cars[4]->isfrist);
}

TEST_F(CarManagerTest, NextAndPreviousWrapRound) {
  auto cm = Make();
  // Both getters also move currentCar, so each line builds on the one before: from 0 back to 9, on
  // to 0, then to 1. Without a current car the answer is car 0.
  EXPECT_EQ(cm->GetPreCar()->ID(), 9);
  EXPECT_EQ(cm->currentCar->ID(), 9);
  EXPECT_EQ(cm->GetNextCar()->ID(), 0);
  EXPECT_EQ(cm->GetNextCar()->ID(), 1);
  cm->currentCar = nullptr;
  EXPECT_EQ(cm->GetPreCar()->ID(), 0);
}

TEST_F(CarManagerTest, CountByClassIgnoresLockedCars) {
  auto cm = Make();
  EXPECT_EQ(cm->GetCarNumByCarlevel(game::CarLevel::C), 1);
  EXPECT_EQ(cm->GetCarNumByCarlevel(game::CarLevel::A), 0);
  cm->UnLockedOneCar(6);
  EXPECT_EQ(cm->GetCarNumByCarlevel(game::CarLevel::A), 1);
  cm->UnLockedAllCar();
  EXPECT_EQ(cm->GetCarNumByCarlevel(game::CarLevel::C), 3);
  cm->UnLockedOneCar(42);  // no such car: logged, nothing changes
}

TEST(CarTemplate, ColourFromANamedInlineOrMissingBodyMaterial) {
  TempData data;
  data.Write("materials/Red.json",
             {{"shader", "Standard"}, {"properties", {{"_EmissionColor", {1, 0, 0, 1}}}}});
  engine::Resources resources(data.dir());
  // The body is either the name of a file under materials or an inline object with properties. No
  // colour gives white without an error, while an unknown name gives white with one. A colour of
  // three numbers gets alpha 1.
  struct Case {
    json body;
    glm::vec4 expected;
    bool error;
  } cases[] = {
      {"Red", {1, 0, 0, 1}, false},
      {{{"properties", {{"_EmissionColor", {0, 0.5, 0}}}}}, {0, 0.5f, 0, 1}, false},
      {{{"properties", json::object()}}, glm::vec4(1.f), false},
      {"NoSuchMaterial", glm::vec4(1.f), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.dump());
    json doc = {{"name", "Car"},
                {"components", {{{"type", "PlayShare"}, {"bodyMaterial", c.body}}}}};
    std::string error;
    game::CarTemplate t = game::CarTemplate::FromDocument(doc, resources, &error);
    EXPECT_EQ(t.name, "Car");
    EXPECT_EQ(t.factoryColor, c.expected);
    EXPECT_EQ(!error.empty(), c.error) << error;
  }
  std::string error;
  game::CarTemplate::FromDocument({{"name", "NoShare"}, {"components", json::array()}}, resources,
                                  &error);
  EXPECT_NE(error.find("PlayShare"), std::string::npos);
}

}  // namespace
}  // namespace gametest
