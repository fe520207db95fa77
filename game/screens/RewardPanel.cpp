/*
 * Waits out a delay over the results, then reveals the offer once. Awake finds the parts and hides
 * them, Update runs the timer and sets shown_, and the Get handler ignores presses until that flag
 * is set. Cancel destroys the panel itself, while Get only requests the ad and leaves the panel in
 * place.
 */
#include "game/screens/RewardPanel.h"

#include <glm/glm.hpp>

#include <string>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenHelpers.h"
#include "game/shell/AdGetType.h"
#include "game/shell/GameInterfaceImp.h"
#include "game/shell/GameManager.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"

namespace game {

void RewardPanel::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "waitTime", waitTime);
}

void RewardPanel::Awake() {
  auto& root = sceneObject();
  btnCanel = Part<engine::Button>(root, "btnCanel");
  btnGet = Part<engine::Button>(root, "btnGet");
  img = Part<engine::Image>(root, "img");
  txtAmount = Part<engine::Text>(root, "txtAmount");
  TanKuang = engine::Ref<engine::SceneObject>(root.FindDescendant("TanKuang"));
  // txtAmount is not in this check: without it the offer still appears, just with no amount set.
  // The parts that are missing are skipped one by one below.
  if (!btnCanel || !btnGet || !img || !TanKuang)
    engine::Log::Error("RewardPanel: the offer lacks btnCanel, btnGet, img or TanKuang");
  engine::Ref<RewardPanel> self(this);
  if (auto* b = btnCanel.get())
    b->onClick().AddListener([self] {
      if (auto* p = self.get()) p->OnBtnCanelClick();
    });
  if (auto* b = btnGet.get())
    b->onClick().AddListener([self] {
      if (auto* p = self.get()) p->OnBtnGetClick();
    });
  if (auto* t = TanKuang.get()) t->SetActive(false);
  if (auto* i = img.get()) {
    i->SetColor(glm::vec4(0.f, 0.f, 0.f, 0.f));
    i->SetRaycastTarget(false);  // the results stay pressable until the offer shows
  }
}

void RewardPanel::Update() {
  if (shown_) return;
  // Unscaled time keeps the wait running even when the game's time scale is 0.
  timer += world().time().unscaledDeltaTime();
  // The timer must pass waitTime, not just reach it: with a wait of 2 s and frames of 0.5 s, the
  // fourth frame gives 2.0 and still waits, and the fifth shows the offer.
  if (timer <= waitTime) return;
  shown_ = true;
  if (auto* i = img.get()) {
    i->SetColor(glm::vec4(0.f, 0.f, 0.f, kBackdropAlpha));
    // From here the backdrop takes the presses meant for the page beneath it.
    i->SetRaycastTarget(true);
  }
  // The prize is read when the offer appears, not in Awake, so the text shows its value at that
  // moment.
  if (auto* t = txtAmount.get()) t->SetText("+" + std::to_string(GameInterfaceImp::allRecond));
  if (auto* t = TanKuang.get()) t->SetActive(true);
  engine::Log::Info("double reward: offered for {} coins", GameInterfaceImp::allRecond);
}

void RewardPanel::OnBtnGetClick() {
  if (!shown_) return;
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::click);
  GameManager::ShowRewardedAd(AdGetType::DoubleReward);
}

void RewardPanel::OnBtnCanelClick() {
  if (auto* s = SoundManager::Instance.get()) s->PlayAudio(MusicName::confirm);
  engine::Log::Info("double reward: declined");
  world().Destroy(sceneObject());
}

}  // namespace game
