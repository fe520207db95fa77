/*
 * Checks pools of scene objects defined by rows in data/pool.json: an instance is made from the
 * row's template, handed out active and becomes available again once hidden. When none is hidden
 * and MaxCount is reached, the oldest gives way to a new one. The later tests leave the world
 * aside and run the definition check over rows written for the purpose, searching its messages as
 * text.
 */
#include "game/shell/PoolManager.h"

#include "ShellFixture.h"

namespace gametest {
namespace {

class PoolManagerTest : public ShellFixture {
 protected:
  // The rows are written before Start, because Start makes the resources through which the pools
  // read them.
  PoolManagerTest() {
    WriteAsset("data/pool.json",
               {{"PoolList",
                 {{{"Name", "Boom"}, {"Template", "FX_Explosion"}, {"MaxCount", 3}},
                  {{"Name", "Fire"}, {"Template", "FX_Fire"}, {"MaxCount", 2}}}}});
    Start();
  }
  // A derived destructor runs before its base, so the pools are shut down while the world they
  // belong to still exists.
  ~PoolManagerTest() override { game::PoolManager::Shutdown(); }
  game::PoolManager& pools() { return game::PoolManager::Instance(*world); }
};

TEST_F(PoolManagerTest, AFullPoolDestroysItsOldestInstance) {
  // A Ref turns false when its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::SceneObject> a = pools().GetObject("Boom");
  engine::Ref<engine::SceneObject> b = pools().GetObject("Boom");
  engine::Ref<engine::SceneObject> c = pools().GetObject("Boom");
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a.get(), b.get());
  // Boom allows three instances and all three are active, so the fourth request has to displace
  // one.
  engine::Ref<engine::SceneObject> d = pools().GetObject("Boom");
  // Gives a destroy that waits for the end of the frame the time to happen before the Refs are
  // read.
  Frame();
  EXPECT_FALSE(a);  // the oldest, although it was active
  EXPECT_TRUE(b && c && d);
}

TEST_F(PoolManagerTest, AHiddenInstanceIsHandedOutAgain) {
  engine::SceneObject* a = pools().GetObject("Boom");
  engine::SceneObject* b = pools().GetObject("Boom");
  pools().HideObjet(*a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pools().GetObject("Boom"), a);
  EXPECT_TRUE(a->activeSelf());
  pools().HideAllObject("Boom");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // Both are hidden now. The first one was handed out last and still comes before the second, so
  // reuse does not move an instance to the back.
  EXPECT_EQ(pools().GetObject("Boom"), a);

  engine::SceneObject& stranger = world->CreateObject("Stranger");
  pools().HideObjet(stranger);  // in no pool: left alone
  EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(PoolManagerTest, InitAllPoolStartsAfreshWhileOldInstancesStillExist) {
  engine::SceneObject* old = pools().GetObject("Fire");
  // Hidden on purpose: a pool that still knew this instance would hand it out at the next request.
  pools().HideObjet(*old);
  pools().InitAllPool();
  engine::SceneObject* fresh = pools().GetObject("Fire");
  EXPECT_NE(fresh, old);
  Frame();
  EXPECT_FALSE(old->activeSelf());  // the old one is not the pool's any more
}

TEST_F(PoolManagerTest, UnknownPoolsGiveNothing) {
  EXPECT_TRUE(pools().HasObject("Fire"));
  EXPECT_FALSE(pools().HasObject("Smoke"));
  EXPECT_EQ(pools().GetObject("Smoke"), nullptr);
  // There is no result to compare; the call only has to return for a name without a pool.
  pools().HideAllObject("Smoke");
}

TEST_F(PoolManagerTest, DefinitionFaultsNameTheRowAndField) {
  WriteAsset("data/pool.json",
             {{"PoolList",
               {{{"Name", "Boom"}, {"Template", "FX_Explosion"}, {"MaxCount", 3}},
                {{"Name", "Boom"}, {"Template", "FX_Fire"}, {"MaxCount", 0}},
                {{"Name", "Gone"}, {"Template", "NoSuchEffect"}, {"MaxCount", 1}}}}});
  // New resources over the same folder, so that the check reads the rows just written and nothing
  // read earlier.
  engine::Resources fresh(assetsDir());
  std::vector<std::string> errors = game::PoolManager::Check(fresh);
  std::string all;
  for (auto& e : errors) all += e + "\n";
  // Rows count from 0. Row 1 has two faults, a MaxCount of 0 and the name of row 0, and both are
  // reported.
  EXPECT_NE(all.find("data/pool.json: PoolList row 1: MaxCount"), std::string::npos) << all;
  EXPECT_NE(all.find("data/pool.json: PoolList row 1: Name"), std::string::npos) << all;
  EXPECT_NE(all.find("PoolList row 2: Template: there is no template \"NoSuchEffect\""),
            std::string::npos)
      << all;
}

// A pasted block of thousands of rows: each duplicated name is said once, and only a few
// dozen names are listed.
TEST_F(PoolManagerTest, ManyDuplicatesAreReportedOnceEachAndCappedAtAFewDozen) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 20000; ++i)
    rows.push_back(
        {{"Name", "P" + std::to_string(i % 400)}, {"Template", "FX_Explosion"}, {"MaxCount", 1}});
  // Used only once, so it must not be counted among the 400 repeated names.
  rows.push_back({{"Name", "Single"}, {"Template", "FX_Explosion"}, {"MaxCount", 1}});
  WriteAsset("data/pool.json", {{"PoolList", rows}});
  engine::Resources fresh(assetsDir());
  std::vector<std::string> names;
  for (auto& e : game::PoolManager::Check(fresh))
    if (e.find("Name") != std::string::npos || e.find("pool names") != std::string::npos)
      names.push_back(e);
  // 400 names repeat; 30 get a message of their own and one closing message covers the other 370,
  // which makes 31.
  ASSERT_EQ(names.size(), 31u);
  // 20000 rows over 400 names give each name 50 rows. P0 is in rows 0 and 400, which are named,
  // and in 48 more.
  EXPECT_NE(names[0].find("PoolList row 400: Name: the pool name \"P0\" is also row 0 (and 48 "
                          "more rows)"),
            std::string::npos)
      << names[0];
  EXPECT_NE(names.back().find("370 more pool names are used more than once"), std::string::npos)
      << names.back();
}

TEST(ShippedPools, AreSound) {
  // Reads the assets of the source tree itself, not a copy.
  engine::Resources real((std::filesystem::path(NS_SOURCE_DIR) / "assets").string());
  EXPECT_TRUE(game::PoolManager::Check(real).empty());
}

}  // namespace
}  // namespace gametest
