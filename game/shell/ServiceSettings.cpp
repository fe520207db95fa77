/*
 * Reads the service settings from a JSON asset and holds the set in use for the whole program.
 * Load starts from the defaults and overwrites a field only with a value that passes its check, so
 * one bad entry adds an error line and the rest still loads. Reader does the field checks and
 * builds the path named in each error. Load does not change the current settings; its caller
 * passes the result to SetCurrent, and Current returns it from then on.
 */
#include "game/shell/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/resources/Resources.h"

namespace game {
namespace {

const std::string kFile = std::string(ServiceSettings::kAsset) + ".json";

ServiceSettings& Slot() {
  // Built on first use, so Current gives the defaults until SetCurrent has run. SetCurrent assigns
  // into this same object, so a reference obtained earlier shows the new values.
  static ServiceSettings current;
  return current;
}

// Reads the fields of one object, collecting faults as "file: path: problem".
class Reader {
 public:
  // Keeps references to the node and the error list, so the parsed document must outlive every
  // Reader made from it.
  Reader(const nlohmann::json& node, std::string path, std::vector<std::string>& errors)
      : node_(node), path_(std::move(path)), errors_(errors) {}

  const nlohmann::json* Find(const char* key) {
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
  }
  void Error(const std::string& field, const std::string& problem) {
    errors_.push_back(kFile + ": " + path_ + field + ": " + problem);
  }
  void String(const char* key, std::string& out) {
    // An absent key is no fault: out keeps the value it came with. A wrong type keeps it too, but
    // is reported.
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (v->is_string())
      out = v->get<std::string>();
    else
      Error(key, "must be a text");
  }
  // A web address: https only, nothing that is not printable.
  void Address(const char* key, std::string& out) {
    std::string value = out;
    String(key, value);
    // Equal means the key was absent, had the wrong type (already reported) or repeats the current
    // value, so there is nothing left to check.
    if (value == out) return;
    bool printable = true;
    for (unsigned char c : value) printable = printable && c > 0x20 && c != 0x7f;
    // An empty text is accepted and clears the address. The rfind from position 0 matches only at
    // the very start, and the comparison is case-sensitive.
    if (!value.empty() && (value.rfind("https://", 0) != 0 || !printable))
      Error(key, "must be an https:// address without spaces");
    else
      out = value;
  }
  void Int(const char* key, int& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    // A number written as 3.0 is parsed as floating point and is refused here.
    if (v->is_number_integer())
      out = v->get<int>();
    else
      Error(key, "must be a whole number");
  }
  Reader Child(const char* key) {
    const nlohmann::json* v = Find(key);
    // Static because the returned Reader refers to it. A missing or wrongly typed section reads as
    // this empty object, so its fields keep their defaults without an error for each. Paths grow
    // with every level: key "store" gives "store.", and a fault in gamePackage is reported as
    // "store.gamePackage".
    static const nlohmann::json empty = nlohmann::json::object();
    if (v && !v->is_object()) {
      Error(key, "must be an object");
      v = nullptr;
    }
    return Reader(v ? *v : empty, path_ + key + ".", errors_);
  }
  const nlohmann::json& node() const { return node_; }

 private:
  const nlohmann::json& node_;
  std::string path_;
  std::vector<std::string>& errors_;
};

bool IsHex(const std::string& s, std::size_t length) {
  if (s.size() != length) return false;
  // Taken as unsigned char because isxdigit is undefined for negative values, which a plain char
  // can hold.
  for (unsigned char c : s)
    if (!std::isxdigit(c)) return false;
  return true;
}

}  // namespace

ServiceSettings ServiceSettings::Load(engine::Resources& resources,
                                      std::vector<std::string>& errors) {
  // Both early returns below hand back these untouched defaults together with one error.
  ServiceSettings s;
  auto doc = resources.LoadJson(kAsset);
  if (!doc) {
    errors.push_back(kFile + ": missing or not valid JSON");
    return s;
  }
  if (!doc->is_object()) {
    errors.push_back(kFile + ": must hold one object");
    return s;
  }
  Reader root(*doc, "", errors);
  root.String("productName", s.productName);

  Reader store = root.Child("store");
  store.String("gamePackage", s.gamePackage);
  store.String("testPackage", s.testPackage);
  store.String("storeAppPackage", s.storeAppPackage);
  store.String("storeAppLink", s.storeAppLink);
  store.Address("storeWebLink", s.storeWebLink);
  if (const nlohmann::json* list = store.Find("promotedPackages")) {
    if (!list->is_array()) {
      store.Error("promotedPackages", "must be a list of package ids");
    } else {
      // Bad entries are reported by index and left out, so the list can end up shorter than the
      // one in the file.
      for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].is_string())
          s.promotedPackages.push_back((*list)[i].get<std::string>());
        else
          store.Error("promotedPackages[" + std::to_string(i) + "]", "must be a package id");
      }
    }
  }

  Reader web = root.Child("web");
  web.Address("privacyPolicyUrl", s.privacyPolicyUrl);
  web.Address("webUrl", s.webUrl);

  Reader analytics = root.Child("analytics");
  // Read into a copy so that a malformed key never reaches the settings; velaId below is handled
  // the same way. Empty is accepted for both.
  std::string key = s.analyticsAppKey;
  analytics.String("appKey", key);
  if (!key.empty() && !IsHex(key, 24))
    analytics.Error("appKey", "must be 24 hexadecimal digits");
  else
    s.analyticsAppKey = key;
  analytics.String("channel", s.analyticsChannel);

  Reader ads = root.Child("ads");
  ads.String("admobBannerId", s.admobBannerId);
  ads.String("admobFullId", s.admobFullId);
  ads.String("admobRewardId", s.admobRewardId);
  std::string vela = s.velaId;
  ads.String("velaId", vela);
  bool digits = vela.size() == 7;
  for (unsigned char c : vela) digits = digits && std::isdigit(c);
  if (!vela.empty() && !digits)
    ads.Error("velaId", "must be 7 digits");
  else
    s.velaId = vela;
  ads.String("chartboostAppId", s.chartboostAppId);
  ads.String("chartboostAppSign", s.chartboostAppSign);
  ads.Int("rewardCount", s.rewardCount);

  Reader services = root.Child("gameServices");
  services.String("coinLeaderboard", s.coinLeaderboard);
  services.String("levelLeaderboard", s.levelLeaderboard);
  if (const nlohmann::json* list = services.Find("achievements")) {
    // The position of an id matters here, so a list of another length is refused whole, while a
    // single bad entry keeps the default at its own index.
    if (!list->is_array() || list->size() != s.achievements.size()) {
      services.Error("achievements", "must be a list of 5 achievement ids");
    } else {
      for (std::size_t i = 0; i < s.achievements.size(); ++i) {
        if ((*list)[i].is_string())
          s.achievements[i] = (*list)[i].get<std::string>();
        else
          services.Error("achievements[" + std::to_string(i) + "]", "must be an id");
      }
    }
  }
  if (const nlohmann::json* titles = services.Find("titles")) {
    if (!titles->is_object()) {
      services.Error("titles", "must map ids to titles");
    } else {
      for (const auto& [id, title] : titles->items()) {
        if (title.is_string())
          s.titles.emplace_back(id, title.get<std::string>());
        else
          services.Error("titles." + id, "must be a text");
      }
    }
  }
  return s;
}

const ServiceSettings& ServiceSettings::Current() {
  return Slot();
}

void ServiceSettings::SetCurrent(ServiceSettings settings) {
  Slot() = std::move(settings);
}

// Falls back to the id itself, so the caller gets a text to show even for an id without a title.
std::string ServiceSettings::TitleOf(const std::string& id) const {
  for (const auto& [key, title] : titles)
    if (key == id) return title;
  return id;
}

}  // namespace game
