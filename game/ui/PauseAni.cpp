/*
 * Counts down three digits and then runs an action. Show stores the action, resets the counters
 * and puts up the first digit; Update shrinks it, moves to the next one and finally runs the
 * action and hides the object. It steps by TimeWJ::DeltaTime, not the world's clock.
 */
#include "game/ui/PauseAni.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/text_audio/MusicName.h"
#include "game/text_audio/SoundManager.h"
#include "game/ui/SpriteList.h"
#include "game/ui/TimeWJ.h"

namespace game {

namespace {
void Play(const char* clip) {
  if (auto* sound = SoundManager::Instance.get()) sound->PlayAudio(clip);
}
}  // namespace

void PauseAni::Awake() {
  img_ = engine::Ref<engine::Image>(imageName_.empty() ? GetComponent<engine::Image>()
                                                       : Require<engine::Image>(imageName_));
}

// The index counts from 0, so the warning adds 1 to name the digit. A missing sprite leaves the
// previous picture and the countdown goes on.
void PauseAni::ShowDigit(int index) {
  if (index < 0 || index >= static_cast<int>(daosu.size())) {
    engine::Log::Warn("PauseAni: {}: no digit sprite {}", name(), index + 1);
    return;
  }
  if (auto* image = img_.get()) image->SetSprite(std::string_view(daosu[index]));
}

void PauseAni::Show(std::function<void()> a) {
  if (auto* sound = SoundManager::Instance.get())
    if (auto* channel = sound->btnAudioSource.get()) channel->SetEnabled(true);
  Play(MusicName::go1);
  action = std::move(a);
  t = 0.f;
  num = 3;
  sceneObject().SetActive(true);  // first: an object shown for the first time binds its image
  ShowDigit(2);
}

void PauseAni::Update() {
  const float dt = TimeWJ::DeltaTime;
  // With dt = 1/60, t gains 0.05 and the scale loses 0.005 a frame, so a digit lasts about 20
  // frames and ends near 0.9.
  t += 3.f * dt;
  transform().SetLocalScale(transform().localScale() - glm::vec3(0.3f * dt));
  if (t < 1.f) return;
  transform().SetLocalScale(glm::vec3(1.f));
  t = 0.f;
  // num runs 3, 2, 1 and shows daosu[2], daosu[1], daosu[0]; reaching 0 ends the countdown.
  num -= 1;
  if (num <= 0) {
    if (action) {
      Play(MusicName::go4);
      // Moved out and cleared before the call, so the action runs once and may set a new one
      // without destroying the function being executed.
      auto run = std::move(action);
      action = nullptr;
      run();
    }
    sceneObject().SetActive(false);
    return;
  }
  ShowDigit(num - 1);
  Play(MusicName::go1);
}

void PauseAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ReadSpriteList(settings, "daosu", ctx, daosu);
  ctx.Read(settings, "img", imageName_);
}

}  // namespace game
