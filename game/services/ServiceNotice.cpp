/*
 * Puts service messages into the player's language and hands them to the message window. Toast
 * translates through InLanguage, which knows a fixed list of notices and passes other texts on
 * unchanged. Gift shows its text untranslated beside a picture, and falls back to Toast when there
 * is no window.
 */
#include "game/services/ServiceNotice.h"

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/UiSystem.h"
#include "game/services/HostCall.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/text_audio/TextLuangerManager.h"
#include "game/ui/MessageWindow.h"

namespace game {

namespace {

// The services' fixed notices; the dynamic-language sheet holds each one's text at
// kNoticeText + its place here (English: the text as written).
constexpr int kNoticeText = 1450;
// The position is part of the text id: "Remove Ads" at index 3 reads id 1453. Inserting or
// reordering entries shifts the ids of those after them, so the language sheet must change with
// the list.
constexpr std::array<std::string_view, 9> kNotices = {"Logged in successfully",
                                                      "Login failed",
                                                      "Sign Out!!",
                                                      "Remove Ads",
                                                      SdkAppPurchasing::kNotAvailableToast,
                                                      SdkAppPurchasing::kNotReadyToast,
                                                      SdkAppPurchasing::kFailedToast,
                                                      HostCall::kShareCopied,
                                                      HostCall::kShareFailed};

}  // namespace

std::string ServiceNotice::InLanguage(std::string_view text) {
  for (std::size_t i = 0; i < kNotices.size(); ++i)
    if (kNotices[i] == text) {
      // A missing or empty translation yields the original text, so the toast is not blank.
      auto shown = TextLuangerManager::GetStringById(kNoticeText + int(i));
      return shown && !shown->empty() ? *shown : std::string(text);
    }
  return std::string(text);
}

void ServiceNotice::Toast(std::string_view text) {
  MessageWindow::Toast(InLanguage(text));
}

void ServiceNotice::Gift(std::string_view spriteName, std::string_view text) {
  MessageWindow* window = MessageWindow::Instance.get();
  if (!window) {
    // No message window in this scene: the text alone, as a toast.
    Toast(text);
    return;
  }
  // Stays null when the world has no UiSystem; the gift window is still opened with the text.
  std::shared_ptr<engine::Sprite> sprite;
  if (auto* ui = window->world().GetSystem<engine::UiSystem>())
    sprite = ui->sprites().Get(spriteName);
  window->ShowGiftOrAward(std::move(sprite), text);
}

}  // namespace game
