/*
 * Carries the promotion banner's state and two shared scale factors. GameWLManager reads the
 * factors when it loads pictures, so a change to them affects only pictures loaded afterwards.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/AdsWL.h"

namespace engine {
class Texture;
}

namespace game {

// A declaration is enough, as the empty bodies below take GameWL by reference and never look
// inside.
struct GameWL;

// Settings of the on-screen promotion banner; its operations do nothing.
class LcAds : public engine::Component {
 public:
  static inline engine::Ref<LcAds> lcAds;
  static inline AdsWL adsWL;
  // Multiplies picture widths, as yScale does heights: at 1.5, a picture 100 pixels wide becomes
  // 150.
  static inline float xScale = 1.f;
  static inline float yScale = 1.f;

  std::shared_ptr<engine::Texture> gameImg;
  std::shared_ptr<engine::Texture> gameClose;

  void CheckLc() {}
  void ShowAdsFullads(const GameWL&) {}
  void ShowAdsBtn(const GameWL&) {}
  void DownloadImg(const GameWL&) {}
  void DownloadImg() {}

 private:
  std::shared_ptr<engine::Texture> gameImgTmp_;
  std::shared_ptr<engine::Texture> gameCloseTmp_;
  float startx_ = 20.f;
  float starty_ = 10.f;
  float space_ = 10.f;
  bool bSwitchPage_ = true;
  float preShowTime_ = 0.f;
  bool bShowFullAds_ = false;
};

}  // namespace game
