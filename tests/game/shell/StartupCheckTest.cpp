/*
 * Runs the start-up check over asset folders, without starting a game, and searches the messages
 * it returns. The shipped assets must give none; a damaged copy must give messages that name the
 * file and the faulty field or object. Each test changes its copy first and builds the resources
 * over it afterwards.
 */
#include "game/shell/StartupCheck.h"

#include "ShellFixture.h"

namespace gametest {
namespace {

using StartupCheckTest = ShellFixture;

// One message per line, used both for searching and as the text shown when a test fails.
std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  return all;
}

TEST_F(StartupCheckTest, TheShippedGameIsSound) {
  engine::Resources real((std::filesystem::path(NS_SOURCE_DIR) / "assets").string());
  auto errors = game::StartupCheck::Run(real);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST_F(StartupCheckTest, FaultsOfTheContextAndItsTemplates) {
  // The shipped scene is changed in place, so what is not touched here stays valid.
  nlohmann::json scene = ReadAsset("scenes/Garage.json");
  // Relies on the context being the first component of the first object in the scene; another
  // order would damage something else.
  auto& context = scene["objects"][0]["components"][0];
  context["carTemplates"][2] = "Hovercraft";
  // A number where a template name belongs. It also removes the name that stood there.
  context["AICars"][0] = 5;
  context["isTest"] = "yes";
  WriteAsset("scenes/Garage.json", scene);
  nlohmann::json vortex = ReadAsset("templates/Vortex.json");
  vortex["components"] = nlohmann::json::array();
  WriteAsset("templates/Vortex.json", vortex);
  engine::Resources resources(assetsDir());
  // A single run has to report all these faults, so the check may not stop at the first.
  std::string all = Joined(game::StartupCheck::Run(resources));
  EXPECT_NE(all.find("scenes/Garage.json: GameContext1: GameContext: carTemplates entry 2: "
                     "there is no template \"Hovercraft\""),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("AICars entry 0 must be a template name"), std::string::npos) << all;
  EXPECT_NE(all.find("isTest must be true or false"), std::string::npos) << all;
  EXPECT_NE(all.find("templates/Vortex.json: the template has no PlayShare component"),
            std::string::npos)
      << all;
  // The rival rows naming the template left out of AICars are reported too.
  EXPECT_NE(all.find("AiCarInfoConfigs row 0: carname: \"Sparrow\""), std::string::npos) << all;
}

TEST_F(StartupCheckTest, AFrontEndWithoutTheContext) {
  // A valid scene file that merely has no objects, so the message is about the context and not
  // about reading the file.
  WriteAsset("scenes/Garage.json", {{"objects", nlohmann::json::array()}});
  engine::Resources resources(assetsDir());
  std::string all = Joined(game::StartupCheck::Run(resources));
  EXPECT_NE(all.find("scenes/Garage.json: no object \"GameContext1\""), std::string::npos) << all;
}

}  // namespace
}  // namespace gametest
