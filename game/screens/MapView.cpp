/*
 * Runs map select: the player picks an episode, then a map, then boosters, and the loading card
 * takes over; a locked episode shows its exam page instead. episodeIndex holds the episode on
 * view, while the chosen map lives in MapManager's currentMap, which a row press or a paid exam
 * sets and LoadGame reads. The list's shown and hidden positions must be captured before it first
 * slides. Rows are rebuilt by the "Rebuild" sequence, stopped before each new start so that the
 * last choice wins. Boosters end up as fields of GameConfig.
 */
#include "game/screens/MapView.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Episode.h"
#include "game/data/Map.h"
#include "game/data/MapManager.h"
#include "game/data/PlayerManager.h"
#include "game/garage/CarsView.h"
#include "game/garage/FrontEndText.h"
#include "game/garage/MetaPanels.h"
#include "game/screens/LoadImg.h"
#include "game/screens/MapSelelct.h"
#include "game/screens/ScreenHelpers.h"
#include "game/services/SdkGameServ.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameMgr.h"
#include "game/shell/Help.h"
#include "game/shell/MapScreen.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/text_audio/TextDirection.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/text_audio/UIWjTextInt.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/UIAnimation.h"

namespace game {

namespace {
// The map screen's side of the MapScreen port.
struct MapScreenImp final : MapScreen {
  void UpdateTopText() override {
    if (auto* v = MapView::Instance.get()) v->UpdateTopText();
  }
  void GotFreeNos() override {
    if (auto* v = MapView::Instance.get()) v->GetFreeNos();
  }
  void GotDoubleReward() override {
    if (auto* v = MapView::Instance.get()) v->GetDoubleReward();
  }
  void GotUpCar() override {
    if (auto* v = MapView::Instance.get()) v->GetUpCar();
  }
};
// Holds no state and looks the view up at each call, so a call that arrives with no map screen
// open does nothing.
MapScreenImp gMapScreen;
}  // namespace

namespace {

// First text id of the race modes' names (one per GameMode, in its order).
constexpr int kModeNameText = 1400;

// The mode label of a map row: the mode's name in the player's language with the map's
// number from its sheet name ("Classic 1-2" -> "<Classic> 1-2"); the sheet name as it stands
// when the sheet has no such text.
std::string ModeLabel(const Map& m) {
  // The mode's value is the offset from the first id, so mode 2 reads text 1402. Reordering
  // GameMode would mix up the names.
  auto name = TextLuangerManager::GetStringById(kModeNameText + static_cast<int>(m.gameMode));
  if (!name || name->empty()) return m.scene_name;
  // The last space is the one that counts, so a mode name of several words still leaves just the
  // number: "Time Trial 1-3" gives "1-3".
  const auto space = m.scene_name.rfind(' ');
  if (space == std::string::npos) return *name;
  // In a right-to-left language a left-to-right mark keeps "1-3" reading as written.
  const bool rtl = TextDirection::RightToLeft(TextLuangerManager::currentLanguage());
  return *name + " " + (rtl ? "\u200E" : "") + m.scene_name.substr(space + 1);
}

}  // namespace

void MapView::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  PanelCore::Configure(s, ctx);
  ctx.Read(s, "selectMap", selectMap_);
  ctx.Read(s, "rowHeight", rowHeight_);
  ctx.Read(s, "carContatiner", carContainerPath_);
  // Both lists are indexed by scene id, this one by a map's sceneId and the next by an episode's
  // exam_sceneid, so the order of the names in the settings matters.
  mapSprites_ = ReadNames(s, "mapSprites", ctx);
  examMapSprites_ = ReadNames(s, "examMapSprites", ctx);
}

void MapView::Awake() {
  PanelBase<MapView>::Awake();
  auto btn = [this](const char* n) {
    return engine::Ref<engine::Button>(Require<engine::Button>(n));
  };
  auto txt = [this](const char* n) { return engine::Ref<engine::Text>(Require<engine::Text>(n)); };
  auto obj = [this](const char* n) { return engine::Ref<engine::SceneObject>(RequireObject(n)); };
  btnBack = btn("btnBack");
  btnGetDiamond = btn("btnGetDiamond");
  btnGetCoins = btn("btnGetCoins");
  btnGetNos = btn("btnGetNos");
  btnGetFree = btn("btnGetFree");
  btnRank = btn("btnRank");
  btnExam = btn("btnExam");
  btnClose = btn("btnClose");
  btnNext = btn("btnNext");
  btnPlay = btn("btnPlay");
  btnDoubleReward = btn("btnDoubleReward");
  btnFreeNos = btn("btnFreeNos");
  btnUpCar = btn("btnUpCar");
  btnDoubleNosTime = btn("btnDoubleNosTime");
  txtPlayerTickets = txt("txtPlayerTickets");
  txtPlayerCoins = txt("txtPlayerCoins");
  txtPlayerNos = txt("txtPlayerNos");
  txtExamName = txt("txtExamName");
  txtLevelName = txt("txtLevelName");
  txtExemDes = txt("txtExemDes");
  txtDes = txt("txtDes");
  txtPrize = txt("txtPrize");
  txtEpisodeName = txt("txtEpisodeName");
  imgPrize = engine::Ref<engine::Image>(Require<engine::Image>("imgPrize"));
  imgExamMap = engine::Ref<engine::Image>(Require<engine::Image>("imgExamMap"));
  imgExam = obj("imgExam");
  txtActiveDoubleCoins = obj("txtActiveDoubleCoins");
  txtFreeNos = obj("txtFreeNos");
  txtUpCar = obj("txtUpCar");
  txtDoubleNosTime = obj("txtDoubleNosTime");
  imgGameConfig = obj("imgGameConfig");
  imgScale = obj("imgScale");
  imgCurrentEpisode = obj("imgCurrentEpisode");
  imgCurrentMap = obj("imgCurrentMap");
  imgLevelCotiner = obj("imgLevelCotiner");
  LevelCotinerHide = obj("LevelCotinerHide");
  levelContainer = obj("levelContainer");
  // Buttons are numbered from 0 and the search stops at the first gap: with btnEpisodes0, 1 and 3
  // in the scene, two are found. The position in episodes_ is also the episode's index in
  // MapManager, so the numbering must follow the episode order.
  for (int k = 0;; ++k) {
    auto* e = sceneObject().FindDescendant(fmt::format("btnEpisodes{}", k));
    if (!e) break;
    EpisodeButton b;
    b.btn = engine::Ref<engine::Button>(e->GetComponent<engine::Button>());
    if (auto* o = e->FindDescendant("txtEpisodeNames"))
      b.name = engine::Ref<engine::Text>(o->GetComponent<engine::Text>());
    if (auto* o = e->FindDescendant("txtLeveNumber"))
      b.number = engine::Ref<engine::Text>(o->GetComponent<engine::Text>());
    b.locked = engine::Ref<engine::SceneObject>(e->FindDescendant("imgEpisodeLocked"));
    b.bg = engine::Ref<engine::SceneObject>(e->FindDescendant("imgLvBg"));
    episodes_.push_back(b);
  }

  engine::Ref<MapView> self(this);
  // Turns a method of this class into a button handler. It goes through a Ref, so a press after
  // the view is gone does nothing.
  auto on = [self](void (MapView::*f)()) {
    return RegisterNull([self, f] {
      if (auto* v = self.get()) (v->*f)();
    });
  };
  // The number is the shop page to open: 0 for diamonds, 2 for coins, 3 for nitrogen. The "not
  // enough" messages further down use the same 0 and 2.
  auto shop = RegisterNum([self](int n) {
    if (auto* v = self.get()) v->OnOpenShowPanel(n);
  });
  RegisterBtn(btnGetDiamond.get(), shop, 0);
  RegisterBtn(btnGetCoins.get(), shop, 2);
  RegisterBtn(btnGetNos.get(), shop, 3);
  RegisterBtn(btnClose.get(), on(&MapView::HideExamInfo));
  RegisterBtn(btnNext.get(), on(&MapView::ShowGameConfig));
  RegisterBtn(btnPlay.get(), on(&MapView::LoadGame));
  RegisterBtn(btnBack.get(), on(&MapView::OnBtnBackClick));
  RegisterBtn(btnGetFree.get(), on(&MapView::OnBtnGetFreeCoinsClick));
  RegisterBtn(btnRank.get(), on(&MapView::OnBtnRankClick));
  RegisterBtn(btnExam.get(), on(&MapView::OnBtnExamClick));
  RegisterBtn(btnDoubleReward.get(), on(&MapView::OnBtnDoubleCoinsClick));
  RegisterBtn(btnFreeNos.get(), on(&MapView::OnBtnFreeNosClick));
  RegisterBtn(btnUpCar.get(), on(&MapView::OnBtnUpCarClick));
  RegisterBtn(btnDoubleNosTime.get(), on(&MapView::OnBtnDoubleNosTimeClik));
  auto episode = RegisterNum([self](int n) {
    if (auto* v = self.get()) v->OnBtnEpisodeClick(n);
  });
  for (std::size_t k = 0; k < episodes_.size(); ++k)
    RegisterBtn(episodes_[k].btn.get(), episode, int(k));

  world().Provide<MapScreen>(&gMapScreen);
}

void MapView::OnDestroy() {
  // The port is withdrawn only if this view is still the current one and the port is still ours.
  // Otherwise destroying an old map screen would cut off the one that replaced it.
  if (Instance.get() == this && world().Service<MapScreen>() == &gMapScreen)
    world().Provide<MapScreen>(nullptr);
}

void MapView::Start() {
  if (auto* o = world().Find(carContainerPath_))
    carContatiner = engine::Ref<engine::SceneObject>(o);
  StartSequence("FirstFrames", FirstFrames());
}

engine::Sequence MapView::FirstFrames() {
  // Nothing below runs in the frame of Start, so ShowPanel may come first. ready_ lets either of
  // them do the capture, but only once.
  co_await engine::NextFrame();
  auto* mm = MapManager::Instance;
  for (std::size_t k = 0; k < episodes_.size(); ++k) {
    EpisodeButton& b = episodes_[k];
    const Episode* e = mm && k < mm->Episodes.size() ? mm->Episodes[k].get() : nullptr;
    // Buttons beyond the number of episodes are hidden, as are all of them when there is no
    // MapManager.
    if (!e) {
      if (auto* o = b.btn.get()) o->sceneObject().SetActive(false);
      continue;
    }
    BindLabel(b.name.get(), {e->episode_name});
    if (auto* t = b.number.get()) t->SetText(fmt::format("0{}", k + 1));
    SetActive(b.bg, !e->EpisodeLocked());
    SetActive(b.locked, e->EpisodeLocked());
  }
  // Both positions are read before the list is moved; the other way round, showPos_ would hold the
  // hidden place and the list would never slide into view. If ShowPanel got here first, the block
  // is skipped so that an open list is not put away again.
  if (!ready_) {
    episodeIndex = mm ? mm->GetCurrentMapInEpisode() : 0;
    if (auto* r = Rect(imgLevelCotiner.get())) showPos_ = glm::vec3(r->anchoredPosition(), 0.f);
    if (auto* r = Rect(LevelCotinerHide.get())) hidePos_ = glm::vec3(r->anchoredPosition(), 0.f);
    if (auto* o = imgLevelCotiner.get()) {
      Rect(o)->SetAnchoredPosition(glm::vec2(hidePos_));
      o->SetActive(false);
    }
    SetActive(imgExam, false);
    ready_ = true;
  }
}

// Takes several ids because an exam's description is a list of texts; the other callers pass one.
// An existing label is reused, so binding the same text again just changes its ids.
void MapView::BindLabel(engine::Text* t, std::vector<int> ids) {
  if (!t) return;
  auto* label = t->sceneObject().GetComponent<UIWjTextInt>();
  if (!label) label = &t->sceneObject().AddComponent<UIWjTextInt>();
  label->Init(std::move(ids));
  TextLuangerManager::RegisterTextAndUpdate(*label);
}

GameConfig* MapView::Config() const {
  auto* ctx = GameContext::gameContext.get();
  return ctx ? &ctx->gameConfig : nullptr;
}

void MapView::Toast(const std::string& text) {
  if (auto* w = MessageWindow::Instance.get()) w->ShowMessageTusi(text);
}

// An ad can become ready or run out at any moment, so its four buttons are checked each frame.
// btnDoubleNosTime is not among them because it is paid for with coins; UpdateGameConfig handles
// it.
void MapView::Update() {
  const bool ready = GameManager::_ReadyRewardedAd();
  for (auto* b : {btnFreeNos.get(), btnDoubleReward.get(), btnUpCar.get(), btnGetFree.get()})
    if (b) b->SetInteractable(ready);
}

// The page's own active flag is the only record of whether it is open. The episode buttons and
// Back both depend on it.
bool MapView::boostersShown() const {
  auto* o = imgGameConfig.get();
  return o && o->activeSelf();
}

// Slides the list to its shown or hidden place after `wait` seconds. Without an animator it jumps
// there at once, ignoring both times, but still honours hideAtEnd.
void MapView::SlideList(bool show, float time, float wait, bool hideAtEnd) {
  auto* list = imgLevelCotiner.get();
  auto* r = Rect(list);
  if (!r) return;
  auto* anim = UIAnimation::Instance.get();
  const glm::vec3 anchored = show ? showPos_ : hidePos_;
  // The stored places are anchored positions while the animator moves local ones, so the anchored
  // difference is added to the current local position. With the list at local x 400, anchored x 0
  // and a hidden place at 900, the target is local x 1300.
  const glm::vec3 to = r->localPosition() + (anchored - glm::vec3(r->anchoredPosition(), 0.f));
  if (!anim) {
    r->SetLocalPosition(to);
    if (hideAtEnd) list->SetActive(false);
    return;
  }
  anim->TransfromPosition(r, r->localPosition(), to, time, wait, hideAtEnd);
}

void MapView::ShowPanel() {
  if (!ready_) {
    // Opened before its first frames ran (a return to map select): capture now.
    auto* mm = MapManager::Instance;
    episodeIndex = mm ? mm->GetCurrentMapInEpisode() : 0;
    if (auto* r = Rect(imgLevelCotiner.get())) showPos_ = glm::vec3(r->anchoredPosition(), 0.f);
    if (auto* r = Rect(LevelCotinerHide.get())) hidePos_ = glm::vec3(r->anchoredPosition(), 0.f);
    ready_ = true;
  }
  SetActive(imgGameConfig, false);
  SetActive(imgExam, false);
  Show();
  SetActive(carContatiner, false);
  UpdateTopText();
  auto* anim = UIAnimation::Instance.get();
  if (auto* r = Rect(imgScale.get()); r && anim)
    anim->TransfromScale(r, glm::vec3(0.9f), glm::vec3(1.f), 0.3f, 0.f);
  MoveEpisodeMarker();
  // The list is put at its hidden place before it is switched on, so it does not flash in its
  // final place before the slide.
  if (auto* list = imgLevelCotiner.get()) {
    if (auto* r = Rect(list)) r->SetAnchoredPosition(glm::vec2(hidePos_));
    list->SetActive(true);
  }
  // The rebuild and the slide both wait 0.3 s, so the rows are replaced around the time the list
  // starts to move in. An earlier rebuild still waiting is dropped, or it could fill the list with
  // another episode.
  StopSequence("Rebuild");
  StartSequence("Rebuild", RebuildLater(episodeIndex, 0.3f));
  SlideList(true, 0.2f, 0.3f, false);
}

// ShowPanel alone keeps the episode last looked at once the view is ready. This one switches to
// the current map's episode and replaces the rebuild that ShowPanel has just queued, so the rows
// are built once, for the right episode.
void MapView::ShowPanelSelectedMap() {
  ShowPanel();
  if (auto* mm = MapManager::Instance) {
    episodeIndex = mm->GetCurrentMapInEpisode();
    MoveEpisodeMarker();
    StopSequence("Rebuild");
    StartSequence("Rebuild", RebuildLater(episodeIndex, 0.3f));
  }
}

// The episode is fixed when the wait begins; a later change of episodeIndex does not reach it,
// which is why callers stop the old sequence and start another.
engine::Sequence MapView::RebuildLater(int e, float wait) {
  co_await engine::Wait(wait);
  ShowSelectGameMaps(e);
}

// The reverse of ShowPanel: the car container it switched off comes back on.
void MapView::HidePanel() {
  Hide();
  SetActive(imgLevelCotiner, false);
  SetActive(carContatiner, true);
}

void MapView::UpdateTopText() {
  auto* pm = PlayerManager::Instance;
  if (!pm) return;
  if (auto* t = txtPlayerCoins.get()) t->SetText(std::to_string(pm->Coins()));
  if (auto* t = txtPlayerTickets.get()) t->SetText(std::to_string(pm->Tickets()));
  if (auto* t = txtPlayerNos.get()) t->SetText(std::to_string(pm->Nos()));
}

// The marker becomes a child of the chosen button, so it follows the button wherever the layout
// puts it. An index with no button leaves the marker where it was.
void MapView::MoveEpisodeMarker() {
  auto* marker = imgCurrentEpisode.get();
  if (!marker || episodeIndex < 0 || episodeIndex >= int(episodes_.size())) return;
  auto* b = episodes_[std::size_t(episodeIndex)].btn.get();
  if (!b) return;
  marker->transform().SetParent(&b->transform(), false);
  if (auto* r = Rect(marker)) r->SetAnchoredPosition({0.f, 0.f});
  marker->transform().SetAsLastSibling();
}

void MapView::OnBtnEpisodeClick(int i) {
  auto* mm = MapManager::Instance;
  if (!mm || i < 0 || i >= int(mm->Episodes.size())) return;
  const Episode& e = *mm->Episodes[std::size_t(i)];
  // A locked episode sends the list away and opens the exam page. UpdateExamInfo also sets
  // episodeIndex, which the marker below needs and which tells OnBtnExamClick what to charge for.
  if (e.EpisodeLocked()) {
    Sound(MusicName::click);
    SlideList(false, 0.2f, 0.f, true);
    SetActive(imgGameConfig, false);
    SetActive(imgExam, true);
    if (auto* anim = UIAnimation::Instance.get())
      if (auto* r = Rect(imgExamMap ? &imgExamMap->sceneObject() : nullptr))
        anim->TransfromScale(r, glm::vec3(0.f), glm::vec3(1.f), 0.2f, 0.2f);
    UpdateExamInfo(i);
  } else {
    Sound(MusicName::click);
    auto* list = imgLevelCotiner.get();
    // Pressing the episode already on view does nothing while its list is showing. With the
    // booster page open or the list switched off, the same press goes on and brings the list back.
    if (i == episodeIndex && list && list->activeSelf() && !boostersShown()) return;
    episodeIndex = i;
    SetActive(imgExam, false);
    SetActive(imgGameConfig, false);
    if (list) list->SetActive(true);
    // The slide out takes 0.2 s and the rows change at 0.3 s, when it has had time to finish; the
    // slide back waits the same 0.3 s.
    SlideList(false, 0.2f, 0.f, false);
    StopSequence("Rebuild");
    StartSequence("Rebuild", RebuildLater(i, 0.3f));
    SlideList(true, 0.2f, 0.3f, false);
  }
  MoveEpisodeMarker();
}

void MapView::UpdateExamInfo(int e) {
  auto* mm = MapManager::Instance;
  if (!mm || e < 0 || e >= int(mm->Episodes.size())) return;
  episodeIndex = e;
  const Episode& ep = *mm->Episodes[std::size_t(e)];
  BindLabel(txtExamName.get(), {ep.episode_name});
  BindLabel(txtLevelName.get(), {ep.exam_level_name});
  BindLabel(txtExemDes.get(), ep.exam_des);
  if (const Map* exam = ep.ExamMap()) BindLabel(txtDes.get(), {exam->des});
  // The picture stays as it was when the id is outside the list or the sprite cannot be found.
  auto* ui = world().GetSystem<engine::UiSystem>();
  if (auto* img = imgExamMap.get();
      img && ui && ep.exam_sceneid >= 0 && ep.exam_sceneid < int(examMapSprites_.size()))
    if (auto s = ui->sprites().Get(examMapSprites_[std::size_t(ep.exam_sceneid)]))
      img->SetSprite(s);
  // True means the exam costs coins, false diamonds, which PlayerManager counts as tickets.
  // OnBtnExamClick reads the flag the same way, so the icon matches what is charged.
  if (auto* i = imgPrize.get()) i->SetSprite(ep.exam_price_type ? "icons/coin" : "icons/diamond");
  if (auto* t = txtPrize.get()) t->SetText(std::to_string(ep.exam_price));
}

void MapView::ShowSelectGameMaps(int e) {
  auto* mm = MapManager::Instance;
  auto* content = levelContainer.get();
  if (!mm || !content || e < 0 || e >= int(mm->Episodes.size())) return;
  const Episode& ep = *mm->Episodes[std::size_t(e)];
  // The marker may be a child of a row from the last build. It is moved out first because
  // destroying that row would destroy it too.
  if (auto* marker = imgCurrentMap.get(); marker && imgLevelCotiner)
    marker->transform().SetParent(&imgLevelCotiner->transform(), false);
  SetActive(imgLevelCotiner, true);
  // Destroyed at once, so old rows do not share the container with the new ones.
  for (auto& r : mapList_)
    if (auto* row = r.get()) world().DestroyImmediate(row->sceneObject());
  mapList_.clear();
  // The last map of an episode is its exam, so five maps give four rows. The empty case is tested
  // first because 0 - 1 would wrap round to a huge unsigned count.
  const std::size_t listed = ep.maps.empty() ? 0 : ep.maps.size() - 1;  // the exam is not a row
  // The content is made as tall as its rows so that they fit exactly: with rowHeight_ 100 and four
  // rows it is 400 high, and the rows sit at 0, -100, -200 and -300.
  if (auto* r = Rect(content)) r->SetSizeDelta({r->sizeDelta().x, rowHeight_ * float(listed)});
  auto* ui = world().GetSystem<engine::UiSystem>();
  engine::Ref<MapView> self(this);
  for (std::size_t k = 0; k < listed; ++k) {
    const Map& m = *ep.maps[k];
    auto* row = world().Instantiate(selectMap_, content);
    if (!row) break;
    row->SetName(fmt::format("MapRow{}", k));
    row->transform().SetLocalScale(glm::vec3(1.f));
    if (auto* r = Rect(row)) r->SetAnchoredPosition({0.f, -rowHeight_ * float(k)});
    auto* sel = row->GetComponent<MapSelelct>();
    if (!sel) continue;
    std::shared_ptr<engine::Sprite> picture;
    if (ui && m.sceneId >= 0 && m.sceneId < int(mapSprites_.size()))
      picture = ui->sprites().Get(mapSprites_[std::size_t(m.sceneId)]);
    // The row gets the map's id, not its place in the list, because MapClick uses the number as an
    // index into MapManager's whole map list.
    sel->Init(m.id, m.locked, m.played, m.level_name, picture, ModeLabel(m), m.starNum,
              Help::FormatSeconds(m.bestTime), [self](int id) {
                if (auto* v = self.get()) v->MapClick(id);
              });
    mapList_.emplace_back(sel);
  }
  // Comes after the loop because the marker is attached to one of the new rows.
  MarkCurrentMap();
  BindLabel(txtEpisodeName.get(), {ep.episode_name});
}

// Needs episodeIndex to name an existing episode. The episode's own remembered index is used
// unless the current map belongs to this episode, in which case that map's place is taken.
void MapView::MarkCurrentMap() {
  auto* mm = MapManager::Instance;
  auto* marker = imgCurrentMap.get();
  if (!mm || !marker) return;
  const Episode& ep = *mm->Episodes[std::size_t(episodeIndex)];
  int index = ep.currentMapIndexIn;
  if (mm->currentMap && mm->currentMap->episodeid == episodeIndex)
    index = mm->GetCurrentMapInEpisodeIndex();
  // An index without a row hides the marker. With five maps and four rows, index 4 is the exam, so
  // nothing is marked.
  if (index < 0 || index >= int(mapList_.size()) || !mapList_[std::size_t(index)]) {
    marker->SetActive(false);
    return;
  }
  marker->SetActive(true);
  marker->transform().SetParent(&mapList_[std::size_t(index)]->transform(), false);
  if (auto* r = Rect(marker)) r->SetAnchoredPosition({0.f, 0.f});
  marker->transform().SetAsLastSibling();
}

// Only selects the map; the race starts from Play. The id must equal the map's position in
// MapManager's list.
void MapView::MapClick(int id) {
  auto* mm = MapManager::Instance;
  if (!mm || id < 0 || id >= int(mm->mapList.size())) return;
  mm->currentMap = mm->mapList[std::size_t(id)].get();
  Sound(MusicName::start);
  MarkCurrentMap();
}

void MapView::ShowGameConfig() {
  Sound(MusicName::click);
  SlideList(false, 0.2f, 0.f, false);
  SetActive(imgExam, false);
  if (auto* anim = UIAnimation::Instance.get(); anim && imgGameConfig)
    anim->ShowOrHideObject(imgGameConfig.get(), 0.2f, true);
  else
    SetActive(imgGameConfig, true);
  UpdateGameConfig();
}

// Redraws the booster page from GameConfig, so it is called when the page opens and after each
// change of a booster.
void MapView::UpdateGameConfig() {
  // The page's title names the map the boosters are for.
  if (auto* mm = MapManager::Instance; mm && mm->currentMap)
    if (auto* o = imgGameConfig ? imgGameConfig->FindDescendant("txtBoosterMap") : nullptr)
      BindLabel(o->GetComponent<engine::Text>(), {mm->currentMap->level_name});
  const GameConfig* c = Config();
  if (!c) return;
  SetActive(txtDoubleNosTime, c->doubleNosTime);
  SetActive(txtActiveDoubleCoins, c->rewadMultiple == 2);
  SetActive(txtUpCar, c->carPropertyToMax);
  SetActive(txtFreeNos, c->getedFreeNos);
  // Once bought, the booster cannot be pressed again while its flag is set, so the coins are not
  // taken twice.
  if (auto* b = btnDoubleNosTime.get()) b->SetInteractable(!c->doubleNosTime);
}

void MapView::GetDoubleReward() {
  // Set to 2 rather than multiplied, so a second reward does not make it 4.
  if (auto* c = Config()) c->rewadMultiple = 2;
  UpdateGameConfig();
}
void MapView::GetFreeNos() {
  if (auto* c = Config()) c->getedFreeNos = true;
  UpdateGameConfig();
}
void MapView::GetUpCar() {
  if (auto* c = Config()) c->carPropertyToMax = true;
  UpdateGameConfig();
}
void MapView::GetDoubleNosTime() {
  if (auto* c = Config()) c->doubleNosTime = true;
  UpdateGameConfig();
}

void MapView::OnBtnGetFreeCoinsClick() {
  GameManager::GaEvent("Btn_Map_FreeCoin", "Click");
  Sound(MusicName::click);
  // The kind of reward is noted before the ad is asked for; the other ad buttons pass theirs as an
  // argument.
  GameMgr::gt = AdGetType::Coins;
  GameManager::GetFreeCoint();
}

void MapView::OnBtnDoubleCoinsClick() {
  GameManager::GaEvent("Btn_Map_DoubCoin", "Click");
  Sound(MusicName::click);
  // Nothing is granted on the press itself. GetDoubleReward sets the bonus when the MapScreen port
  // is told of it, and the nitrogen and car boosters work the same way.
  GameManager::ShowRewardedAd(AdGetType::DoubleReward);
}

void MapView::OnBtnFreeNosClick() {
  GameManager::GaEvent("Btn_Map_FreeNos", "Click");
  Sound(MusicName::click);
  GameManager::ShowRewardedAd(AdGetType::Nos);
}

void MapView::OnBtnUpCarClick() {
  GameManager::GaEvent("Btn_Map_Speedup", "Click");
  Sound(MusicName::click);
  GameManager::ShowRewardedAd(AdGetType::CarUpMax);
}

void MapView::OnBtnDoubleNosTimeClik() {
  GameManager::GaEvent("Btn_Map_Nostime", "Click");
  auto* pm = PlayerManager::Instance;
  const GameConfig* c = Config();
  // An active booster returns here, before any coins are taken.
  if (!pm || (c && c->doubleNosTime)) return;
  if (pm->GetCoins("Nostime", 1, kNosTimePrice)) {
    GetDoubleNosTime();
    Sound(MusicName::click);
    UpdateTopText();
    GameManager::GaEvent("Btn_Map_Nostime", "Buy");
    return;
  }
  // The message's answer holds the world, not this view, so it does not depend on the view still
  // being there when the player replies.
  engine::World* w = &world();
  if (auto* mw = MessageWindow::Instance.get())
    mw->ShowMessageTangKuang(FrontEndText(TextTag::MessageOneParameter_Insufficient_want_to_buy,
                                          "Not enough {0}. Do you want to buy more?",
                                          FrontEndText(TextTag::Coin, "Coins")),
                             [w] { MetaPanels::Of(*w).ShowShopPanel(2); });
  Sound(MusicName::wrong);
}

void MapView::OnOpenShowPanel(int i) {
  Sound(MusicName::click);
  MetaPanels::Of(world()).ShowShopPanel(i);
}

void MapView::OnBtnRankClick() {
  Sound(MusicName::click);
  if (auto* s = SdkGameServ::instance.get())
    s->ShowRanking();
  else
    engine::Log::Info("map select: the leaderboard is not available");
}

void MapView::OnBtnExamClick() {
  auto* mm = MapManager::Instance;
  auto* pm = PlayerManager::Instance;
  if (!mm || !pm || episodeIndex < 0 || episodeIndex >= int(mm->Episodes.size())) return;
  const Episode& ep = *mm->Episodes[std::size_t(episodeIndex)];
  const bool coins = ep.exam_price_type;
  const bool paid =
      coins ? pm->GetCoins(ep.exam_scene_name, 1, ep.exam_price) : pm->GetTickets(ep.exam_price);
  if (!paid) {
    Sound(MusicName::wrong);
    engine::World* w = &world();
    if (auto* mw = MessageWindow::Instance.get())
      mw->ShowMessageTangKuang(FrontEndText(TextTag::MessageOneParameter_Insufficient_want_to_buy,
                                            "Insufficient {0}, want to buy?",
                                            FrontEndText(coins ? TextTag::Coin : TextTag::Diamond,
                                                         coins ? "Coins" : "Diamond")),
                               [w, coins] { MetaPanels::Of(*w).ShowShopPanel(coins ? 2 : 0); });
    return;
  }
  // From here the exam is paid for: the balance is redrawn and the exam becomes the current map.
  // LoadGame is called directly, so an exam skips the booster page.
  UpdateTopText();
  Sound(MusicName::start);
  mm->currentMap = ep.ExamMap();
  LoadGame();
}

// Closes the exam page but leaves the map list away; pressing an open episode brings it back.
void MapView::HideExamInfo() {
  if (auto* anim = UIAnimation::Instance.get()) {
    if (auto* r = Rect(imgExamMap ? &imgExamMap->sceneObject() : nullptr))
      anim->TransfromScale(r, glm::vec3(1.f), glm::vec3(0.f), 0.2f, 0.2f);
    if (imgExam) anim->ShowOrHideObject(imgExam.get(), 0.2f, false);
  } else {
    SetActive(imgExam, false);
  }
  Sound(MusicName::click);
}

void MapView::LoadGame() {
  auto* mm = MapManager::Instance;
  const Map* map = mm ? mm->currentMap : nullptr;
  // Stops before any event is sent or ad shown, so a press without a map is not counted as a
  // started level.
  if (!map) {
    engine::Log::Warn("map select: Play with no current map");
    Sound(MusicName::wrong);
    return;
  }
  GameManager::GaStartLevel(map->scene_name);
  GameManager::GaPageEnd("Map");
  GameManager::GaPageBegin("Gameing");
  GameManager::ShowInterstitialAd();
  GameManager::GaEvent("Btn_Map_ColseLoadGame", "Click");
  Sound(MusicName::start);
  // The loading card loads the race scene; a second Play under it does nothing.
  if (!loadCard_) loadCard_ = LoadImg::Open(world());
}

void MapView::OnBtnBackClick() {
  GameManager::GaPageEnd("Map");
  GameManager::GaPageBegin("Cars");
  Sound(MusicName::click);
  // Back goes one step at a time: from the booster page it returns to the map list, and only from
  // the list does it leave for the cars.
  if (boostersShown()) {
    SetActive(imgLevelCotiner, true);
    SlideList(true, 0.2f, 0.f, false);
    SetActive(imgGameConfig, false);
    return;
  }
  HidePanel();
  if (auto* c = CarsView::Instance.get()) c->ShowPanel();
}

}  // namespace game
