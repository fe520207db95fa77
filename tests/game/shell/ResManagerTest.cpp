/*
 * Checks a cache by name in front of the resource loaders: whatever a load gave, an asset or null,
 * is remembered until it is unloaded by name or all at once.
 */
#include "game/shell/ResManager.h"

#include <gtest/gtest.h>

#include <map>

namespace gametest {
namespace {

struct Clip {
  std::string name;
};
struct Other {};

TEST(ResManager, RemembersEveryResultAFailureIncluded) {
  engine::Resources resources("/nonexistent");
  std::map<std::string, int> calls;
  // Knows one name and answers null to the rest, counting the requests so that a repeated load
  // would show.
  resources.RegisterLoader<Clip>([&](engine::Resources&, std::string_view name) {
    ++calls[std::string(name)];
    return name == "audio/click" ? std::make_shared<Clip>(Clip{std::string(name)}) : nullptr;
  });
  game::ResManager res(resources);
  EXPECT_EQ(game::ResManager::Instance, &res);

  auto click = res.LoadRes<Clip>("audio/click");
  ASSERT_TRUE(click);
  EXPECT_EQ(res.LoadRes<Clip>("audio/click"), click);
  EXPECT_EQ(res.LoadRes<Clip>("audio/missing"), nullptr);
  EXPECT_EQ(res.LoadRes<Clip>("audio/missing"), nullptr);
  EXPECT_EQ(calls["audio/missing"], 1);  // a failed name is not tried again
  EXPECT_TRUE(res.IsRemembered("audio/missing"));
  // An empty name gives null as well, but leaves no entry behind.
  EXPECT_EQ(res.LoadRes<Clip>(""), nullptr);
  EXPECT_FALSE(res.IsRemembered(""));
  // Asking for a remembered name as another type gives null, not a pointer of the wrong type.
  EXPECT_EQ(res.LoadRes<Other>("audio/click"), nullptr);  // the name is a clip

  std::weak_ptr<Clip> weak = click;
  click.reset();
  res.UnLoadRes("audio/click");
  EXPECT_FALSE(res.IsRemembered("audio/click"));
  res.UnLoadRes("never/loaded");
  res.UnLoadAll();
  EXPECT_FALSE(res.IsRemembered("audio/missing"));
}

}  // namespace
}  // namespace gametest
