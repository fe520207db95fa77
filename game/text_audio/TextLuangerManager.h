#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/LanguageType.h"
#include "game/text_audio/TextTag.h"

namespace engine {
class Resources;
}

namespace game {

class SetManager;
class UIWjTextInt;
class UIWjTextTag;

// The text tables of the display language and the labels that show them. Id labels
// (UIWjTextInt) read the dynamic-language sheet by text id; tag labels (UIWjTextTag) read
// the caption sheet by TextTag. Registered labels are rewritten on every language change;
// labels destroyed since they registered are skipped and dropped. Main thread only.
class TextLuangerManager {
 public:
  // Separator of the lines of a multi-line id label.
  static constexpr const char* huanhang = "\n";

  static std::map<int, std::string> LuangeIntDictionary;
  static std::map<TextTag, std::string> LuangeTagDictionary;
  static std::vector<std::string> aiRacerName;

  // Start-up: keeps the asset loader, builds the tables for the stored language and follows
  // the settings' language from then on (settings may be null: English, no following).
  static void Init(engine::Resources& resources, SetManager* settings);
  // Rebuilds the three tables for `lt` from the sheets. A sheet that is missing or broken
  // leaves its table empty (logged); labels then keep what they show.
  static void InitDicByLuange(LanguageType lt);
  // InitDicByLuange, then rewrites every registered label.
  static void ChangeLuanage(LanguageType lt);
  // The language of the tables (English before the first build).
  static LanguageType currentLanguage();

  // Adds the label unless it is already registered, then writes its text.
  static void RegisterTextAndUpdate(UIWjTextInt& item);
  static void RegisterTextAndUpdate(UIWjTextTag& item);
  // One id: its text. Several: their texts in order, one per line (no line feed after the
  // last). An id without a text gives an empty line (logged).
  static void UpdateTextInt(UIWjTextInt& item);
  // The tag's caption; a tag without a caption keeps the label's text.
  static void UpdateTextTag(UIWjTextTag& item);
  static std::optional<std::string> GetStringById(int lid);
  // The caption of a tag in the current language, if the sheet has one.
  static std::optional<std::string> GetStringByTag(TextTag tag);
  // Forgets every registered label (each front-end start: earlier scenes' labels are gone).
  static void Clear();

  // Registered labels still alive (tests and diagnostics).
  static std::size_t registeredIntCount();
  static std::size_t registeredTagCount();
  // Back to the state before Init (tests).
  static void Reset();
};

}  // namespace game
