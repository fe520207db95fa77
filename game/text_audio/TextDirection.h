#pragma once

#include "engine/ui/Text.h"
#include "game/data/LanguageType.h"

namespace game {

// Right-to-left languages (Arabic) read from the right edge: a label bound to a language key
// mirrors its authored left or right alignment while one of them is shown; centred labels
// stay as they are.
class TextDirection {
 public:
  static bool RightToLeft(LanguageType lt) { return lt == LanguageType::Arabic; }
  static engine::TextAnchor Mirrored(engine::TextAnchor a);
  // The alignment to show `authored` with in `lt`.
  static engine::TextAnchor For(engine::TextAnchor authored, LanguageType lt) {
    return RightToLeft(lt) ? Mirrored(authored) : authored;
  }
};

}  // namespace game
