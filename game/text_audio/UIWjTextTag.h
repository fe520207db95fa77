#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/text_audio/TextTag.h"

namespace game {

// A static caption keyed by TextTag. With startRegister (the default) it registers on its
// first frame, shows the caption of the current language and follows language changes; a
// tag the caption sheet lacks keeps the text authored in the scene.
// Authored settings: "textTag" (an enumerator name or its value), "startRegister".
class UIWjTextTag : public engine::Component {
 public:
  bool startRegister = true;

  TextTag Tag() const { return textTag_; }
  void SetTag(TextTag tag) { textTag_ = tag; }

  // Sets the text of the label (engine::Text) on this object, aligned for the language
  // shown (mirrored for a right-to-left one).
  void UpdateText(std::string_view str);

  void Start() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  TextTag textTag_ = TextTag::Initial;
  std::optional<engine::TextAnchor> authored_;
};

}  // namespace game
