#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "platform/purchasing/Purchasing.h"

namespace platform {

// A product the sandbox store sells, with the price label its confirm card shows.
struct StoreProduct {
  std::string id;
  std::string price;
  bool consumable = true;
};

// The desktop store: it asks the player to confirm each product with its price label, and
// no money moves. It keeps a real store's contract in an SQLite journal (purchases.db):
// every purchase gets a unique token and is recorded before it is delivered; it is
// delivered again at each start until the game acknowledges it; a pending purchase delivers
// nothing until it completes; owned non-consumables are delivered again at start as
// restored. Outcomes are delivered at the start of a frame, and completed purchases wait
// there until someone listens.
class SandboxStore : public Purchasing, public engine::System {
 public:
  enum class State { Pending, Purchased, Acknowledged };

  SandboxStore(std::string journalPath, std::vector<StoreProduct> catalogue);
  ~SandboxStore() override;
  SandboxStore(const SandboxStore&) = delete;
  SandboxStore& operator=(const SandboxStore&) = delete;

  static constexpr const char* kJournalName = "purchases.db";

  bool IsInitialized() const override;
  // Opens the journal and queues what must be delivered again.
  void Initialize() override;
  void Purchase(std::string_view productId) override;
  void Acknowledge(std::string_view token) override;

  const std::vector<StoreProduct>& catalogue() const;
  const StoreProduct* Find(std::string_view productId) const;

  // ---- the confirm card
  // The product waiting for the player's answer, or null.
  const StoreProduct* awaiting() const;
  // The player buys: a token is recorded, then the purchase is delivered.
  bool Confirm();
  // The player cancels: the purchase fails.
  bool Decline();
  // The payment is held (pending): recorded, nothing delivered until CompletePending.
  bool Defer();
  // The oldest pending purchase goes through and is delivered. False if there is none.
  bool CompletePending();
  int pendingCount() const;

  // The journal's state of a purchase (tests, diagnostics).
  std::optional<State> StateOf(std::string_view token) const;
  std::vector<std::string> TokensOf(std::string_view productId) const;

  // Outcomes waiting to be delivered.
  std::size_t queued() const;
  // Delivers the queued outcomes.
  void Tick();
  void BeginFrame(engine::World& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
