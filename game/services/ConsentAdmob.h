#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The ad-consent state. The check never finds the device in the European Economic Area, so
// the consent dialog is never forced on the player.
class ConsentAdmob : public engine::Component {
 public:
  static inline bool isShowNonPersonalizedAdRequests = false;
  // The platform's consent object; never set.
  static inline std::shared_ptr<void> adMobEUConsent;
  static inline bool isLocationInEea = false;
  // Never set.
  static inline engine::Ref<ConsentAdmob> consentAdmob;
  static constexpr const char* isLocationInEeaStr = "isLocationInEeaStr";
  static constexpr const char* mShowNonPersonalizedAdRequestsStr =
      "mShowNonPersonalizedAdRequestsStr";

  // A timed sequence that ends at once.
  engine::Sequence CheckIsLocationInEea();
  void setIsLocationInEea(bool) {}
  void setIsShowNonPersonalizedAdRequests(bool) {}
};

}  // namespace game
