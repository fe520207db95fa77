/*
 * Checks what the start-up context does when the front end loads: it writes first-run preferences,
 * creates the managers behind their static instances, and makes the analytics calls. Tests restart
 * on the same data, or change options and preferences before the context loads, and then look at
 * what was kept, written or wiped. First-run values are written once, and the managers belong to
 * the first context, which outlives scene changes and takes them with it when the game stops.
 */
#include "game/shell/GameContext.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"

#include "ShellFixture.h"
#include "engine/system/SystemInfo.h"
#include "game/data/CarManager.h"
#include "game/data/GameDataGet.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/data/SetManager.h"
#include "game/shell/GameInterface.h"
#include "game/shell/GameLc.h"
#include "game/shell/GameMgr.h"
#include "game/shell/ResManager.h"

namespace gametest {
namespace {

using GameContextTest = ShellFixture;

TEST_F(GameContextTest, AFreshInstallGetsTheFirstRunDefaults) {
  StartGame();
  EXPECT_EQ(prefs->GetInt("STR_CONTROL"), 1);
  EXPECT_FLOAT_EQ(prefs->GetFloat("STR_MUSIC_VOLUME"), 0.4f);
  std::string um = prefs->GetString("UmName");
  std::string host = engine::SystemInfo::HostName();
  ASSERT_EQ(um.rfind(host, 0), 0u) << um;
  // The name is the host name followed by a number from 1 to 9998: with the host "desk", "desk417"
  // gives 417. The prefix check above must pass first, or substr would cut at the wrong place.
  int suffix = std::stoi(um.substr(host.size()));
  EXPECT_GE(suffix, 1);
  EXPECT_LE(suffix, 9998);
  // They win over the settings store's own defaults.
  ASSERT_NE(game::SetManager::Instance, nullptr);
  // The settings store's own defaults are 0 and 0.5, as the wipe test below shows, so 1 and 0.4
  // prove that the context wrote its values before the store read them.
  EXPECT_EQ(game::SetManager::Instance->ControlType(), 1);
  EXPECT_FLOAT_EQ(game::SetManager::Instance->MusicVolume(), 0.4f);
  // Compares the whole list, so the order counts and an extra call fails as well.
  EXPECT_EQ(analytics.calls,
            (std::vector<std::string>{
                std::string("Start ") + game::GameContext::kAnalyticsAppKey + " Android",
                "SignIn " + um, "Log off", "Encrypt off"}));
}

TEST_F(GameContextTest, AFreshStartWritesOnlyTheFirstRunKeys) {
  StartGame();
  std::vector<std::string> written = {"UmName",        "STR_CONTROL", "STR_MUSIC_VOLUME",
                                      "STR_START",     "C.active0",   "EPISODE_LOCKED0",
                                      "STR_MAPLOCKED0"};
  for (int car = 0; car < 10; ++car) {
    // Each of the ten cars adds five keys, one marker and four colour channels, such as
    // STR_INIT_COLOR3STR_COLOR_G for car 3. That makes 50 keys on top of the seven above.
    written.push_back("STR_FRIST_SET_COLOR" + std::to_string(car));
    for (const char* c : {"R", "G", "B", "A"})
      written.push_back("STR_INIT_COLOR" + std::to_string(car) + "STR_COLOR_" + c);
  }
  for (const auto& key : written) EXPECT_TRUE(prefs->HasKey(key)) << key;
  // The text "false" stands for a car that is not locked; the test build below saves the same for
  // the cars it opens.
  EXPECT_EQ(prefs->GetString("C.active0"), "false");
  EXPECT_EQ(prefs->GetInt("STR_START"), 1);
  // Reads with defaults never write: none of the other keys of the progression exist.
  std::vector<std::string> untouched = {"STR_COINS",
                                        "STR_TICKETS",
                                        "STR_NOS",
                                        "STR_USEDNOS",
                                        "STR_GETCOINS",
                                        "STR_USEDDIA",
                                        "STR_PLAYNUM",
                                        "STR_GUIDE_ED",
                                        "STR_REMOVE_ADS",
                                        "STR_FRIST_THREE",
                                        "STR_FRIST_UNLOCKCAR_LEVEL_C",
                                        "STR_FRIST_USEDNOSNUM",
                                        "STR_GOOD0",
                                        "STR_GOOD23",
                                        "Mute",
                                        "STR_BLUR",
                                        "STR_CAMERA",
                                        "STR_LANGUAGE",
                                        "STR_SOUND_VOLUME",
                                        "C.active1",
                                        "INT_SPEEDLEVEL0",
                                        "INT_BRAKELEVEL0",
                                        "INT_FUELLEVEL0",
                                        "INT_ACCLEVEL0",
                                        "STR_COLOR0STR_COLOR_R",
                                        "STR_COLORLODKED0",
                                        "STR_MAPLOCKED1",
                                        "STR_STAR0",
                                        "STR_BESTTIME0",
                                        "EPISODE_LOCKED1"};
  for (const auto& key : untouched) EXPECT_FALSE(prefs->HasKey(key)) << key;

  // A second start changes only the start count.
  StartGame();
  // The count rises from 1 to 2, which shows that the second start ran on the same data.
  EXPECT_EQ(prefs->GetInt("STR_START"), 2);
  for (const auto& key : untouched) EXPECT_FALSE(prefs->HasKey(key)) << key;
}

TEST_F(GameContextTest, LaterStartsNeverWriteTheFirstRunValuesAgain) {
  StartGame();
  std::string um = prefs->GetString("UmName");
  // Both values differ from the first-run ones, 0 against 1 and 0.9 against 0.4, so writing the
  // defaults again would show.
  game::SetManager::Instance->SetControlType(0);
  game::SetManager::Instance->SetMusicVolume(0.9f);
  StartGame();
  EXPECT_EQ(prefs->GetString("UmName"), um);
  EXPECT_EQ(game::SetManager::Instance->ControlType(), 0);
  EXPECT_FLOAT_EQ(game::SetManager::Instance->MusicVolume(), 0.9f);
  EXPECT_EQ(prefs->GetInt("STR_START"), 2);
}

TEST_F(GameContextTest, DeleteDataWipesTheFirstRunValuesOfTheSameStart) {
  StartGame();
  game::PlayerManager::Instance->AddCoins(777);
  // The wipe comes after the point where first-run values are written and before the managers read
  // them. The settings therefore fall back to 0 and 0.5, and the start count begins again at 1
  // instead of reaching 2.
  options.deleteData = true;  // as --delete-data
  StartGame();
  EXPECT_EQ(game::SetManager::Instance->ControlType(), 0);
  EXPECT_FLOAT_EQ(game::SetManager::Instance->MusicVolume(), 0.5f);
  EXPECT_FALSE(prefs->HasKey("UmName"));
  EXPECT_FALSE(prefs->HasKey("STR_CONTROL"));
  EXPECT_EQ(prefs->GetInt("STR_START"), 1);
  EXPECT_EQ(game::PlayerManager::Instance->Coins(),
            game::GameDataGet::Instance->GetPlayerInfo().defaultcoins);
}

TEST_F(GameContextTest, DeleteDataSetInTheSceneToo) {
  nlohmann::json scene = ReadAsset("scenes/Garage.json");
  // Addresses the context by position, so it has to stay the first component of the scene's first
  // object.
  scene["objects"][0]["components"][0]["deleteData"] = true;
  WriteAsset("scenes/Garage.json", scene);
  StartGame();
  // The data folder is new here, so the context would have written the name in this very start;
  // its absence shows that the wipe came later.
  EXPECT_FALSE(prefs->HasKey("UmName"));
  EXPECT_EQ(game::SetManager::Instance->ControlType(), 0);
}

TEST_F(GameContextTest, ASecondFrontEndStartKeepsTheFirstContextAndItsManagers) {
  StartGame();
  // Raw pointers are kept to compare identity after the reload: equal values in new managers would
  // not be enough.
  game::GameContext* first = game::GameContext::gameContext.get();
  game::PlayerManager* player = game::PlayerManager::Instance;
  game::MapManager* maps = game::MapManager::Instance;
  player->AddCoins(321);
  int coins = player->Coins();
  // Cleared so that only the calls of the second front-end load are counted below.
  analytics.calls.clear();

  // Leaving and coming back makes Garage bring a second context while the first is still alive.
  Load("1");
  Load("Garage");
  Frame();  // the copy's deferred destruction

  EXPECT_EQ(game::GameContext::gameContext.get(), first);
  EXPECT_EQ(game::PlayerManager::Instance, player);
  EXPECT_EQ(game::MapManager::Instance, maps);
  EXPECT_EQ(CountContexts(), 1);
  EXPECT_EQ(player->Coins(), coins);
  // A second set of managers would have counted another start and made this 2.
  EXPECT_EQ(prefs->GetInt("STR_START"), 1);  // the managers were not made again
  // The analytics start and profile sign-in ran again.
  ASSERT_EQ(analytics.calls.size(), 4u);
  EXPECT_EQ(analytics.calls[0].rfind("Start ", 0), 0u);
  EXPECT_EQ(analytics.calls[1].rfind("SignIn ", 0), 0u);
}

TEST_F(GameContextTest, EveryManagerIsCreatedAndRegistered) {
  StartGame();
  EXPECT_NE(game::GameDataGet::Instance, nullptr);
  EXPECT_NE(game::PlayerManager::Instance, nullptr);
  EXPECT_NE(game::SetManager::Instance, nullptr);
  EXPECT_NE(game::GameMgr::Instance, nullptr);
  EXPECT_NE(game::ResManager::Instance, nullptr);
  EXPECT_NE(game::MapManager::Instance, nullptr);
  ASSERT_NE(game::CarManager::Instance, nullptr);
  EXPECT_NE(game::GameInterface::gameInterface, nullptr);
  EXPECT_EQ(game::GameLc::packageName, game::GameLc::kGamePackage);
  EXPECT_EQ(game::CarManager::Instance->cars.size(), 10u);
  EXPECT_EQ(game::CarManager::Instance->cars[6]->carname, "Vortex");
  // The product dictionary holds every store product, with no shop item yet.
  auto& products = game::GameContext::gameContext->ProDictionary;
  EXPECT_EQ(products.size(), game::GameDataGet::Instance->GetProdductsForGooglePaly().size());
  // Checked before the lookup, because operator[] on a map would add a missing key with an empty
  // value and the next line would pass anyway.
  ASSERT_TRUE(products.count("remove.ads"));
  EXPECT_FALSE(products["remove.ads"]);
  // The context survives scene loads.
  Load("1");
  EXPECT_TRUE(game::GameContext::gameContext);
  // Found by name after the Garage scene was replaced, so the object itself was carried over, not
  // just the static pointer.
  EXPECT_NE(world->Find("GameContext1"), nullptr);

  // The game ends: the managers go with the context.
  Stop();
  // The statics must be null by now, or a later start in the same process could pick up destroyed
  // managers.
  EXPECT_EQ(game::PlayerManager::Instance, nullptr);
  EXPECT_EQ(game::GameInterface::gameInterface, nullptr);
  EXPECT_FALSE(game::GameContext::gameContext);
}

TEST_F(GameContextTest, ATestBuildOwnsEveryCarAndEpisode) {
  // Set before the start, because cars and episodes are opened while the managers are created.
  options.testBuild = true;
  StartGame();
  for (const auto& car : game::CarManager::Instance->cars) EXPECT_FALSE(car->Locked());
  for (const auto& e : game::MapManager::Instance->Episodes) EXPECT_FALSE(e->EpisodeLocked());
  for (const auto& m : game::MapManager::Instance->mapList) EXPECT_FALSE(m->Locked());
  // The unlocks are saved as well as held in memory; C.active9 belongs to the last of the ten
  // cars.
  EXPECT_EQ(prefs->GetString("C.active9"), "false");
  EXPECT_EQ(prefs->GetString("EPISODE_LOCKED3"), "false");
  // Episodes were opened in ascending order: the last one's first map is selected.
  EXPECT_EQ(game::MapManager::Instance->currentMap->Id(), 18);
}

TEST_F(GameContextTest, SoundAndTextsAreInitialisedAtStart) {
  // Start alone opens the preferences without loading a context, which leaves room to store the
  // language before anything reads it.
  Start();
  prefs->SetInt("STR_LANGUAGE", 7);
  Load("Garage");
  auto* sound = game::SoundManager::Instance.get();
  ASSERT_NE(sound, nullptr);
  // The sound manager sits on the context's object, so it survives scene changes together with it.
  EXPECT_EQ(sound->sceneObject().name(), "GameContext1");
  // The stored number 7 selects Arabic.
  EXPECT_EQ(game::TextLuangerManager::currentLanguage(), game::LanguageType::Arabic);
}

TEST_F(GameContextTest, RivalTemplatesAreFoundByObjectName) {
  StartGame();
  auto* context = game::GameContext::gameContext.get();
  // The match is exact and case-sensitive. An unknown or empty name gives no value, not some
  // default rival, so callers have to handle that case.
  EXPECT_EQ(context->GetAICarByName("Nebula"), std::optional<std::string>("Nebula"));
  EXPECT_EQ(context->GetAICarByName("nebula"), std::nullopt);
  EXPECT_EQ(context->GetAICarByName(""), std::nullopt);
}

}  // namespace
}  // namespace gametest
