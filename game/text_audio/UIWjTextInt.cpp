/*
 * Carries text ids from the authored settings to TextLuangerManager, which looks the texts up and
 * hands the result back through UpdateText.
 */
#include "game/text_audio/UIWjTextInt.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/text_audio/TextDirection.h"
#include "game/text_audio/TextLuangerManager.h"

namespace game {

void UIWjTextInt::UpdateText(std::string_view str) {
  if (auto* label = GetComponent<engine::Text>()) {
    // Captured once, before the first overwrite: each later alignment is derived from the authored
    // one, so switching languages back and forth does not mirror an already mirrored value.
    if (!authored_) authored_ = label->alignment();
    label->SetAlignment(TextDirection::For(*authored_, TextLuangerManager::currentLanguage()));
    label->SetText(str);
  } else
    engine::Log::Warn("UIWjTextInt: {} has no text label", name());
}

void UIWjTextInt::Start() {
  TextLuangerManager::RegisterTextAndUpdate(*this);
}

void UIWjTextInt::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  auto it = settings.find("key");
  if (it == settings.end()) return;
  if (it->is_number_integer()) {
    Init(it->get<int>());
    return;
  }
  // Collected aside, so a bad entry leaves the current ids untouched.
  std::vector<int> keys;
  if (it->is_array()) {
    for (const auto& k : *it) {
      if (!k.is_number_integer()) {
        ctx.Error("key: every entry must be a whole number");
        return;
      }
      keys.push_back(k.get<int>());
    }
    Init(std::move(keys));
    return;
  }
  ctx.Error("key: expected a text id or an array of text ids");
}

}  // namespace game
