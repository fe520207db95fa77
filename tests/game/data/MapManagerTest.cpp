/*
 * Checks how MapManager turns the map sheet and the stored preferences into episodes, maps and
 * locks, and how wins, stars and best times change them. Each test builds a manager over the
 * fixture's sheets and store, acts on it, then looks at the objects or at the raw preference
 * entries. To prove that something was saved, a test destroys the manager, calls Restart and
 * builds a new one. That order matters because Restart destroys the preferences and sheets the old
 * manager was built on.
 */
#include "game/data/MapManager.h"

#include "ProgressFixture.h"

namespace gametest {
namespace {

class MapManagerTest : public ProgressFixture {
 protected:
  std::unique_ptr<game::MapManager> Make() {
    return std::make_unique<game::MapManager>(*get, store());
  }
};

// With nothing stored, 24 maps fall into 4 episodes of 6. The entries are lock flags, so the
// stored text "false" means open.
TEST_F(MapManagerTest, AFreshInstallOpensEpisodeZeroAndItsFirstMap) {
  auto mm = Make();
  ASSERT_EQ(mm->Episodes.size(), 4u);
  ASSERT_EQ(mm->mapList.size(), 24u);
  EXPECT_EQ(mm->currentMap, mm->mapList[0].get());
  EXPECT_EQ(prefs->GetString("EPISODE_LOCKED0"), "false");
  EXPECT_EQ(prefs->GetString("STR_MAPLOCKED0"), "false");
  EXPECT_FALSE(mm->Episodes[0]->EpisodeLocked());
  for (int e = 1; e < 4; ++e) EXPECT_TRUE(mm->Episodes[e]->EpisodeLocked());
  for (int m = 1; m < 24; ++m) EXPECT_TRUE(mm->mapList[m]->Locked()) << m;
  EXPECT_EQ(mm->Episodes[2]->maps.size(), 6u);
  EXPECT_TRUE(mm->Episodes[2]->ExamMap()->isexam);
  EXPECT_EQ(mm->Episodes[2]->exam_des.size(), 3u);
}

TEST_F(MapManagerTest, ProgressionAfterAWin) {
  // Episodes hold five races and the exam: positions 0..3 lead to the next race, position 4
  // (n - 2) to the next episode, the exam (n - 1) opens its own episode.
  struct Case {
    int won;              // map id raced and won
    int selected;         // map selected afterwards
    int unlockedMap;      // map opened by the win, -1 for none
    int unlockedEpisode;  // episode opened by the win, -1 for none
  } cases[] = {
      {0, 1, 1, -1},    {3, 4, 4, -1}, {4, 6, 6, 1},    {16, 18, 18, 3},
      {22, 22, -1, -1}, {5, 5, -1, 0}, {11, 11, -1, 1},
  };
  // Map 16 is position 4 of episode 2 (16 = 2 * 6 + 4), so winning it opens episode 3 and selects
  // its first map, 18. Map 22 holds the same position in the last episode, so nothing follows and
  // the selection stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.won);
    Restart();
    // Restart keeps what is on disk, so the locks opened by the previous case must be wiped for
    // each case to begin as a fresh install.
    prefs->DeleteAll();
    auto mm = Make();
    mm->currentMap = mm->mapList[c.won].get();
    std::vector<bool> mapsBefore, episodesBefore;
    for (auto& m : mm->mapList) mapsBefore.push_back(m->Locked());
    for (auto& e : mm->Episodes) episodesBefore.push_back(e->EpisodeLocked());
    // Locking the episode first makes the unlock visible: episode 0 is already open on a fresh
    // install, so the case for map 5 would otherwise prove nothing. The snapshot is corrected to
    // match.
    if (c.unlockedEpisode >= 0) mm->Episodes[c.unlockedEpisode]->SetEpisodeLocked(true);
    if (c.unlockedEpisode >= 0) episodesBefore[c.unlockedEpisode] = true;

    mm->UnLockedNextEpisodeOrNextMap();

    EXPECT_EQ(mm->currentMap->Id(), c.selected);
    // All maps and episodes are compared with the snapshot, so a win that opens one too many fails
    // as well.
    for (int m = 0; m < 24; ++m) {
      bool expectLocked = m == c.unlockedMap ? false : static_cast<bool>(mapsBefore[m]);
      EXPECT_EQ(mm->mapList[m]->Locked(), expectLocked) << "map " << m;
    }
    for (int e = 0; e < 4; ++e) {
      bool expectLocked = e == c.unlockedEpisode ? false : static_cast<bool>(episodesBefore[e]);
      EXPECT_EQ(mm->Episodes[e]->EpisodeLocked(), expectLocked) << "episode " << e;
    }
  }
}

TEST_F(MapManagerTest, TheMarkerFollowsTheSelectedMap) {
  auto mm = Make();
  mm->currentMap = mm->mapList[2].get();
  mm->UnLockedNextEpisodeOrNextMap();
  EXPECT_EQ(mm->Episodes[0]->currentMapIndexIn, 3);
  EXPECT_EQ(mm->GetCurrentMapInEpisode(), 0);
  EXPECT_EQ(mm->GetCurrentMapInEpisodeIndex(), 3);
  // Opening an episode this way unlocks all six of its maps, exam included, and selects the first,
  // 2 * 6 = 12.
  mm->UnLockedEpisode(2);
  EXPECT_EQ(mm->currentMap, mm->mapList[12].get());
  EXPECT_EQ(mm->GetCurrentMapInEpisode(), 2);
  EXPECT_EQ(mm->GetCurrentMapInEpisodeIndex(), 0);
  for (game::Map* m : mm->Episodes[2]->maps) EXPECT_FALSE(m->Locked());
  mm->currentMap = nullptr;
  EXPECT_EQ(mm->GetCurrentMapInEpisode(), 0);
  mm->UnLockedNextEpisodeOrNextMap();  // nothing selected: nothing happens
}

TEST_F(MapManagerTest, StarsKeepTheHighestCount) {
  auto mm = Make();
  game::Map& m = *mm->mapList[1];
  m.SetStarNum(3);
  m.SetStarNum(2);
  EXPECT_EQ(m.StarNum(), 3);
  EXPECT_TRUE(m.played);
  game::Map& n = *mm->mapList[2];
  n.SetStarNum(2);
  n.SetStarNum(3);
  EXPECT_EQ(prefs->GetInt("STR_STAR2"), 3);
  n.SetStarNum(0);
  EXPECT_EQ(n.StarNum(), 3);
  // Maps 1 and 2 both hold three stars by now.
  EXPECT_EQ(mm->OneMapThreeStar(), 2);
}

TEST_F(MapManagerTest, ZeroMeansNoBestTime) {
  auto mm = Make();
  game::Map& m = *mm->mapList[3];
  EXPECT_FALSE(m.played);
  m.SetBestTime(95.5f);
  EXPECT_FLOAT_EQ(prefs->GetFloat("STR_BESTTIME3"), 95.5f);
  m.SetBestTime(99.f);
  EXPECT_FLOAT_EQ(m.BestTime(), 95.5f);
  m.SetBestTime(90.f);
  EXPECT_FLOAT_EQ(m.BestTime(), 90.f);

  game::Map& slow = *mm->mapList[4];
  // Setting the fields directly bypasses the store, so no time for map 4 is ever saved.
  slow.played = false;
  slow.bestTime = 50.f;
  slow.SetBestTime(60.f);  // slower: ignored, but the map counts as played
  EXPECT_TRUE(slow.played);
  EXPECT_FALSE(prefs->HasKey("STR_BESTTIME4"));
  mm.reset();
  Restart();
  mm = Make();
  EXPECT_TRUE(mm->mapList[3]->played);
  // The played state is rebuilt from the stored time, so map 4 loses it on restart while map 3
  // keeps it.
  EXPECT_FALSE(mm->mapList[4]->played);
}

TEST_F(MapManagerTest, PassMaxLevelCountsOpenRacesButNotExams) {
  auto mm = Make();
  EXPECT_EQ(mm->PassMaxLevel(), 1);
  mm->UnLockedEpisode(1);
  EXPECT_EQ(mm->PassMaxLevel(), 6);  // map 0 and five races of episode 1, not its exam
}

// The selection itself is not restored: map 3 was unlocked last and selected, yet 7 is the highest
// open id. Each episode's marker is likewise its highest open position, 7 - 6 = 1 for episode 1.
TEST_F(MapManagerTest, AfterARestartTheHighestOpenMapIsSelected) {
  auto mm = Make();
  mm->mapList[7]->SetLocked(false);
  mm->mapList[3]->SetLocked(false);
  mm->currentMap = mm->mapList[3].get();
  mm.reset();
  Restart();
  mm = Make();
  EXPECT_EQ(mm->currentMap->Id(), 7);
  EXPECT_EQ(mm->Episodes[0]->currentMapIndexIn, 3);
  EXPECT_EQ(mm->Episodes[1]->currentMapIndexIn, 1);
}

TEST_F(MapManagerTest, MapsCarryTheirRivalsInGridOrder) {
  auto mm = Make();
  game::MapData d = get->GetMapdata(8);
  const game::Map& m = *mm->mapList[8];
  // Equal sizes are required before the loop indexes both lists.
  ASSERT_EQ(m.aiCars.size(), d.aiids.size());
  for (std::size_t i = 0; i < d.aiids.size(); ++i)
    EXPECT_EQ(m.aiCars[i].carname, get->GetAiCarData(d.aiids[i]).carname);
  EXPECT_EQ(static_cast<int>(m.gameMode), d.mode);
}

}  // namespace
}  // namespace gametest
