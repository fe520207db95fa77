#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

// A label showing texts of the dynamic-language sheet by id: one id, or several shown one per
// line. Code adds it to a text label and calls Init in the same frame; on its first frame it
// registers with TextLuangerManager and shows its text, and it follows language changes.
// Authored settings: "key": an id or an array of ids.
class UIWjTextInt : public engine::Component {
 public:
  void Init(int key) { key_.assign(1, key); }
  void Init(std::vector<int> key) { key_ = std::move(key); }
  const std::vector<int>& Key() const { return key_; }

  // Sets the text of the label (engine::Text) on this object, aligned for the language
  // shown (mirrored for a right-to-left one).
  void UpdateText(std::string_view str);

  void Start() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  std::vector<int> key_;
  std::optional<engine::TextAnchor> authored_;
};

}  // namespace game
