/*
 * Hands the configured test package to GameManager once, on waking.
 */
#include "game/services/AdsTest.h"

#include "game/shell/GameManager.h"
#include "game/shell/ServiceSettings.h"

namespace game {

void AdsTest::Awake() {
  GameManager::SetPackage(ServiceSettings::Current().testPackage);
}

}  // namespace game
