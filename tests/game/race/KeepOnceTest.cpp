#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/race/LoadLevelUnDestroy.h"
#include "game/race/LoadLevelUnDestroyLc.h"

namespace {

// The first object of each keep-once kind stays across scene loads; a later copy of the same
// kind goes, and another kind keeps a first object of its own.
TEST(KeepOnce, EachKindKeepsItsFirstObjectAndDropsLaterCopies) {
  engine::World w;
  engine::SceneObject& first = w.CreateObject("First");
  first.AddComponent<game::LoadLevelUnDestroy>();
  engine::SceneObject& other = w.CreateObject("Other");
  other.AddComponent<game::LoadLevelUnDestroyLc>();
  w.CreateObject("Second").AddComponent<game::LoadLevelUnDestroy>();
  w.Step(1.0 / 60.0);
  EXPECT_EQ(game::LoadLevelUnDestroy::Instance.get(), &first);
  EXPECT_EQ(game::LoadLevelUnDestroyLc::Instance.get(), &other);
  EXPECT_EQ(w.Find("Second"), nullptr);
  EXPECT_NE(w.Find("First"), nullptr);
  EXPECT_NE(w.Find("Other"), nullptr);
}

}  // namespace
