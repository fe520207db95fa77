/*
 * Implements the script commands that stand in for the player and the outside services.
 * AddServiceCommands binds each command to its target, and a null target fails the command with a
 * message. The commands that end an ad or a purchase act on their first call, then return Running
 * on later calls until the service has delivered the outcome or the frame limit passes. The others
 * finish in a single call.
 */
#include "game/services/ServiceCommands.h"

#include "engine/core/JsonField.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/automation/ScriptRunner.h"
#include "game/services/SdkAppPurchasing.h"
#include "game/shell/GameManager.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/JsonlAnalytics.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/purchasing/SandboxStore.h"

namespace game {
namespace {

using engine::ScriptCall;
using engine::ScriptStatus;

// Frames a command waits for the service to deliver what it caused.
constexpr std::int64_t kDeliveryFrames = 120;

ScriptStatus Ads(ScriptCall& call, platform::HouseAds* ads) {
  if (!call.ArgCount(1, 2)) return ScriptStatus::Failed;
  if (!ads) return call.Fail("expected the house ads, found another ad service");
  const std::string_view word = call.arg(0);
  // The action belongs to the first call alone; later calls of the same command skip to the
  // outcome check, so an ad is not finished twice.
  if (call.first()) {
    // Readiness words are tried first and end the command at once, as they change a setting and
    // cause no delivery to wait for.
    if (auto readiness = platform::ParseAdReadiness(word)) {
      ads->SetReadiness(*readiness);
      return ScriptStatus::Done;
    }
    if (word == "request") {
      // What a screen's free-reward button does: ask the façade for an ad of a kind.
      if (!call.ArgCount(2, 2)) return ScriptStatus::Failed;
      // Kinds are matched by the façade's own names, so a script's word must equal what
      // AdGetTypeName returns, such as "Coins".
      for (AdGetType kind : {AdGetType::Coins, AdGetType::Nos, AdGetType::DoubleReward,
                             AdGetType::FreeBonus, AdGetType::CarUpMax}) {
        if (call.arg(1) == GameManager::AdGetTypeName(kind)) {
          GameManager::ShowRewardedAd(kind);
          return ScriptStatus::Done;
        }
      }
      return call.Fail(fmt::format(
          "expected Coins, Nos, DoubleReward, FreeBonus or CarUpMax, found \"{}\"", call.arg(1)));
    }
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    if (word != "complete" && word != "skip")
      return call.Fail(
          fmt::format("expected ready, none, slow, request, complete or skip, found \"{}\"", word));
    // Without this check the command could report success although no rewarded ad was there to
    // end.
    if (ads->card() != platform::HouseAds::Card::Rewarded)
      return call.Fail("expected a rewarded ad on show, found none");
    ads->FinishRewarded(word == "complete");
    call.counter() = 0;
  }
  if (!ads->outcomePending()) return ScriptStatus::Done;
  // The counter starts at 0 and rises once per check, so 120 checks may return Running and the
  // 121st fails.
  if (++call.counter() > kDeliveryFrames)
    return call.Fail("the rewarded ad's outcome was never delivered");
  return ScriptStatus::Running;
}

ScriptStatus Store(ScriptCall& call, platform::SandboxStore* store) {
  if (!call.ArgCount(1, 2)) return ScriptStatus::Failed;
  if (!store) return call.Fail("expected the sandbox store, found another store");
  const std::string_view word = call.arg(0);
  if (word == "buy") {
    // What a shop item does: ask the purchase component for a store product.
    if (!call.ArgCount(2, 2)) return ScriptStatus::Failed;
    SdkAppPurchasing* purchasing = SdkAppPurchasing::Instence.get();
    if (!purchasing) return call.Fail("expected the purchase component, found none");
    // Done means the request was made, not that a purchase began: a refused product or a store
    // still connecting ends here too.
    purchasing->SdkPurchasing(std::string(call.arg(1)));
    return ScriptStatus::Done;
  }
  if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
  if (call.first()) {
    bool acted = false;
    // The second call is tried only if the first returns false, so one "complete" never confirms a
    // card and completes a pending purchase together.
    if (word == "complete")
      acted = store->Confirm() || store->CompletePending();
    else if (word == "fail")
      acted = store->Decline();
    else if (word == "pending")
      acted = store->Defer();
    else
      return call.Fail(fmt::format("expected buy, complete, fail or pending, found \"{}\"", word));
    if (!acted)
      return call.Fail(word == "complete"
                           ? "expected a purchase waiting for confirmation or pending, found none"
                           : "expected a purchase waiting for confirmation, found none");
    call.counter() = 0;
  }
  // Waits for the store's queue to empty, so the script's next command sees the purchase already
  // handled. The limit works as in Ads.
  if (store->queued() == 0) return ScriptStatus::Done;
  if (++call.counter() > kDeliveryFrames)
    return call.Fail("the purchase's outcome was never delivered (nobody listens to the store)");
  return ScriptStatus::Running;
}

ScriptStatus Login(ScriptCall& call, platform::LocalGameServices* services) {
  if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
  if (!services) return call.Fail("expected the local game services, found others");
  const std::string_view word = call.arg(0);
  if (word != "ok" && word != "fail")
    return call.Fail(fmt::format("expected ok or fail, found \"{}\"", word));
  // Sets the answer without starting a sign-in, so there is nothing to wait for.
  services->SetLoginSucceeds(word == "ok");
  return ScriptStatus::Done;
}

// Reads the analytics file once and does not wait: an event written after this call is missed. Id
// and label must both match exactly.
ScriptStatus ExpectEvent(ScriptCall& call, const ServiceCommandTargets& t) {
  if (!call.ArgCount(2, 2)) return ScriptStatus::Failed;
  const std::string_view id = call.arg(0), label = call.arg(1);
  std::vector<std::string> seen;
  for (const auto& line : platform::JsonlAnalytics::ReadLines(t.analyticsFile, t.analyticsStart)) {
    // Declared inside the loop so that one line's values cannot carry over to the next.
    std::string kind, lineId, lineLabel;
    engine::JsonField::Read(line, "kind", kind);
    engine::JsonField::Read(line, "id", lineId);
    engine::JsonField::Read(line, "label", lineLabel);
    if (kind != "event") continue;
    if (lineId == id && lineLabel == label) return ScriptStatus::Done;
    seen.push_back(lineId + " / " + lineLabel);
  }
  std::string found = "none";
  if (!seen.empty()) {
    found.clear();
    // Lists at most the last 8 events: with 10 seen it starts at index 2, with 8 or fewer at 0.
    // The size test also keeps the unsigned subtraction from wrapping.
    for (std::size_t i = seen.size() > 8 ? seen.size() - 8 : 0; i < seen.size(); ++i)
      found += (found.empty() ? "" : ", ") + seen[i];
  }
  return call.Fail(fmt::format("expected analytics event {} / {}, found {}", id, label, found));
}

}  // namespace

// The lambdas copy what they need from targets, so the struct may go away after this call. The
// services it points to must live as long as the commands can run.
void AddServiceCommands(engine::ScriptRunner& runner, const ServiceCommandTargets& targets) {
  runner.AddCommand("ads", [ads = targets.ads](ScriptCall& c) { return Ads(c, ads); });
  runner.AddCommand("store", [store = targets.store](ScriptCall& c) { return Store(c, store); });
  runner.AddCommand("services login",
                    [s = targets.services](ScriptCall& c) { return Login(c, s); });
  runner.AddCommand("expect event", [targets](ScriptCall& c) { return ExpectEvent(c, targets); });
}

}  // namespace game
