// The racers' ranking state: laps both ways round, race timing, the rank rule and its ties.
#include <gtest/gtest.h>

#include "tests/game/race/RaceFixture.h"

namespace {

using game::VPC_AICarController;
using racetest::RaceFixture;

class Ranking : public RaceFixture {};

TEST_F(Ranking, LapsCountOnEachPassOverTheStartButAForwardRacersFirst) {
  struct Row {
    bool forward;
    int startLap;
    float rounds;  // driven from the grid, in rounds of the ring (ending between waypoints)
    int lap;       // counted
  };
  const int n = kWaypoints;
  for (const Row& row : {Row{true, 0, 0.f, 0},  // just over the start line: the first pass
                         Row{true, 0, 0.5f, 0}, Row{true, 0, 1.f, 1}, Row{true, 0, 2.5f, 2},
                         Row{false, -1, 0.f, 0},  // backward: every pass counts
                         Row{false, -1, 1.f, 1}, Row{false, -1, 2.5f, 2}, Row{false, 0, 0.f, 1}}) {
    SCOPED_TRACE(testing::Message() << (row.forward ? "forward " : "backward ") << row.rounds);
    LevelOf(row.forward, row.startLap);
    VPC_AICarController& r = Racer("R");
    r.lapCount = 99;
    float dir = row.forward ? 1.f : -1.f;
    float end = dir * (row.rounds * float(n) + 0.5f);
    Drive(r, -0.5f * dir, end);
    EXPECT_EQ(r.lap, row.lap);
    // Every waypoint passed counts once, and the one headed for is the next along the way.
    int passed = int(std::floor(std::fabs(end))) + 1;
    EXPECT_EQ(r.pointNum, passed);
    EXPECT_EQ(r.nextRankWaypoint, row.forward ? passed % n : ((-passed) % n + n) % n);
    world->DestroyImmediate(r.sceneObject());
    world->DestroyImmediate(level->sceneObject());
  }
}

TEST_F(Ranking, TimingStopsWhenTheLapsOfTheRaceAreDoneEitherWayRound) {
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward" : "backward");
    LevelOf(forward, forward ? 0 : -1);
    VPC_AICarController& r = Racer("R");
    r.lapCount = 2;
    r.starttime = true;
    float dir = forward ? 1.f : -1.f;
    Drive(r, -0.5f * dir, dir * (float(kWaypoints) + 0.5f));  // over the line, one lap done
    EXPECT_EQ(r.lap, 1);
    EXPECT_TRUE(r.starttime);
    Drive(r, dir * (float(kWaypoints) + 0.5f), dir * (2.f * float(kWaypoints) + 0.5f));
    EXPECT_EQ(r.lap, 2);
    EXPECT_FALSE(r.starttime) << "the racer has finished its two laps";
    world->DestroyImmediate(r.sceneObject());
    world->DestroyImmediate(level->sceneObject());
  }
}

TEST_F(Ranking, TheRankRuleOrdersByLapsThenWaypointsThenDistance) {
  struct State {
    int lap, pointNum, current;
    float distance;
  };
  struct Row {
    State x, r;
    bool forward, xEarlier, ahead;
  };
  for (const Row& row : {
           Row{{2, 0, 0, 9.f}, {1, 30, 5, 0.f}, true, false, true},   // more laps
           Row{{1, 12, 3, 9.f}, {1, 11, 2, 0.f}, true, false, true},  // more waypoints
           Row{{1, 11, 2, 9.f}, {1, 12, 3, 0.f}, true, true, false},
           Row{{1, 11, 2, 3.f}, {1, 11, 2, 5.f}, true, false, true},     // nearer the next one
           Row{{1, 11, 2, -3.f}, {1, 11, 2, -5.f}, false, false, true},  // backward: nearer 0
           Row{{1, 11, 2, 4.f}, {1, 11, 2, 4.f}, true, true, true},      // a tie: list order
           Row{{1, 11, 2, 4.f}, {1, 11, 2, 4.f}, true, false, false},
           Row{{1, 11, 2, -4.f}, {1, 11, 2, -4.f}, false, false, false},
       }) {
    VPC_AICarController x, r;
    x.lapCount = r.lapCount = 3;  // nobody has finished
    x.lap = row.x.lap, x.pointNum = row.x.pointNum, x.currentRankWaypoint = row.x.current,
    x.distance = row.x.distance;
    r.lap = row.r.lap, r.pointNum = row.r.pointNum, r.currentRankWaypoint = row.r.current,
    r.distance = row.r.distance;
    EXPECT_EQ(VPC_AICarController::Ahead(x, r, row.forward, row.xEarlier), row.ahead)
        << row.x.lap << "/" << row.x.pointNum << "/" << row.x.distance;
  }
}

// Past the line the order is the finish: laps driven on afterwards count for nothing.
TEST_F(Ranking, FinishedRacersRankByTheirTimesAheadOfThoseStillRacing) {
  struct Row {
    int xLap, rLap;
    float xTime, rTime;
    bool xEarlier, ahead;
  };
  for (const Row& row : {
           Row{2, 3, 358.4f, 360.8f, false, true},  // finished first, though the other drove on
           Row{3, 2, 360.8f, 358.4f, true, false},
           Row{2, 1, 300.f, 200.f, false, true},  // finished beats still racing
           Row{1, 2, 200.f, 300.f, true, false},
           Row{2, 2, 300.f, 300.f, true, true},  // the same time: list order
       }) {
    VPC_AICarController x, r;
    x.lapCount = r.lapCount = 2;
    x.lap = row.xLap, r.lap = row.rLap;
    x.alltime = row.xTime, r.alltime = row.rTime;
    x.pointNum = 10 * row.xLap, r.pointNum = 10 * row.rLap;
    EXPECT_EQ(VPC_AICarController::Ahead(x, r, true, row.xEarlier), row.ahead)
        << row.xLap << " laps in " << row.xTime << " against " << row.rLap << " in " << row.rTime;
  }
}

TEST_F(Ranking, RacersInTheSameSpotStillGetDistinctRanksInListOrder) {
  for (bool forward : {true, false}) {
    LevelOf(forward, 0);
    std::vector<engine::Ref<VPC_AICarController>> cars;
    for (const char* name : {"A", "B", "C", "D"}) cars.emplace_back(&Racer(name));
    for (auto& c : cars) forward ? c->CalculateForwardDis() : c->CalculateBackDis();
    for (auto& c : cars) forward ? c->CalculateRankForward(cars) : c->CalculateRankBack(cars);
    for (std::size_t i = 0; i < cars.size(); ++i) EXPECT_EQ(cars[i]->rank, int(i) + 1);
    // One drives on: it leads, the others keep their order behind it.
    Drive(*cars[3], forward ? -0.5f : 0.5f, forward ? 2.5f : -2.5f);
    for (auto& c : cars) forward ? c->CalculateRankForward(cars) : c->CalculateRankBack(cars);
    EXPECT_EQ(cars[3]->rank, 1);
    EXPECT_EQ(cars[0]->rank, 2);
    EXPECT_EQ(cars[2]->rank, 4);
    for (auto& c : cars) world->DestroyImmediate(c->sceneObject());
    world->DestroyImmediate(level->sceneObject());
  }
}

TEST_F(Ranking, RestPosPutsTheCarBackOnItsWaypointFacingTheWayOfTheLayout) {
  for (bool forward : {true, false}) {
    LevelOf(forward, 0);
    VPC_AICarController& r = Racer("R");
    r.currentRankWaypoint = 4;
    r.transform().SetPositionAndRotation({300.f, 5.f, 300.f}, glm::quat(1, 0, 0, 0));
    r.RestPos();
    glm::vec3 p = r.transform().position();
    EXPECT_NEAR(p.x, Ring(4.f).x, 1e-3f);
    EXPECT_NEAR(p.z, Ring(4.f).z, 1e-3f);
    glm::vec3 along = line->waypoints[4]->forward();
    EXPECT_NEAR(glm::dot(r.transform().forward(), along), forward ? 1.f : -1.f, 1e-3f);
    world->DestroyImmediate(r.sceneObject());
    world->DestroyImmediate(level->sceneObject());
  }
}

}  // namespace
