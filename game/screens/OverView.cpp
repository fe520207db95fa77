/*
 * Turns a finished race into two pages on one panel, first a banner that says won or lost, then a
 * settlement. ShowSuccess copies the result into overargs_, which the later steps read; ShowNext
 * reveals the Next button, whose handler runs the end-of-race calls and opens the settlement
 * through ShowSomeThing. On a win that page credits the coins, draws a free reward and may place
 * one offer on top. Update animates the stars while starClock_ is not negative. Continue and Run
 * Again share leaving_, so pressing one blocks the other unless its scene fails to load.
 */
#include "game/screens/OverView.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/race/GameControll.h"
#include "game/screens/RewardPanel.h"
#include "game/screens/ScreenHelpers.h"
#include "game/shell/GameInterfaceImp.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/Help.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/TextTag.h"
#include "game/ui/MessageWindow.h"

namespace game {

namespace {

constexpr float kStarStep = 0.5f;  // one star after the other

void Active(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

// A missing string and an empty one both give the fallback, so a label is not left blank by a gap
// in the language table.
std::string Tagged(TextTag tag, const char* fallback) {
  auto s = TextLuangerManager::GetStringByTag(tag);
  return s && !s->empty() ? *s : std::string(fallback);
}

const char* kBadges[] = {"icons/badge_C", "icons/badge_B",  "icons/badge_A",
                         "icons/badge_S", "icons/badge_SS", "icons/badge_SSS"};

// The map id is an index into mapList. An id outside the list, or no map manager, gives an empty
// name, which then goes into the analytics calls as it is.
std::string SceneOf(int mapId) {
  auto* maps = MapManager::Instance;
  if (!maps || mapId < 0 || mapId >= int(maps->mapList.size())) return {};
  return maps->mapList[std::size_t(mapId)]->scene_name;
}

}  // namespace

void OverView::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  PanelCore::Configure(s, ctx);
  ctx.Read(s, "Rate", Rate);
  ctx.Read(s, "Reward", Reward);
}

void OverView::Awake() {
  PanelBase<OverView>::Awake();
  auto txt = [this](const char* n) { return engine::Ref<engine::Text>(Require<engine::Text>(n)); };
  auto obj = [this](const char* n) { return engine::Ref<engine::SceneObject>(RequireObject(n)); };
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  imgWinOrLose = obj("imgWinOrLose");
  imgSettlement = obj("imgSettlement");
  Prize = obj("Prize");
  rowFirst = obj("rowFirstPass");
  rowStar = obj("rowStar");
  rowRecord = obj("rowRecord");
  bestBox = obj("BestBox");
  imgBanner = engine::Ref<engine::Image>(Require<engine::Image>("imgBanner"));
  imgRank = engine::Ref<engine::Image>(Require<engine::Image>("imgRank"));
  txtBanner = txt("txtBanner");
  txtRank = txt("txtRank");
  txtTime = txt("txtTime");
  txtFirstPass = txt("txtFirstPass");
  txtBestTime = txt("txtBestTime");
  txttime = txt("txttime");
  txtFirstPassPrize = txt("txtFirstPassPrize");
  txtStarPrize = txt("txtStarPrize");
  txtRecondPrize = txt("txtRecondPrize");
  txtAllRecond = txt("txtAllRecond");
  btnNext = btn("btnNext");
  btnContinue = btn("btnContinue");
  btnRunAgain = btn("btnRunAgain");
  btnGetFreeCoins = btn("btnGetFreeCoins");
  txtFree = txt("txtFree");
  txtFreeAmount = txt("txtFreeAmount");
  imgFree = engine::Ref<engine::Image>(Require<engine::Image>("imgFree"));
  char name[16];
  for (int i = 0; i < kRows; ++i) {
    std::snprintf(name, sizeof name, "Row%d", i);
    engine::SceneObject* r = RequireObject(name);
    Row& row = rows_[std::size_t(i)];
    row.root = engine::Ref<engine::SceneObject>(r);
    // The row's root is stored even when null; its other references then stay empty, and FillRows
    // passes over each of them.
    if (!r) continue;
    auto part = [r](const char* n) {
      auto* o = r->FindChild(n);
      return engine::Ref<engine::Text>(o ? o->GetComponent<engine::Text>() : nullptr);
    };
    row.rank = part("rank");
    row.name = part("playername");
    row.car = part("carname");
    row.time = part("time");
    auto* b = r->FindChild("carrate");
    row.badge = engine::Ref<engine::Image>(b ? b->GetComponent<engine::Image>() : nullptr);
  }
  for (int i = 0; i < 3; ++i) {
    std::snprintf(name, sizeof name, "star%d", i);
    stars_[std::size_t(i)] = obj(name);
  }

  engine::Ref<OverView> self(this);
  // Handlers reach the panel through a Ref and not through a bare this, so a press that arrives
  // after the panel has gone does nothing.
  auto on = [self](void (OverView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  RegisterBtn(btnNext.get(), on(&OverView::OnBtnNextClick));
  RegisterBtn(btnContinue.get(), on(&OverView::OnBtnContinueClick));
  RegisterBtn(btnRunAgain.get(), on(&OverView::OnBtnRunAgainClick));
  RegisterBtn(btnGetFreeCoins.get(), on(&OverView::OnBtnFreeClick));
  // What the finish shows and plays, loaded with the scene rather than on the finish frame.
  overargs_.MakeRoom(kRows, 8);
  if (auto* ui = world().GetSystem<engine::UiSystem>())
    for (const char* sprite : {"ui/banner_win", "ui/banner_lose"}) ui->sprites().Get(sprite);
  if (auto* sound = SoundManager::Instance.get())
    for (const char* clip : {MusicName::upgrade, MusicName::fail}) sound->Preload(clip);
  // The panel hides itself before it is offered as RaceResults, so nothing shows until the race
  // calls ShowSuccess.
  Hide();
  world().Provide<RaceResults>(this);
}

void OverView::OnDestroy() {
  // Withdraws the service only while it still points here; another results page that has
  // registered since keeps its place.
  if (world().Service<RaceResults>() == this) world().Provide<RaceResults>(nullptr);
}

void OverView::Update() {
  if (starClock_ < 0.f) return;
  // Stars pop in one after the other, each from three times its size down to its own.
  starClock_ += world().time().unscaledDeltaTime();
  for (int i = 0; i < std::min(overargs_.star, 3); ++i) {
    auto* s = stars_[std::size_t(i)].get();
    if (!s) continue;
    // Progress of star i, where below 0 is not yet due and 1 is settled. At 0.75 s star 1 has t =
    // (0.75 - 0.5) / 0.5 = 0.5 and so a scale of 2, star 0 is already at 1, and star 2 with t =
    // -0.5 stays hidden.
    const float t = (starClock_ - float(i) * kStarStep) / kStarStep;
    s->SetActive(t >= 0.f);
    const float k = 1.f + 2.f * (1.f - std::clamp(t, 0.f, 1.f));
    s->transform().SetLocalScale(glm::vec3(k, k, 1.f));
  }
  // The third star settles at 1.5 s. The clock runs on to 2 s before it goes back to idle, which
  // leaves half a second for a frame to set the final scale of 1; a single longer frame is covered
  // too, since the loop above runs first and clamps t.
  if (starClock_ > 3.f * kStarStep + kStarStep) starClock_ = -1.f;
}

// Opens the banner page. It can be called again with another result, but paid_ is not reset here,
// so a second result on the same panel credits nothing.
void OverView::ShowSuccess(const OverArgs& oa, bool win) {
  overargs_.carsArgs.resize(
      oa.carsArgs.size());  // lines copied into lines with room: no allocation
  overargs_ = oa;
  // Set after the copy, so the win argument overrides whatever flag came with oa; ShowSomeThing
  // picks its branch by this value.
  overargs_.winorlose = win;
  shown_ = true;
  if (auto* b = imgBanner.get()) b->SetSprite(win ? "ui/banner_win" : "ui/banner_lose");
  SetText(txtBanner, win ? Tagged(TextTag::Pass, "Passed") : Tagged(TextTag::Fail, "Failed"));
  Sound(win ? MusicName::upgrade : MusicName::fail);
  Active(imgWinOrLose, true);
  Active(imgSettlement, false);
  // Next stays hidden until ShowNext, so the settlement cannot be opened from the banner before
  // the race allows it.
  if (auto* b = btnNext.get()) b->sceneObject().SetActive(false);
  Show();
  engine::Log::Info("results: {} at rank {} with {} stars", win ? "won" : "lost", oa.rank, oa.star);
}

void OverView::ShowNext() {
  // The banner stays over the race until Next, so the player still reads win or lose.
  if (!shown_) return;
  if (auto* b = btnNext.get()) b->sceneObject().SetActive(true);
}

// Next hides itself first, so it cannot be pressed again while the calls below run. GameOver comes
// before ShowSomeThing, so the race has been told of its end by the time the settlement is filled
// and the coins are credited.
void OverView::OnBtnNextClick() {
  if (auto* b = btnNext.get()) b->sceneObject().SetActive(false);
  GameManager::GaPageEnd("Gameing");
  GameManager::ShowInterstitialAd();
  GameManager::DestroyBannerAd();
  GameManager::GameOver();
  ShowSomeThing();
}

// Fills rows in the order of carsArgs without sorting by rank. With six racers rows 0 to 5 are
// filled and rows 6 and 7 are switched off; racers past kRows have no row.
void OverView::FillRows() {
  const auto& cars = overargs_.carsArgs;
  for (int i = 0; i < kRows; ++i) {
    Row& row = rows_[std::size_t(i)];
    const bool used = i < int(cars.size());
    Active(row.root, used);
    if (!used) continue;
    const OverRankInfoArgs& a = cars[std::size_t(i)];
    // The player's line is tinted gold and the others white. White has to be set as well, because
    // a row may hold the gold of an earlier fill.
    const glm::vec4 colour = a.isPlayer ? glm::vec4(1.f, 0.82f, 0.29f, 1.f) : glm::vec4(1.f);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", a.rank);
    for (auto* t : {&row.rank, &row.name, &row.car, &row.time})
      if (auto* l = t->get()) l->SetColor(colour);
    SetText(row.rank, buf);
    SetText(row.name, a.racername);
    SetText(row.car, a.carname);
    SetText(row.time, a.time);
    // The car's class is the index into the six badges; the clamp keeps a class outside 0 to 5
    // within the table.
    if (auto* b = row.badge.get()) b->SetSprite(kBadges[std::clamp(int(a.cl), 0, 5)]);
  }
}

// Shows each prize with the multiplier applied, so the rows add up to the credited total. Awards
// of 1500, 1200 and 0 at a multiplier of 2 read +3000 and +2400 with the record row hidden, and
// the total reads 5400.
void OverView::FillPrizes() {
  const OverArgs& a = overargs_;
  // A multiplier of 0 or less counts as 1, the same rule as where credited_ is worked out; the two
  // must stay alike or the rows and the total would disagree.
  const int m = std::max(a.rewadMultiple, 1);
  auto amount = [](const engine::Ref<engine::Text>& t, int v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "+%d", v);
    SetText(t, buf);
  };
  amount(txtFirstPassPrize, a.fristPassAward * m);
  amount(txtStarPrize, a.passAward * m);
  amount(txtRecondPrize, a.record * m);
  Active(rowFirst, a.fristPassAward != 0);
  Active(rowRecord, a.record != 0);
  Active(rowStar, a.passAward != 0);
  char buf[24];
  // The total is what was credited, not a new sum, so opening the page again shows the same
  // figure. It needs credited_ set before this call.
  std::snprintf(buf, sizeof buf, "%d", credited_);
  SetText(txtAllRecond, buf);
}

// Builds the settlement page from overargs_. The parts that both outcomes share come first, then
// the win or lose branch decides about prizes, buttons and analytics. Calling it again refills the
// page and repeats the analytics and the star animation, but not the payment.
void OverView::ShowSomeThing() {
  const OverArgs& a = overargs_;
  Show();
  Active(imgWinOrLose, false);
  Active(imgSettlement, true);
  for (auto& s : stars_) Active(s, false);
  // Zero starts the animation in Update. The stars were switched off just above, so a result with
  // no stars leaves them dark.
  starClock_ = 0.f;

  int p = 0;
  for (std::size_t i = 0; i < a.carsArgs.size(); ++i)
    if (a.carsArgs[i].isPlayer) p = int(i);
  FillRows();
  // The player's own row gives the rank and the time. With an empty list the rank comes from the
  // result itself and the time stays blank.
  const OverRankInfoArgs* player = a.carsArgs.empty() ? nullptr : &a.carsArgs[std::size_t(p)];
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", player ? player->rank : a.rank);
  SetText(txtRank, buf);
  SetText(txtTime, player ? player->time : std::string());
  const int rank = player ? player->rank : a.rank;
  if (auto* r = imgRank.get()) {
    // Medals exist for ranks 1 to 3; from fourth place on the image is hidden and the number
    // stands alone.
    r->sceneObject().SetActive(rank >= 1 && rank <= 3);
    if (rank >= 1 && rank <= 3) r->SetSprite("icons/medal_" + std::to_string(rank));
  }
  Active(bestBox, a.hasBestTime);
  SetText(txtBestTime, Help::FormatSeconds(a.besttime));
  const std::string diff = Help::FormatSeconds(std::fabs(a.time));
  // The sign is written by hand, hence the fabs before. A time of -1.2 shows a green minus, 1.2 a
  // red plus, and exactly 0 also takes the red plus.
  SetText(txttime, (a.time < 0.f ? "<color=#5ee06a>-" : "<color=#ff5a4e>+") + diff + "</color>");

  if (a.winorlose) {
    if (a.isExam)
      if (auto* w = MessageWindow::Instance.get())
        w->ShowMessageTusi(Tagged(TextTag::Youve_passed_the_Exam_and_unlocked_the_Episode,
                                  "You passed the exam and unlocked the episode!"));
    if (auto* t = txtFirstPass.get()) {
      t->SetText(a.fristPassAward != 0 ? Tagged(TextTag::First_Pass, "First win")
                                       : Tagged(TextTag::Pass, "Passed"));
      t->SetColor(glm::vec4(1.f));
    }
    // The prize is paid here and never again, whatever is pressed later.
    const int sum = a.fristPassAward + a.passAward + a.record;
    if (!paid_) {
      // Set before any coins move, so a second visit to this page skips the whole block: payment,
      // stored sum and offer.
      paid_ = true;
      credited_ = std::max(a.rewadMultiple, 1) * sum;
      if (credited_ > 0) {
        if (auto* pm = PlayerManager::Instance)
          pm->AddCoins(credited_);
        else
          engine::Log::Error("results: no wallet to credit {} coins to", credited_);
      }
      engine::Log::Info("results: credited {} coins", credited_);
      // What the double-reward ad pays once more: the prize before any multiplier.
      GameInterfaceImp::allRecond = sum;
      // Has to follow the line that stores allRecond, since PlaceOffer reads it to decide about
      // the double reward. The argument counts the prize rows that are shown, 0 to 3.
      PlaceOffer(int(a.fristPassAward != 0) + int(a.passAward != 0) + int(a.record != 0));
    }
    const std::string scene = SceneOf(a.currentmapid);
    GameManager::GaEvent("MapWin", scene);
    GameManager::GaFinishLevel(scene);
    Active(Prize, true);
    FillPrizes();
    ShowbtnGetFreeCoins();
    // An exam offers no second run from this page, whether it was won or lost.
    if (auto* b = btnRunAgain.get()) b->sceneObject().SetActive(!a.isExam);
  } else {
    // Undoes what the shared part set from hasBestTime: a lost race shows no best time at all.
    Active(bestBox, false);
    if (auto* t = txtFirstPass.get()) {
      t->SetText(Tagged(TextTag::Fail, "Failed"));
      t->SetColor(glm::vec4(221.f / 255.f, 49.f / 255.f, 49.f / 255.f, 1.f));
    }
    Active(Prize, true);
    // FillPrizes is not called on a loss, so the rows are hidden and the total written here by
    // hand.
    Active(rowFirst, false);
    Active(rowStar, false);
    Active(rowRecord, false);
    SetText(txtAllRecond, "0");
    const std::string scene = SceneOf(a.currentmapid);
    GameManager::GaEvent("MapLose", scene);
    GameManager::GaFailLevel(scene);
    if (auto* b = btnGetFreeCoins.get()) b->sceneObject().SetActive(false);
    if (auto* b = btnRunAgain.get()) b->sceneObject().SetActive(!a.isExam);
  }
  if (auto* b = btnContinue.get()) b->sceneObject().SetActive(true);
}

// Leaves for the garage. leaving_ swallows further presses while the load is under way and is
// cleared if the load fails, so the player is not stuck on the page.
void OverView::OnBtnContinueClick() {
  if (leaving_) return;
  leaving_ = true;
  GameManager::GaPageEnd("Gameing");
  GameManager::GaPageBegin("Cars");
  // Three stars in an exam unlock the map's episode, and this happens before the scene load is
  // asked for. The test reads currentMap for the exam flag but the stored result for the stars.
  if (auto* maps = MapManager::Instance;
      maps && maps->currentMap && maps->currentMap->isexam && overargs_.star == 3)
    maps->UnLockedEpisode(maps->currentMap->episodeid);
  Sound(MusicName::click);
  GameMgr::bp = BackPanel::Cars;
  GameManager::ShowInterstitialAd();
  GameManager::DestroyBannerAd();
  if (!world().LoadScene("Garage")) {
    leaving_ = false;
    engine::Log::Error("results: there is no scene \"Garage\" to go back to");
  }
}

// Reloads the active scene, with the same leaving_ guard as Continue.
void OverView::OnBtnRunAgainClick() {
  if (leaving_) return;
  leaving_ = true;
  GameManager::ShowInterstitialAd();
  GameManager::DestroyBannerAd();
  Sound(MusicName::confirm);
  // Points currentMap back at the map that was raced, in case it has changed since; an id outside
  // the list leaves it alone.
  if (auto* maps = MapManager::Instance;
      maps && overargs_.currentmapid >= 0 && overargs_.currentmapid < int(maps->mapList.size()))
    maps->currentMap = maps->mapList[std::size_t(overargs_.currentmapid)].get();
  const std::string scene = world().activeSceneName();
  if (!world().LoadScene(scene)) {
    leaving_ = false;
    engine::Log::Error("results: the race scene \"{}\" cannot be loaded again", scene);
  }
}

void OverView::ShowbtnGetFreeCoins() {
  // One draw settles everything about the button: the label, the amount, the icon and the kind
  // passed to the ad later by OnBtnFreeClick. Each opening of a won settlement draws anew, so
  // these must be set together.
  freeKind_ = world().random().Int(0, 1) == 0 ? AdGetType::Nos : AdGetType::Coins;
  GameMgr::gt = freeKind_;
  const bool nos = freeKind_ == AdGetType::Nos;
  SetText(txtFree,
          nos ? Tagged(TextTag::Free_nos, "Free nitro") : Tagged(TextTag::FreeCoin, "Free coins"));
  SetText(txtFreeAmount,
          "+" + std::to_string(nos ? GameInterfaceImp::kAdNos : GameInterfaceImp::kAdCoins));
  if (auto* i = imgFree.get()) i->SetSprite(nos ? "icons/nitro" : "icons/coin");
  if (auto* b = btnGetFreeCoins.get()) b->sceneObject().SetActive(true);
}

void OverView::OnBtnFreeClick() {
  Sound(MusicName::click);
  // The ad grants what the button says.
  GameManager::ShowRewardedAd(freeKind_);
}

// Places at most one offer, and none while an earlier one still exists. The order of the tests is
// the priority: first the three-star rate prompt, then the nitro rate prompt, last the double
// reward. The first two are limited by flags on the player, so they give way to the next test once
// used.
void OverView::PlaceOffer(int prizeRows) {
  if (offer_) return;
  const OverArgs& a = overargs_;
  auto* pm = PlayerManager::Instance;
  auto* maps = MapManager::Instance;
  auto* mgr = GameMgr::Instance;
  // A controller of another type gives null here, which just rules out the nitro test.
  auto* race = mgr ? dynamic_cast<GameControll*>(mgr->gameControll.get()) : nullptr;
  std::string name;
  if (pm && maps && maps->OneMapThreeStar() == 3 && !pm->Frist_three_star()) {
    name = Rate;
    pm->SetFrist_three_star(true);
  } else if (pm && a.star > 0 && race && race->useNosNum > 5 && !pm->Frist_used_nos()) {
    name = Rate;
    pm->SetFrist_used_nos(true);
  } else if (std::max(a.rewadMultiple, 1) == 1 && GameInterfaceImp::allRecond > 0) {
    name = Reward;
  }
  if (name.empty()) return;
  auto* settlement = imgSettlement.get();
  if (!settlement || !world().templates().Get(name)) {
    engine::Log::Warn("results: there is no offer template \"{}\"", name);
    return;
  }
  engine::SceneObject* o = world().Instantiate(name, settlement);
  if (!o) return;
  offer_ = engine::Ref<engine::SceneObject>(o);
  if (name == Reward) {
    GameInterfaceImp::RewardPanel = offer_;
    // Each prize row delays the panel by 0.3 s on top of 1.2 s, so two rows give 1.8 s.
    if (auto* r = o->GetComponent<RewardPanel>()) r->waitTime = float(prizeRows) * 0.3f + 1.2f;
  }
  engine::Log::Info("results: the {} offer is placed", name == Reward ? "double-reward" : "rate");
}

}  // namespace game
