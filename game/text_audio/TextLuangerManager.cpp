/*
 * Keeps the texts of the current language in static tables and rewrites the registered labels when
 * the language changes. Init stores the loader, fills the tables from three sheets and connects to
 * the settings; ChangeLuanage refills them and then walks the labels. Labels enter through
 * RegisterTextAndUpdate and are held by Ref, so those that are gone get pruned and need no call to
 * unregister. The state is static and lasts until Reset.
 */
#include "game/text_audio/TextLuangerManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "game/data/AiCarNameSheet.h"
#include "game/data/DynamicLanguageSheet.h"
#include "game/data/LanguageSheet.h"
#include "game/data/SetManager.h"
#include "game/data/SheetReader.h"
#include "game/text_audio/UIWjTextInt.h"
#include "game/text_audio/UIWjTextTag.h"

namespace game {

std::map<int, std::string> TextLuangerManager::LuangeIntDictionary;
std::map<TextTag, std::string> TextLuangerManager::LuangeTagDictionary;
std::vector<std::string> TextLuangerManager::aiRacerName;

namespace {

// Following the settings' language since Init.
engine::Connection gLanguageFollow;

// Borrowed, not owned: it has to outlive later language changes, which load the sheets again, or
// be dropped through Reset.
engine::Resources* gResources = nullptr;
LanguageType gLanguage = LanguageType::English;
std::vector<engine::Ref<UIWjTextInt>> gTextInts;
std::vector<engine::Ref<UIWjTextTag>> gTextTags;

// The rows of one text sheet; empty (logged) when the asset is missing or unreadable. A row
// with a faulty field is logged and kept with its defaults.
template <typename Row>
std::vector<Row> LoadRows() {
  if (!gResources) {
    engine::Log::Error("TextLuangerManager: no asset loader; Init was not called");
    return {};
  }
  const std::string name = std::string("data/") + Row::kLoadName;
  auto document = gResources->LoadJson(name);
  if (!document) return {};  // Resources logged it
  std::vector<std::string> errors;
  SheetReader reader(name + ".json", &errors);
  std::vector<Row> rows = ReadSheet<Row>(document.get(), reader);
  for (const auto& e : errors) engine::Log::Error("{}", e);
  return rows;
}

template <typename T>
void Prune(std::vector<engine::Ref<T>>& list) {
  std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
}

template <typename T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T& item) {
  return std::any_of(list.begin(), list.end(),
                     [&](const engine::Ref<T>& r) { return r.get() == &item; });
}

}  // namespace

void TextLuangerManager::Init(engine::Resources& resources, SetManager* settings) {
  // Set before the tables are filled, since LoadRows reads it.
  gResources = &resources;
  InitDicByLuange(settings ? settings->Language() : LanguageType::English);
  if (settings)
    gLanguageFollow = settings->languageChanged.Connect([](LanguageType lt) { ChangeLuanage(lt); });
}

// Clears first, so a sheet that fails to load leaves its table empty instead of holding the
// previous language. A key that appears twice keeps the text of its later row, while aiRacerName
// takes each row in sheet order.
void TextLuangerManager::InitDicByLuange(LanguageType lt) {
  gLanguage = lt;
  LuangeIntDictionary.clear();
  LuangeTagDictionary.clear();
  aiRacerName.clear();

  for (const auto& row : LoadRows<DynamicLanguageSheet>())
    LuangeIntDictionary[row.languageKey] = row.Text(lt);
  for (const auto& row : LoadRows<AiCarNameSheet>()) aiRacerName.push_back(row.Text(lt));
  for (const auto& row : LoadRows<LanguageSheet>()) {
    if (auto tag = TextTagFromInt(row.languageKey))
      LuangeTagDictionary[*tag] = row.Text(lt);
    else
      engine::Log::Error("data/{}.json: {}: languageKey {} is not a caption tag",
                         LanguageSheet::kLoadName, LanguageSheet::kRowsField, row.languageKey);
  }
}

void TextLuangerManager::ChangeLuanage(LanguageType lt) {
  // The tables must be refilled first, because the label updates below read from them.
  InitDicByLuange(lt);
  Prune(gTextTags);
  Prune(gTextInts);
  // Copies: rewriting a label never registers another, but keep the walk independent of it.
  auto tags = gTextTags;
  for (auto& ref : tags)
    if (UIWjTextTag* item = ref.get()) UpdateTextTag(*item);
  auto ints = gTextInts;
  for (auto& ref : ints)
    if (UIWjTextInt* item = ref.get()) UpdateTextInt(*item);
}

LanguageType TextLuangerManager::currentLanguage() {
  return gLanguage;
}

// Room for every label of a scene from the first one on, so that a label that first shows
// mid-race (a warning) registers without growing the list.
constexpr std::size_t kLabelRoom = 512;

void TextLuangerManager::RegisterTextAndUpdate(UIWjTextInt& item) {
  gTextInts.reserve(kLabelRoom);
  Prune(gTextInts);
  // A label that registers again is listed once but still has its text refreshed.
  if (!Contains(gTextInts, item)) gTextInts.emplace_back(item);
  UpdateTextInt(item);
}

void TextLuangerManager::RegisterTextAndUpdate(UIWjTextTag& item) {
  gTextTags.reserve(kLabelRoom);
  Prune(gTextTags);
  if (!Contains(gTextTags, item)) gTextTags.emplace_back(item);
  UpdateTextTag(item);
}

// Joins the texts of the label's keys with huanhang between them. Keys 4 and 9, where 9 has no
// text, give the text of 4 followed by the separator alone, so a missing text does not shift the
// ones after it.
void TextLuangerManager::UpdateTextInt(UIWjTextInt& item) {
  std::string text;
  const auto& keys = item.Key();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) text += huanhang;
    auto it = LuangeIntDictionary.find(keys[i]);
    if (it != LuangeIntDictionary.end())
      text += it->second;
    else
      engine::Log::Warn("TextLuangerManager: {}: text id {} has no text", item.name(), keys[i]);
  }
  item.UpdateText(text);
}

// A tag without a text leaves the label showing what it had, with no log entry.
void TextLuangerManager::UpdateTextTag(UIWjTextTag& item) {
  auto it = LuangeTagDictionary.find(item.Tag());
  if (it != LuangeTagDictionary.end()) item.UpdateText(it->second);
}

// nullopt means the id is unknown; a row with an empty text returns an empty string.
std::optional<std::string> TextLuangerManager::GetStringById(int lid) {
  auto it = LuangeIntDictionary.find(lid);
  if (it == LuangeIntDictionary.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> TextLuangerManager::GetStringByTag(TextTag tag) {
  auto it = LuangeTagDictionary.find(tag);
  if (it == LuangeTagDictionary.end()) return std::nullopt;
  return it->second;
}

// Forgets the labels only; the loaded texts stay for the next ones.
void TextLuangerManager::Clear() {
  gTextTags.clear();
  gTextInts.clear();
}

std::size_t TextLuangerManager::registeredIntCount() {
  // Pruned first so that the count covers living labels only.
  Prune(gTextInts);
  return gTextInts.size();
}

std::size_t TextLuangerManager::registeredTagCount() {
  Prune(gTextTags);
  return gTextTags.size();
}

void TextLuangerManager::Reset() {
  Clear();
  LuangeIntDictionary.clear();
  LuangeTagDictionary.clear();
  aiRacerName.clear();
  gResources = nullptr;
  gLanguage = LanguageType::English;
  // Without this, a later language change would call ChangeLuanage with no loader and log errors.
  gLanguageFollow.Disconnect();
}

}  // namespace game
