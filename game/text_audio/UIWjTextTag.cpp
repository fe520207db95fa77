/*
 * Resolves an authored caption tag and shows the text that TextLuangerManager supplies for it.
 */
#include "game/text_audio/UIWjTextTag.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/text_audio/TextDirection.h"
#include "game/text_audio/TextLuangerManager.h"

namespace game {

void UIWjTextTag::UpdateText(std::string_view str) {
  if (auto* label = GetComponent<engine::Text>()) {
    // Remembers the authored alignment before it is replaced, so every language change starts from
    // the same value.
    if (!authored_) authored_ = label->alignment();
    label->SetAlignment(TextDirection::For(*authored_, TextLuangerManager::currentLanguage()));
    label->SetText(str);
  } else
    engine::Log::Warn("UIWjTextTag: {} has no text label", name());
}

void UIWjTextTag::Start() {
  // With startRegister off, nothing here requests a caption; other code has to call UpdateText or
  // register the label.
  if (startRegister) TextLuangerManager::RegisterTextAndUpdate(*this);
}

void UIWjTextTag::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "startRegister", startRegister);
  auto it = settings.find("textTag");
  if (it == settings.end()) return;
  // Stays empty for an unknown name, an out-of-range number or another JSON type, so all three
  // reach the error below and textTag_ keeps its value.
  std::optional<TextTag> tag;
  if (it->is_string())
    tag = TextTagFromName(it->get<std::string>());
  else if (it->is_number_integer())
    tag = TextTagFromInt(it->get<int>());
  if (tag)
    textTag_ = *tag;
  else
    ctx.Error("textTag: " + it->dump() + " is not a caption tag");
}

}  // namespace game
