// The race controller's rules: lap records and banners, the finish and its settlement, each
// mode's stars, the elimination clock, nitro and the wrong-way reset.
#include <gtest/gtest.h>

#include "game/race/modes/GC_Classics.h"
#include "game/race/modes/GC_Exam.h"
#include "game/race/modes/GC_LimitTime.h"
#include "game/race/modes/GC_WeedOut.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/gameservices/NullGameServices.h"
#include "tests/game/race/RaceFixture.h"

namespace {

using game::GameControll;
using game::VPC_AICarController;
using racetest::RaceFixture;

// A mode that remembers the banners it put up.
template <typename Mode>
class Recorded : public Mode {
 public:
  using Mode::Mode;
  // The mode's own version is not called, so a request leaves nothing but an entry in the list, in
  // the order it was made.
  void PlaceBanner(GameControll::Banner b) override { banners.push_back(b); }
  std::vector<GameControll::Banner> banners;
};

// Builds a race by hand in the state the controller's rules expect, so a test can call one rule
// directly without running a whole race.
class Controller : public RaceFixture {
 protected:
  // A race of `Mode` on map `id` with `rivals` AI racers and the player last.
  template <typename Mode>
  Recorded<Mode>& Race(int id, int rivals = 3, bool forward = true, int startLap = 0) {
    game::Map& map = MapOf(id);
    // The level has to exist before the racers: Racer reads its direction and start lap from it,
    // and would otherwise fall back to driving forward from lap 0.
    game::Level& lvl = LevelOf(forward, startLap);
    auto r = std::make_shared<Recorded<Mode>>(*world, map, lvl);
    for (int i = 0; i < rivals; ++i) r->cars.emplace_back(&Racer("AI" + std::to_string(i)));
    VPC_AICarController& player = Racer("You", true);
    r->cars.emplace_back(&player);
    r->activeCars = r->cars;
    // Racer gives each car two laps; the map's own count replaces that here.
    for (auto& c : r->cars) c->lapCount = map.lap;
    r->playerAICarControll = &player;
    r->playerCarControll = player.carController;
    // The player was added last, so the remembered place is the last one: 4 with three rivals.
    r->rankTemp = int(r->cars.size());
    // The remembered lap matches the start lap, so a later change in the player's lap shows up as
    // a lap completed.
    r->lapTemp = startLap;
    Recorded<Mode>& ref = *r;
    // The fixture keeps the controller alive. A second call in the same test replaces it, so
    // references from an earlier call must not be used afterwards, while the HUD and results keep
    // what they recorded.
    race = r;
    return ref;
  }
  VPC_AICarController& Player() { return *race->playerAICarControll; }
  // The player's racer completes a lap (and sits at the banner point on its next pass).
  void Lap(int to) {
    Player().lap = to;
    race->UpdateRankAndLapView();
  }
};

TEST_F(Controller, EachCompletedLapIsRecordedAndTheLastEndsTheRace) {
  auto& r = Race<game::GC_Classics>(4);  // three laps
  r.time = 31.5f;
  r.collisionNum = 2;
  r.useNosNum = 1;
  Lap(1);
  ASSERT_EQ(r.lapdates.size(), 1u);
  EXPECT_EQ(r.lapdates[0].lap, 1);
  EXPECT_FLOAT_EQ(r.lapdates[0].time, 31.5f);
  EXPECT_EQ(r.lapdates[0].crashNum, 2);
  EXPECT_EQ(r.lapdates[0].useNosNum, 1);
  EXPECT_EQ(r.collisionNum, 0) << "the counters start again for the next lap";
  EXPECT_FLOAT_EQ(r.time, 0.f);
  Lap(2);
  EXPECT_FALSE(r.over);
  Lap(3);
  EXPECT_TRUE(r.over);
  EXPECT_EQ(r.lapdates.size(), 3u);
}

TEST_F(Controller, AFirstCountedLapOfZeroMakesNoRecordAndNoBanner) {
  // Driving backward starts at lap -1, so the first pass of the line brings the count to 0 and
  // completes nothing.
  auto& r = Race<game::GC_Classics>(0, 3, false, -1);
  // Standing at the banner point rules out the place as the reason for a missing banner.
  Player().nextRankWaypoint = level->showEndPos;
  Lap(0);
  EXPECT_TRUE(r.lapdates.empty());
  EXPECT_EQ(r.lapTemp, 0);
  EXPECT_TRUE(r.banners.empty());
}

TEST_F(Controller, BannersGoUpOnceEachInLapOrderAtTheBannerPoint) {
  using B = GameControll::Banner;
  struct Row {
    int map;
    std::vector<int> laps;  // laps completed at each visit of the banner point
    std::vector<B> banners;
  };
  // With k laps done, the banner announces the lap after next to come, or the finish on the last
  // lap: on three laps, 0 gives Lap2, 1 gives Lap3 and 2 gives Finish. The repeated numbers check
  // that a second visit on the same lap adds no banner.
  for (const Row& row : {Row{4, {0, 0, 1, 2, 2}, {B::Lap2, B::Lap3, B::Finish}},  // three laps
                         Row{0, {0, 1, 1}, {B::Lap2, B::Finish}},                 // two
                         Row{2, {0, 0}, {B::Finish}}}) {                          // one
    SCOPED_TRACE(row.map);
    auto& r = Race<game::GC_Classics>(row.map);
    for (int k : row.laps) {
      Player().lap = k;
      // Keeping the remembered lap equal to the player's stops the update from treating the jump
      // as a completed lap, which would add records or end the race.
      r.lapTemp = k;
      Player().nextRankWaypoint = 0;  // elsewhere on the lap: nothing
      r.UpdateRankAndLapView();
      Player().nextRankWaypoint = level->showEndPos;
      r.UpdateRankAndLapView();
    }
    EXPECT_EQ(r.banners, row.banners);
    EXPECT_EQ(r.fireactive, row.map == 2) << "the start fire comes back in a one-lap race";
  }
}

TEST_F(Controller, TheFinishSettlesOnceAndTimesThoseBehindThePlayerByTheirPlace) {
  auto& r = Race<game::GC_Classics>(0, 4);
  // Ranks: AI1 first, the player second, then AI0, AI3, AI2.
  const int ranks[] = {3, 1, 5, 4, 2};
  // The player's entry stays 0 because that time is taken from the controller's clock, set below
  // to 1 min 5 s and 0.5 s, which makes 65.5 s.
  const float times[] = {70.f, 60.f, 90.f, 80.f, 0.f};
  for (std::size_t i = 0; i < r.cars.size(); ++i) {
    r.cars[i]->rank = ranks[i];
    r.cars[i]->alltime = times[i];
  }
  r.minute = 1;
  r.second = 5;
  r.millisecond = 0.5f;
  r.start = true;
  r.GameOver();
  r.GameOver();
  ASSERT_EQ(results.shown.size(), 1u) << "GameOver acts once";
  // The ranking pass inside GameOver sees the racers where they are; the ranks set above
  // stand since nobody moves.
  const game::OverArgs& oa = results.shown[0];
  ASSERT_EQ(oa.carsArgs.size(), 5u);
  EXPECT_FLOAT_EQ(r.alltime, 65.5f);
  for (std::size_t k = 0; k < oa.carsArgs.size(); ++k) EXPECT_EQ(oa.carsArgs[k].rank, int(k) + 1);
  EXPECT_TRUE(oa.carsArgs[Player().rank - 1].isPlayer);
  // Places count from 1 and the list from 0, so second place gives p = 1.
  int p = Player().rank - 1;
  for (std::size_t k = 0; k < oa.carsArgs.size(); ++k) {
    const auto& c = oa.carsArgs[k];
    float own = c.isPlayer ? 65.5f : [&] {
      for (auto& car : r.cars)
        if (car->racername == c.racername) return car->alltime;
      // A name that matches no racer yields -1, which makes the time check fail instead of passing
      // by chance.
      return -1.f;
    }();
    // The addition grows with the index in the list: third place, index 2, gets 1.2 s, so AI0's 70
    // s becomes 71.2 s. The winner ahead of the player keeps 60 s unchanged.
    float added = int(k) > p ? float(k) * 0.6f : 0.f;
    EXPECT_NEAR(c.timer, own + added, 1e-4f) << c.racername;
  }
  EXPECT_FALSE(r.start);
  EXPECT_TRUE(r.over);
}

TEST_F(Controller, FirstPassAndRecordAwardsFollowTheBestTimeBefore) {
  struct Row {
    bool hasBest;
    int star;
    float vsBest;  // this race's time minus the best time before
    int firstPass, record;
  };
  // A first pass pays when there is no earlier best and at least one star. A record pays when
  // there is an earlier best and the difference is negative, even with no star, as the last row
  // shows; an equal time pays nothing.
  for (const Row& row :
       {Row{false, 3, 0.f, 1500, 0}, Row{false, 0, 0.f, 0, 0}, Row{true, 3, -2.f, 0, 500},
        Row{true, 1, 0.f, 0, 0}, Row{true, 0, -1.f, 0, 500}}) {
    game::OverArgs oa({}, {}, row.star, 0, false, 0, 1, 1);
    oa.SetInfo(row.hasBest, row.hasBest ? 60.f : 0.f, row.vsBest, 1500, 500);
    EXPECT_EQ(oa.fristPassAward, row.firstPass) << row.hasBest << " " << row.star;
    EXPECT_EQ(oa.record, row.record) << row.hasBest << " " << row.vsBest;
    EXPECT_EQ(oa.winorlose, row.star != 0);
  }
}

TEST_F(Controller, EachModeGradesThePlayersFinish) {
  struct Row {
    const char* mode;
    int rank;
    float alltime;
    int lap;  // the player's completed laps
    int star;
  };
  // Under a time limit the place does not count: fifth place at 90 s earns three stars, while
  // first place at 120.1 s earns none.
  const std::vector<Row> rows = {
      {"classics", 1, 50.f, 2, 3},
      {"classics", 2, 50.f, 2, 2},
      {"classics", 3, 50.f, 2, 1},
      {"classics", 4, 50.f, 2, 0},
      {"exam", 1, 50.f, 3, 3},
      {"exam", 2, 50.f, 3, 0},
      // The time limit of 90 s: 15 s and 30 s of grace for fewer stars.
      {"limit", 5, 90.f, 1, 3},
      {"limit", 5, 105.f, 1, 2},
      {"limit", 1, 120.f, 1, 1},
      {"limit", 1, 120.1f, 1, 0},
      // Elimination (map 3, one lap): stars only with every lap done.
      {"weedout", 1, 50.f, 1, 3},
      {"weedout", 3, 50.f, 1, 2},
      {"weedout", 4, 50.f, 1, 1},
      {"weedout", 5, 50.f, 1, 0},
      {"weedout", 1, 50.f, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.mode << " rank " << row.rank << " " << row.alltime);
    std::string mode = row.mode;
    GameControll* r = mode == "classics" ? static_cast<GameControll*>(&Race<game::GC_Classics>(0))
                      : mode == "exam"   ? &Race<game::GC_Exam>(5)
                      : mode == "limit"  ? static_cast<GameControll*>(&Race<game::GC_LimitTime>(2))
                                         : &Race<game::GC_WeedOut>(3);
    // A fixed limit replaces the map's own, so the rows' times do not depend on the sheet.
    if (auto* limit = dynamic_cast<game::GC_LimitTime*>(r)) limit->passTime = 90.f;
    r->alltime = row.alltime;
    Player().lap = row.lap;
    r->CalculateStar(row.rank);
    EXPECT_EQ(r->star, row.star);
    // A won race is stored on the map, except an exam.
    EXPECT_EQ(r->map().StarNum(), mode == "exam" ? 0 : row.star);
    // Having no stars does not by itself lose the time: fourth place in a classic race still
    // stores it, whereas elimination with laps undone does not.
    EXPECT_EQ(r->map().BestTime() > 0.f,
              mode != "exam" && (mode != "weedout" || row.lap >= r->map().lap))
        << "the time is kept when the mode passes the map";
    // Stars and best times live in the shared preferences, so without this the next row's map
    // would start with this row's result.
    prefs->DeleteAll();
  }
}

TEST_F(Controller, EliminationTakesTheLastOutEveryFifteenSeconds) {
  auto& r = Race<game::GC_WeedOut>(3, 3);
  const int ranks[] = {4, 2, 3, 1};  // AI0 last, the player leading
  for (std::size_t i = 0; i < 4; ++i) r.cars[i]->rank = ranks[i];
  // Dropping what was shown during setup makes index 0 below the first value of the running
  // countdown.
  hud.elimination.clear();
  float t = 0.f;
  // The 20 s cap ends the loop if nobody is taken out, so the check below fails rather than the
  // test hanging.
  while (r.activeCars.size() == 4u && t < 20.f) {
    r.CalculateAndUpdateTime(0.02f);
    t += 0.02f;
  }
  ASSERT_EQ(r.activeCars.size(), 3u);
  EXPECT_NEAR(t, 15.f, 0.03f) << "the first one out 15 s after the start";
  EXPECT_EQ(hud.outs, std::vector<std::string>{"AI0  OUT"});
  EXPECT_EQ(hud.elimination.front(), 14);
  // The list falls by one a second from 14, so index 13 holds 1 and index 14 holds 0.
  EXPECT_EQ(hud.elimination[13], 1);
  EXPECT_EQ(hud.elimination[14], 0);
  EXPECT_EQ(hud.bigCountdown, (std::vector<int>{5, 4, 3, 2, 1}));
  EXPECT_FALSE(r.cars[0]->sceneObject().activeSelf());
  EXPECT_FALSE(r.over);
  // The player last when the next 15 s run out: the race ends at once, lost.
  Player().rank = 3;
  r.cars[1]->rank = 1;
  r.cars[2]->rank = 2;
  // 755 steps of 0.02 s make 15.1 s, a few steps more than one round to absorb rounding.
  for (int step = 0; step < 15 * 50 + 5 && !r.over; ++step) r.CalculateAndUpdateTime(0.02f);
  EXPECT_TRUE(r.over);
  ASSERT_EQ(results.shown.size(), 1u);
  EXPECT_EQ(results.shown[0].star, 0);
  EXPECT_FALSE(results.wins[0]);
  // The racer taken out first sits in fourth place, at index 3.
  EXPECT_EQ(results.shown[0].carsArgs[3].time, "OUT") << "the first one out, laps undone";
}

class Nitro : public Controller {
 protected:
  // Current and initial values are set alike, so a test can tell the boosted figures from the
  // car's own: 6 s of tank, speed 180, torque 3000 and 7000 rpm.
  GameControll& Ready(float tank) {
    auto& r = Race<game::GC_Classics>(0);
    auto* car = r.playerCarControll.get();
    car->initialFuel = 6.f;
    car->initialMaxSpeed = car->maxspeed = 180.f;
    car->initialEngineTorque = car->engineTorque = 3000.f;
    car->initialMaxEngingeRPM = car->maxEngineRPM = 7000.f;
    r.fullTime = tank;
    return r;
  }
  // Steps until the boost ends (or `limit` seconds); returns the seconds it ran.
  float RunBoost(GameControll& r, float limit = 20.f) {
    // The same 0.02 s is given to the controller and added to t, so the result is boost time in
    // steps; the limit stops a boost that does not end.
    float t = 0.f;
    while (r.useFull && t < limit) {
      r.PlayerUseFull(0.02f);
      t += 0.02f;
    }
    return t;
  }
};

TEST_F(Nitro, TheTankBoostNeedsOneSecondAndLastsWhatTheTankHolds) {
  struct Row {
    float tank;
    bool starts;
    float lasts;
  };
  // One second is enough to start, 0.9 is not. The tank drains at one second per second, so 4.0
  // lasts 4 s.
  for (const Row& row : {Row{0.9f, false, 0.f}, Row{1.0f, true, 1.0f}, Row{4.f, true, 4.f}}) {
    SCOPED_TRACE(row.tank);
    GameControll& r = Ready(row.tank);
    r.UseFullInGame();
    EXPECT_EQ(r.useFull, row.starts);
    if (!row.starts) continue;
    // The tank adds 20 to the top speed of 180 and doubles the torque of 3000.
    EXPECT_FLOAT_EQ(r.playerCarControll->maxspeed, 200.f);
    EXPECT_FLOAT_EQ(r.playerCarControll->engineTorque, 6000.f);
    EXPECT_NEAR(RunBoost(r), row.lasts, 0.03f);
    EXPECT_FLOAT_EQ(r.playerCarControll->maxspeed, 180.f) << "back to the car's own values";
    EXPECT_FLOAT_EQ(r.playerCarControll->maxEngineRPM, 7000.f);
    EXPECT_EQ(r.decliningrate, 0);
  }
}

TEST_F(Nitro, APickupExtendsTheBoostWhileDriftingDoesNot) {
  GameControll& r = Ready(2.f);
  r.UseFullInGame();
  r.playerCarControll->driftingNow = true;
  // Drifting is on throughout, yet 2.0 falls to 1.5, the plain drain of 0.5 s with nothing
  // refilled.
  for (int i = 0; i < 25; ++i) r.PlayerUseFull(0.02f);  // 0.5 s of drifting in the boost
  EXPECT_NEAR(r.fullTime, 1.5f, 1e-3f);
  r.AddFull(4);
  EXPECT_NEAR(r.fullTime, 5.5f, 1e-3f);
  // 5.5 + 8 would make 13.5; the car's initialFuel of 6 caps it.
  r.AddFull(8);
  EXPECT_FLOAT_EQ(r.fullTime, 6.f) << "a pickup fills the tank no further than it holds";
  EXPECT_NEAR(RunBoost(r), 6.f, 0.03f);
}

TEST_F(Nitro, TheHighlightsComeBackOnlyWhenDriftingRefillsTheTank) {
  GameControll& r = Ready(1.2f);
  r.UseFullInGame();
  EXPECT_FALSE(hud.highlights);
  RunBoost(r);
  // The pickup lifts the tank well above the one second a boost needs, so a low tank cannot be why
  // the highlights stay off.
  r.AddFull(4);
  r.PlayerUseFull(0.02f);
  EXPECT_FALSE(hud.highlights) << "a pickup alone does not bring them back";
  // Emptying the tank makes the drift below count from zero.
  r.fullTime = 0.f;
  r.playerCarControll->driftingNow = true;
  for (int i = 0; i < 24; ++i) r.PlayerUseFull(0.02f);  // 0.48 s: not yet 1 s of tank
  EXPECT_FALSE(hud.highlights);
  // Three more steps bring the drift to 0.54 s. Reaching one second of tank between 0.48 s and
  // 0.54 s means drifting fills about two seconds of tank per second.
  for (int i = 0; i < 3; ++i) r.PlayerUseFull(0.02f);
  EXPECT_TRUE(hud.highlights);
}

TEST_F(Nitro, ABottleGivesEightSecondsAndWithoutOneTheOfferOpens) {
  GameControll& r = Ready(3.f);
  // The wallet works on the fixture's preferences, so bottles added here are the ones the
  // controller finds and spends.
  game::PlayerManager wallet(game::PreferenceStore(*prefs), *data,
                             platform::NullAnalytics::Shared(),
                             platform::NullGameServices::Shared());
  while (wallet.Nos() > 0) wallet.GetNos(1);
  r.UseFullInGame(true);
  EXPECT_EQ(hud.bottleOffers, 1) << "no bottle: the offer opens";
  EXPECT_FALSE(r.useFull);
  wallet.AddNos(2);
  r.UseFullInGame(true);
  EXPECT_TRUE(r.usenostime);
  EXPECT_EQ(wallet.Nos(), 1);
  EXPECT_EQ(r.useNosNum, 1);
  // A bottle adds 40 to the top speed, twice what the tank adds.
  EXPECT_FLOAT_EQ(r.playerCarControll->maxspeed, 220.f);
  r.UseFullInGame();  // the tank cannot replace a running bottle
  // A rate of 2 marks the bottle as still running; the tank's call was ignored.
  EXPECT_EQ(r.decliningrate, 2);
  EXPECT_NEAR(RunBoost(r), 8.f, 0.03f);
  EXPECT_FLOAT_EQ(r.playerCarControll->maxspeed, 180.f);
  EXPECT_NEAR(r.fullTime, 3.f, 1e-4f) << "the tank is untouched by a bottle";
}

TEST_F(Nitro, RivalsInFirstSecondAndSixthPlaceRollEveryThirteenSeconds) {
  auto& r = Race<game::GC_Classics>(0, 6);
  // The six rivals take places 1 to 6 in order and the player comes seventh.
  for (std::size_t i = 0; i < r.cars.size(); ++i) r.cars[i]->rank = int(i) + 1;
  r.probability0 = r.probability1 = r.probability2 = 100.f;  // every roll wins
  // 651 steps make 13.02 s; the extra step covers a sum of 0.02 s steps that lands just below 13.
  for (int i = 0; i < 13 * 50 + 1; ++i) r.AiNos(0.02f);
  for (auto& c : r.cars)
    EXPECT_EQ(c->usefulling, !c->isPlayer && (c->rank == 1 || c->rank == 2 || c->rank == 6))
        << c->racername << " in place " << c->rank;
  EXPECT_FLOAT_EQ(game::GC_Exam(*world, MapOf(5), *level).probability0, 70.f)
      << "rivals use their nitro twice as often in an exam";
}

TEST_F(Controller, DrivingTheWrongWayWarnsAfterTwoSecondsAndResetsTwoLater) {
  auto& r = Race<game::GC_Classics>(0);
  VPC_AICarController& p = Player();
  // The drive ranks the racer at each small step, so its current waypoint moves on with it.
  // Placing it at 2.5 at once would leave the ranking at the start.
  Drive(p, -0.5f, 2.5f);  // on the track, waypoints 0..2 passed
  Place(p, 2.5f, false);  // turned round
  float t = 0.f;
  while (!r.nixing && t < 5.f) {
    r.CheckDir(0.02f);
    t += 0.02f;
  }
  EXPECT_NEAR(t, 2.f, 0.05f) << "the warning after 2 s the wrong way";
  EXPECT_EQ(hud.wrongWay, std::vector<bool>{true});
  t = 0.f;
  // The flag stays set from the warning until the reset, so this loop times the second wait alone.
  while (r.nixing && t < 5.f) {
    r.CheckDir(0.02f);
    t += 0.02f;
  }
  EXPECT_NEAR(t, 2.f, 0.05f) << "put back on the track 2 s later";
  EXPECT_EQ(hud.wrongWay, (std::vector<bool>{true, false}));
  // The reset must also turn the car: a dot product of 1 means it faces the same way as its
  // current waypoint.
  glm::vec3 along = line->waypoints[std::size_t(p.currentRankWaypoint)]->forward();
  EXPECT_NEAR(glm::dot(p.transform().forward(), along), 1.f, 1e-3f);
  // Driving the right way clears the timers at once.
  for (int i = 0; i < 50; ++i) r.CheckDir(0.02f);
  EXPECT_FLOAT_EQ(r.checkDirTime, 0.f);
}

TEST_F(Controller, TheWrongWayClockKeepsGameTimeThoughItIsCheckedOnlyEverySecondFrame) {
  auto& r = Race<game::GC_Classics>(0);
  VPC_AICarController& p = Player();
  Drive(p, -0.5f, 2.5f);
  Place(p, 2.5f, false);
  int frames = 0;
  while (!r.nixing && frames < 600) {
    world->Step(1.0 / 60.0);
    // CheckDir without an argument has to count the time since its last call. Adding one frame's
    // time per call would reach 2 s only after 240 frames, which is 4 s of play, instead of 120.
    if (++frames % 2 == 0) r.CheckDir();
  }
  EXPECT_NEAR(float(frames) / 60.f, 2.f, 0.05f) << "the warning after 2 s, not 4";
}

}  // namespace
