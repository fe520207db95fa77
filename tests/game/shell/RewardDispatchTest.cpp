/*
 * Makes one reward call for each row of a table of pending kinds and scenes, and compares what it
 * changed: coins, nitro, the configuration flags, the reward panel, and the toasts and screen
 * calls in their order. The pending kind, the doubling amount and the panel are static members set
 * just before the call, which takes everything from them and from the loaded scene. One object
 * plays all four screens, so the order across screens shows in a single list. Two further tests
 * cover the toast texts and a garage where no screen has been provided.
 */
#include "game/shell/GameInterfaceImp.h"

#include "ShellFixture.h"
#include "game/data/PlayerManager.h"
#include "game/shell/BonusScreen.h"
#include "game/shell/GameMgr.h"
#include "game/shell/GarageScreen.h"
#include "game/shell/MapScreen.h"
#include "game/shell/RaceView.h"
#include "game/ui/MessageWindow.h"

namespace gametest {
namespace {

// The first four fields set up a case and the rest are what it must lead to. The table fills them
// by position, so a field moved here shifts the meaning of the values in the rows.
struct DispatchCase {
  const char* name;
  const char* scene;
  game::AdGetType kind;
  // The amount a doubled reward works from. In a race 600 adds another 600 coins, while the toast
  // names the doubled sum, 1200.
  int allRecond;
  int coins;                         // coins added
  int nos;                           // nitro added
  std::vector<std::string> effects;  // toasts and screen calls, in order
  // Stays 1 except for a doubled reward in the garage, where it becomes 2 and no coins are added.
  int rewadMultiple;
  bool carPropertyToMax;
  bool getedFreeNos;
};

// GoogleTest finds this function through the namespace of its argument and prints the row's name
// in failures in place of the raw bytes of the struct.
void PrintTo(const DispatchCase& c, std::ostream* os) {
  *os << c.name;
}

// The screens the dispatch reaches, writing what they were asked into one list.
struct Screens final : game::GarageScreen, game::MapScreen, game::BonusScreen, game::RaceView {
  // Refers to the test's own list, which the toast handler writes to as well; with separate lists
  // the order between toasts and screen calls would be lost.
  std::vector<std::string>& effects;
  explicit Screens(std::vector<std::string>& e) : effects(e) {}
  void UpdateCounters() override { effects.push_back("garage coins"); }
  void UpdateTopText() override { effects.push_back("map top"); }
  void GotFreeNos() override { effects.push_back("map free nos"); }
  void GotDoubleReward() override { effects.push_back("map double"); }
  void GotUpCar() override { effects.push_back("map up car"); }
  void StartFreeBonus() override { effects.push_back("bonus spin"); }
  void ShowRacePanels(bool) override { effects.push_back("race panels"); }
  void NextCameraView() override { effects.push_back("camera"); }
  void SwitchControlScheme(int) override { effects.push_back("scheme"); }
  void SetNosText(const std::string& t) override { effects.push_back("hud " + t); }
};

class RewardDispatch : public ShellFixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(RewardDispatch, GrantsByThePendingKindAndTheScene) {
  const DispatchCase& c = GetParam();
  StartGame();
  // StartGame has already loaded the garage, so only the race rows need another scene.
  if (std::string(c.scene) != "Garage") Load(c.scene);
  std::vector<std::string> effects;
  // Connected after the scenes are up, so that a toast shown while starting does not enter the
  // list.
  engine::Connection toasts = game::MessageWindow::Toasted().Connect(
      [&](const std::string& t) { effects.push_back("toast " + t); });
  Screens screens(effects);
  world->Provide<game::GarageScreen>(&screens);
  world->Provide<game::MapScreen>(&screens);
  world->Provide<game::BonusScreen>(&screens);
  world->Provide<game::RaceView>(&screens);

  game::PlayerManager& player = *game::PlayerManager::Instance;
  // AddNos takes a difference, so this brings the nitro to exactly 10 whatever the player started
  // with: from 4 it adds 6. For the coins the old total is enough, as only the change is compared.
  player.AddNos(10 - player.Nos());
  int coins = player.Coins();
  game::GameMgr::gt = c.kind;
  game::GameInterfaceImp::allRecond = c.allRecond;
  engine::SceneObject& panel = world->CreateObject("RewardPanel");
  game::GameInterfaceImp::RewardPanel = &panel;

  game::GameInterface::gameInterface->AddCoins(123);  // the argument is not used
  // Lets the frame finish, so that a panel destroyed by the call is really gone when its reference
  // is tested below.
  Frame();

  EXPECT_EQ(player.Coins() - coins, c.coins);
  EXPECT_EQ(player.Nos() - 10, c.nos);
  std::vector<std::string> expected = c.effects;
  // The race display shows the total, not the gain, so the row holds a placeholder that is filled
  // in here: 10 plus 3 gives "hud X13".
  for (auto& e : expected)
    if (e == "hud X") e = "hud X" + std::to_string(player.Nos());
  EXPECT_EQ(effects, expected);
  const game::GameConfig& config = game::GameContext::gameContext->gameConfig;
  EXPECT_EQ(config.rewadMultiple, c.rewadMultiple);
  EXPECT_EQ(config.carPropertyToMax, c.carPropertyToMax);
  EXPECT_EQ(config.getedFreeNos, c.getedFreeNos);
  bool panelGone = !game::GameInterfaceImp::RewardPanel;
  // Only a doubled reward in a race removes the panel; the garage leaves it in place even for that
  // kind.
  EXPECT_EQ(panelGone, std::string(c.scene) != "Garage" && c.kind == game::AdGetType::DoubleReward);
  // These are static and would reach the next test, the reference pointing into a world that is
  // about to end.
  game::GameInterfaceImp::RewardPanel.reset();
  game::GameMgr::gt = game::AdGetType::Coins;
}

using game::AdGetType;
// A race pays out directly and ignores the free bonus and the car upgrade, while the garage also
// tells the screens concerned. The function at the end names each test after its row; GoogleTest
// needs these names to be unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Tables, RewardDispatch,
    ::testing::Values(
        DispatchCase{
            "RaceCoins", "1", AdGetType::Coins, 0, 5000, 0, {"toast Get5000Coin"}, 1, false, false},
        DispatchCase{"RaceDoubleReward",
                     "1",
                     AdGetType::DoubleReward,
                     600,
                     600,
                     0,
                     {"toast Get1200Coin"},
                     1,
                     false,
                     false},
        DispatchCase{"RaceDoubleRewardOfNothing",
                     "1",
                     AdGetType::DoubleReward,
                     0,
                     0,
                     0,
                     {"toast Get0Coin"},
                     1,
                     false,
                     false},
        DispatchCase{
            "RaceNos", "1", AdGetType::Nos, 0, 0, 3, {"toast Get3 Nos.", "hud X"}, 1, false, false},
        DispatchCase{"RaceFreeBonus", "1", AdGetType::FreeBonus, 0, 0, 0, {}, 1, false, false},
        DispatchCase{"RaceCarUpMax", "1", AdGetType::CarUpMax, 0, 0, 0, {}, 1, false, false},
        DispatchCase{"GarageCoins",
                     "Garage",
                     AdGetType::Coins,
                     0,
                     5000,
                     0,
                     {"toast Get5000Coin", "garage coins", "map top"},
                     1,
                     false,
                     false},
        DispatchCase{"GarageNos",
                     "Garage",
                     AdGetType::Nos,
                     0,
                     0,
                     3,
                     {"toast Get3 Nos.", "garage coins", "map top", "map free nos"},
                     1,
                     false,
                     true},
        DispatchCase{"GarageDoubleReward",
                     "Garage",
                     AdGetType::DoubleReward,
                     600,
                     0,
                     0,
                     {"map double"},
                     2,
                     false,
                     false},
        DispatchCase{"GarageFreeBonus",
                     "Garage",
                     AdGetType::FreeBonus,
                     0,
                     0,
                     0,
                     {"toast Got 1 Free Chance", "bonus spin"},
                     1,
                     false,
                     false},
        DispatchCase{"GarageCarUpMax",
                     "Garage",
                     AdGetType::CarUpMax,
                     0,
                     0,
                     0,
                     {"map up car"},
                     1,
                     true,
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// Twice the largest 32-bit int is 4294967294, which no int can hold. The LL suffix makes the
// multiplication itself run in 64 bits, before the value reaches the function.
TEST(RewardToasts, DoublingAHugeRewardDoesNotWrap) {
  EXPECT_EQ(game::GameInterfaceImp::CoinToast(2LL * 2147483647), "Get4294967294Coin");
  EXPECT_EQ(game::GameInterfaceImp::NosToast(3), "Get3 Nos.");
}

using RewardDispatchUnconnected = ShellFixture;

TEST_F(RewardDispatchUnconnected, ScreensThatDoNotExistYetAreSkipped) {
  StartGame();
  game::GameMgr::gt = game::AdGetType::Nos;
  game::GameInterface::gameInterface->AddCoins(0);
  // The flag is set even though no garage or map screen is there to be told.
  EXPECT_TRUE(game::GameContext::gameContext->gameConfig.getedFreeNos);
  // The pending kind is static, so it is put back for the tests that follow.
  game::GameMgr::gt = game::AdGetType::Coins;
}

}  // namespace
}  // namespace gametest
