/*
 * Runs one-line scripts against a real wallet and checks both the error message and the balances
 * left behind. Each case builds a fresh Game, whose wallet is stored in a temporary folder and set
 * to known amounts. Run() parses the line, registers the game's commands, hands the runner to the
 * world and steps it until it quits or ten frames pass. Parse errors and run-time failures come
 * back as the same kind of string.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDataGet.h"
#include "game/data/PlayerManager.h"
#include "game/data/PreferenceStore.h"
#include "game/race/traffic/TrafficCommands.h"
#include "game/screens/FrontEndCommands.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/gameservices/NullGameServices.h"

namespace {

namespace fs = std::filesystem;

// A started game's wallet (5000 coins, 30 diamonds, 3 nos) and a script on one line.
struct Game {
  // The process id keeps test processes running at the same time out of each other's folders.
  fs::path dir = fs::path(testing::TempDir()) / ("ns-values-" + std::to_string(getpid()));
  std::unique_ptr<engine::Prefs> prefs;
  // Declared before data, which is constructed from it; members are initialised in the order they
  // are declared.
  engine::Resources resources{NS_SOURCE_DIR "/assets"};
  game::GameDataGet data{resources};
  std::unique_ptr<game::PlayerManager> wallet;
  engine::World world;

  Game() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    prefs = std::make_unique<engine::Prefs>(dir.string());
    world.Provide<engine::Prefs>(prefs.get());
    wallet = std::make_unique<game::PlayerManager>(game::PreferenceStore(*prefs), data,
                                                   platform::NullAnalytics::Shared(),
                                                   platform::NullGameServices::Shared());
    // Adds the difference to whatever a new wallet holds, so the result is 5000 for any opening
    // balance; the next two lines do the same.
    wallet->AddCoins(5000 - wallet->Coins());
    wallet->AddTickets(30 - wallet->Tickets());
    wallet->AddNos(3 - wallet->Nos());
  }
  // The wallet goes first because it was built over the preferences, and the folder is removed
  // once both are gone. The error_code overload keeps a failed removal from throwing out of a
  // destructor.
  ~Game() {
    wallet.reset();
    prefs.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs `line` as the third line of "values.script"; the failure, empty when it passed.
  std::string Run(const std::string& line) {
    std::string error;
    auto runner =
        engine::ScriptRunner::FromText("# values\n\n" + line + "\n", "values.script", error);
    if (!runner) return error;
    // Commands are registered while the runner is still held here, because the world takes
    // ownership of it below.
    game::AddFrontEndCommands(*runner);
    game::AddTrafficCommands(*runner);
    auto& r = world.AddSystem(std::move(runner));
    for (int i = 0; i < 10 && !world.quitRequested(); ++i) world.Step(1.0 / 60.0);
    return r.failure();
  }
};

// A value a command cannot take stops the script with a message on its line; the wallet
// keeps what it held, never less than nothing.
TEST(ScriptValues, AreCheckedBeforeTheyChangeAnything) {
  // The expected failure only has to occur somewhere within the message, so some rows leave out
  // the file and line prefix.
  struct Case {
    const char* line;
    const char* failure;  // "" when the line passes
    int coins, diamonds, nos;
  };
  // The values include edges: taking 3 of 3 nos passes and leaves 0, while 4 is refused. The
  // amount -2147483648 has no positive counterpart in a 32-bit int, yet the message must still
  // show 2147483648.
  const Case cases[] = {
      {"wallet nos -4", "values.script:3: wallet: the player has 3 nos, 4 cannot be taken away",
       5000, 30, 3},
      {"wallet nos -3", "", 5000, 30, 0},
      {"wallet coins -5001", "the player has 5000 coins, 5001 cannot be taken away", 5000, 30, 3},
      {"wallet diamonds -2147483648", "the player has 30 diamonds, 2147483648 cannot be taken",
       5000, 30, 3},
      {"wallet coins 250", "", 5250, 30, 3},
      {"wallet nos 2.5", "values.script:3: wallet: \"2.5\" is not a whole number", 5000, 30, 3},
      {"wallet nos 99999999999", "is not a whole number", 5000, 30, 3},
      {"wallet stars 5", "wallet: coins, diamonds or nos, not \"stars\"", 5000, 30, 3},
      {"race speed -10", "values.script:3: race speed: KMH must be 0 or more", 5000, 30, 3},
      {"traffic police 0", "EVERY must be a number of seconds from 0.001 to 86400", 5000, 30, 3},
      {"traffic police 1e300", "EVERY must be a number of seconds from 0.001 to 86400", 5000, 30,
       3},
      {"traffic over -5", "values.script:3: traffic over: SECONDS must be 0 or more", 5000, 30, 3},
      {"traffic nitro 1e300", "traffic nitro: METRES must be a distance from 0.5 to 1000", 5000, 30,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new Game for every row wipes the folder and restores 5000, 30 and 3, so no row depends on
    // the one before.
    Game g;
    const std::string failure = g.Run(c.line);
    if (*c.failure)
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    else
      EXPECT_EQ(failure, "");
    // Checked after failures too, which shows that a refused command left all three balances as
    // they were.
    EXPECT_EQ(g.wallet->Coins(), c.coins);
    EXPECT_EQ(g.wallet->Tickets(), c.diamonds);
    EXPECT_EQ(g.wallet->Nos(), c.nos);
  }
}

}  // namespace
