#include "game/shell/PoolManager.h"

#include "ShellFixture.h"

namespace gametest {
namespace {

class PoolManagerTest : public ShellFixture {
 protected:
  PoolManagerTest() {
    WriteAsset("data/pool.json",
               {{"PoolList",
                 {{{"Name", "Boom"}, {"Template", "FX_Explosion"}, {"MaxCount", 3}},
                  {{"Name", "Fire"}, {"Template", "FX_Fire"}, {"MaxCount", 2}}}}});
    Start();
  }
  ~PoolManagerTest() override { game::PoolManager::Shutdown(); }
  game::PoolManager& pools() { return game::PoolManager::Instance(*world); }
};

TEST_F(PoolManagerTest, AFullPoolDestroysItsOldestInstance) {
  engine::Ref<engine::SceneObject> a = pools().GetObject("Boom");
  engine::Ref<engine::SceneObject> b = pools().GetObject("Boom");
  engine::Ref<engine::SceneObject> c = pools().GetObject("Boom");
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a.get(), b.get());
  engine::Ref<engine::SceneObject> d = pools().GetObject("Boom");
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
  EXPECT_EQ(pools().GetObject("Boom"), a);

  engine::SceneObject& stranger = world->CreateObject("Stranger");
  pools().HideObjet(stranger);  // in no pool: left alone
  EXPECT_TRUE(stranger.activeSelf());
}

TEST_F(PoolManagerTest, InitAllPoolStartsAfreshWhileOldInstancesStillExist) {
  engine::SceneObject* old = pools().GetObject("Fire");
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
  pools().HideAllObject("Smoke");
}

TEST_F(PoolManagerTest, DefinitionFaultsNameTheRowAndField) {
  WriteAsset("data/pool.json",
             {{"PoolList",
               {{{"Name", "Boom"}, {"Template", "FX_Explosion"}, {"MaxCount", 3}},
                {{"Name", "Boom"}, {"Template", "FX_Fire"}, {"MaxCount", 0}},
                {{"Name", "Gone"}, {"Template", "NoSuchEffect"}, {"MaxCount", 1}}}}});
  engine::Resources fresh(assetsDir());
  std::vector<std::string> errors = game::PoolManager::Check(fresh);
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find("data/pool.json: PoolList row 1: MaxCount"), std::string::npos) << all;
  EXPECT_NE(all.find("data/pool.json: PoolList row 1: Name"), std::string::npos) << all;
  EXPECT_NE(all.find("PoolList row 2: Template: there is no template \"NoSuchEffect\""),
            std::string::npos)
      << all;
}

TEST(ShippedPools, AreSound) {
  engine::Resources real((std::filesystem::path(NS_SOURCE_DIR) / "assets").string());
  EXPECT_TRUE(game::PoolManager::Check(real).empty());
}

}  // namespace
}  // namespace gametest
