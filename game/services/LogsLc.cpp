/*
 * Lines gather in one static string, and LateUpdate hands it to the label when its length changes.
 */
#include "game/services/LogsLc.h"

#include "engine/ui/Text.h"

namespace game {

void LogsLc::Log(std::string_view str) {
  logstr += str;
  logstr += "\r\n";
}

void LogsLc::LateUpdate() {
  // Comparing lengths is enough because Log only appends; shown_ starts at npos, so the first pass
  // goes through.
  if (shown_ == logstr.size()) return;
  if (auto* label = GetComponent<engine::Text>()) label->SetText(logstr);
  shown_ = logstr.size();
}

}  // namespace game
