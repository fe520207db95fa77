/*
 * Simulates a store whose purchases wait for an explicit answer and are kept in an SQLite journal.
 * Initialize opens the journal and queues what must be delivered again. Purchase checks a request
 * and sets awaiting, which Confirm, Decline or Defer then settles. Outcomes gather in one queue,
 * and Tick, reached through BeginFrame, hands them to the completed or failed listeners. The
 * journal state moves from pending to purchased to acknowledged, with confirmed purchases starting
 * at purchased.
 */
#include "platform/purchasing/SandboxStore.h"

#include <cstdio>
#include <deque>
#include <random>

#include "engine/core/Log.h"
#include "platform/storage/Database.h"

namespace platform {
namespace {

// The CHECK words must match those in StateName and ParseState. IF NOT EXISTS leaves a table in an
// existing file as it is, so a state added here would still be refused by older journals.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS purchases("
    " token TEXT PRIMARY KEY,"
    " product TEXT NOT NULL,"
    " state TEXT NOT NULL CHECK(state IN ('pending','purchased','acknowledged')));";

const char* StateName(SandboxStore::State state) {
  switch (state) {
    case SandboxStore::State::Pending:
      return "pending";
    case SandboxStore::State::Purchased:
      return "purchased";
    case SandboxStore::State::Acknowledged:
      return "acknowledged";
  }
  return "pending";
}

std::optional<SandboxStore::State> ParseState(const std::string& text) {
  if (text == "pending") return SandboxStore::State::Pending;
  if (text == "purchased") return SandboxStore::State::Purchased;
  if (text == "acknowledged") return SandboxStore::State::Acknowledged;
  return std::nullopt;
}

}  // namespace

struct SandboxStore::Impl {
  std::string path;
  std::vector<StoreProduct> catalogue;
  std::unique_ptr<Database> db;
  // One purchase at a time can wait: while this is set, Purchase turns down further requests.
  std::optional<std::size_t> awaiting;  // index into catalogue
  struct Outcome {
    bool completed;
    PurchaseReceipt receipt;  // productId only for a failure
    std::string reason;
  };
  std::deque<Outcome> queue;
  // Completed outcomes held back while nobody listens; kept so a frame builds no container.
  std::deque<Outcome> later;
  // Two draws fill the low and high halves of the 64-bit seed. The cast must come before the
  // shift, because shifting a 32-bit value by 32 is undefined.
  std::mt19937_64 tokens{std::random_device{}() ^ (std::uint64_t(std::random_device{}()) << 32)};

  std::string NewToken() {
    // The prefix takes 4 characters and the two numbers 16 hex digits each, so 36 and the
    // terminator fit in 40.
    char buf[40];
    std::snprintf(buf, sizeof buf, "sbx.%016llx%016llx", static_cast<unsigned long long>(tokens()),
                  static_cast<unsigned long long>(tokens()));
    return buf;
  }

  void Fail(std::string productId, std::string reason) {
    queue.push_back({false, {std::move(productId), {}, false}, std::move(reason)});
  }

  // Records a new purchase; the token, or empty when the journal refused it.
  std::string Record(const std::string& productId, State state) {
    // A token already in the journal is drawn again, up to four draws in all; a failed insert is
    // not retried.
    for (int attempt = 0; attempt < 4; ++attempt) {
      std::string token = NewToken();
      auto exists = db->Prepare("SELECT 1 FROM purchases WHERE token=?1");
      exists.Bind(1, token);
      if (exists.Next()) continue;
      auto insert = db->Prepare("INSERT INTO purchases(token, product, state) VALUES(?1, ?2, ?3)");
      insert.Bind(1, token).Bind(2, productId).Bind(3, std::string_view(StateName(state)));
      if (!insert.Run()) return {};
      return token;
    }
    return {};
  }

  // Pending rows do not count: ownership starts once the purchase has gone through.
  bool Owned(const std::string& productId) {
    auto q = db->Prepare(
        "SELECT 1 FROM purchases WHERE product=?1 AND state IN ('purchased','acknowledged')");
    q.Bind(1, productId);
    return q.Next();
  }
};

SandboxStore::SandboxStore(std::string journalPath, std::vector<StoreProduct> catalogue)
    : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(journalPath);
  impl_->catalogue = std::move(catalogue);
}

SandboxStore::~SandboxStore() = default;

bool SandboxStore::IsInitialized() const {
  return impl_->db != nullptr;
}

const std::vector<StoreProduct>& SandboxStore::catalogue() const {
  return impl_->catalogue;
}

// The pointer leads into the catalogue, which is set once in the constructor, so it stays valid as
// long as the store.
const StoreProduct* SandboxStore::Find(std::string_view productId) const {
  for (const auto& p : impl_->catalogue)
    if (p.id == productId) return &p;
  return nullptr;
}

void SandboxStore::Initialize() {
  // Reading the journal a second time would queue the same purchases twice. After a failed open db
  // is still null, so a later call can try again.
  if (impl_->db) return;
  std::string error;
  impl_->db = Database::Open(impl_->path, kSchema, error);
  if (!impl_->db) {
    engine::Log::Error("store: cannot open the purchase journal {}: {}; nothing can be bought",
                       impl_->path, error);
    return;
  }
  // Purchases the game has not acknowledged are delivered again; owned non-consumables
  // are restored.
  auto rows = impl_->db->Prepare("SELECT token, product, state FROM purchases ORDER BY rowid");
  int replayed = 0, restored = 0;
  while (rows.Next()) {
    std::string token = rows.Text(0), product = rows.Text(1);
    std::optional<State> state = ParseState(rows.Text(2));
    // A state that did not parse is nullopt, which equals neither value, so such a row is skipped.
    // Pending rows are passed over too and wait for CompletePending.
    if (state == State::Purchased) {
      impl_->queue.push_back({true, {product, token, false}, {}});
      ++replayed;
    } else if (state == State::Acknowledged) {
      const StoreProduct* p = Find(product);
      // An acknowledged consumable is used up, and a product no longer in the catalogue cannot be
      // classed, so neither is restored.
      if (p && !p->consumable) {
        impl_->queue.push_back({true, {product, token, true}, {}});
        ++restored;
      }
    }
  }
  engine::Log::Info("store: sandbox store open ({} to deliver again, {} restored)", replayed,
                    restored);
}

// Refusals are queued rather than emitted, so the caller gets control back before a listener hears
// of them. A purchase that passes the checks gets no outcome until it is answered.
void SandboxStore::Purchase(std::string_view productId) {
  std::string id(productId);
  if (!impl_->db) {
    impl_->Fail(id, "the store is not connected");
    return;
  }
  if (impl_->awaiting) {
    impl_->Fail(id, "another purchase is waiting for an answer");
    return;
  }
  const StoreProduct* product = Find(productId);
  if (!product) {
    impl_->Fail(id, "the store does not sell this product");
    return;
  }
  if (!product->consumable && impl_->Owned(id)) {
    impl_->Fail(id, "already owned");
    return;
  }
  // Find returned an element of this same vector, so the pointer difference is its index: the
  // third product gives 2.
  impl_->awaiting = static_cast<std::size_t>(product - impl_->catalogue.data());
  engine::Log::Info("store: confirm {} for {}", product->id, product->price);
}

const StoreProduct* SandboxStore::awaiting() const {
  return impl_->awaiting ? &impl_->catalogue[*impl_->awaiting] : nullptr;
}

// The result says whether a purchase was waiting, not whether it succeeded: a journal failure also
// returns true and arrives as a failed event.
bool SandboxStore::Confirm() {
  if (!impl_->awaiting) return false;
  std::string id = impl_->catalogue[*impl_->awaiting].id;
  impl_->awaiting.reset();
  // The journal is written before the outcome is queued. If the program stops in between, the row
  // is already purchased and the next Initialize delivers it.
  std::string token = impl_->Record(id, State::Purchased);
  if (token.empty()) {
    impl_->Fail(id, "the store could not record the purchase");
    return true;
  }
  engine::Log::Info("store: {} bought", id);
  impl_->queue.push_back({true, {id, token, false}, {}});
  return true;
}

// Nothing reaches the journal here, so a declined purchase leaves no trace after a restart.
bool SandboxStore::Decline() {
  if (!impl_->awaiting) return false;
  std::string id = impl_->catalogue[*impl_->awaiting].id;
  impl_->awaiting.reset();
  impl_->Fail(id, "cancelled by the player");
  return true;
}

bool SandboxStore::Defer() {
  if (!impl_->awaiting) return false;
  std::string id = impl_->catalogue[*impl_->awaiting].id;
  impl_->awaiting.reset();
  // A recorded deferral queues no outcome; the listeners hear of it when CompletePending moves the
  // row on.
  if (impl_->Record(id, State::Pending).empty())
    impl_->Fail(id, "the store could not record the purchase");
  else
    engine::Log::Info("store: {} is pending", id);
  return true;
}

// Completes the oldest pending purchase, one per call. False means that no journal is open,
// nothing is pending or the update failed.
bool SandboxStore::CompletePending() {
  if (!impl_->db) return false;
  auto q = impl_->db->Prepare(
      "SELECT token, product FROM purchases WHERE state='pending' ORDER BY rowid LIMIT 1");
  if (!q.Next()) return false;
  std::string token = q.Text(0), product = q.Text(1);
  auto update = impl_->db->Prepare(
      "UPDATE purchases SET state='purchased' WHERE token=?1 AND state='pending'");
  update.Bind(1, token);
  // Nothing is queued unless the new state was stored; otherwise the game could grant a purchase
  // that the journal still calls pending.
  if (!update.Run()) return false;
  engine::Log::Info("store: pending {} went through", product);
  impl_->queue.push_back({true, {product, token, false}, {}});
  return true;
}

int SandboxStore::pendingCount() const {
  if (!impl_->db) return 0;
  auto q = impl_->db->Prepare("SELECT count(*) FROM purchases WHERE state='pending'");
  return q.Next() ? static_cast<int>(q.Int(0)) : 0;
}

void SandboxStore::Acknowledge(std::string_view token) {
  if (!impl_->db) return;
  // The state condition keeps a pending purchase from skipping to acknowledged. A token that is
  // unknown or already acknowledged matches no row, so repeating the call changes nothing.
  auto update = impl_->db->Prepare(
      "UPDATE purchases SET state='acknowledged' WHERE token=?1 AND state='purchased'");
  update.Bind(1, token);
  if (!update.Run()) engine::Log::Error("store: cannot acknowledge {}", token);
}

// Gives nullopt when the journal is not open, the token is unknown or the stored state does not
// parse.
std::optional<SandboxStore::State> SandboxStore::StateOf(std::string_view token) const {
  if (!impl_->db) return std::nullopt;
  auto q = impl_->db->Prepare("SELECT state FROM purchases WHERE token=?1");
  q.Bind(1, token);
  if (!q.Next()) return std::nullopt;
  return ParseState(q.Text(0));
}

// Lists tokens in any state, in the order they were recorded.
std::vector<std::string> SandboxStore::TokensOf(std::string_view productId) const {
  std::vector<std::string> tokens;
  if (!impl_->db) return tokens;
  auto q = impl_->db->Prepare("SELECT token FROM purchases WHERE product=?1 ORDER BY rowid");
  q.Bind(1, productId);
  while (q.Next()) tokens.push_back(q.Text(0));
  return tokens;
}

std::size_t SandboxStore::queued() const {
  return impl_->queue.size();
}

void SandboxStore::Tick() {
  // Completed purchases wait for a listener; a failure nobody hears is only logged.
  // Only what was queued before this delivery: a listener that queues more (a new purchase
  // failing at once) is answered next frame. The steady frame has nothing queued and must
  // not touch the heap.
  if (impl_->queue.empty()) return;
  std::deque<Impl::Outcome>& later = impl_->later;
  later.clear();
  for (std::size_t n = impl_->queue.size(); n > 0 && !impl_->queue.empty(); --n) {
    // Moved out and popped before a listener runs, so changes a listener makes to the queue cannot
    // touch the receipt it is reading.
    Impl::Outcome outcome = std::move(impl_->queue.front());
    impl_->queue.pop_front();
    if (outcome.completed) {
      if (!completed_.HasListeners()) {
        later.push_back(std::move(outcome));
        continue;
      }
      completed_.Emit(outcome.receipt);
    } else {
      engine::Log::Info("store: purchase of {} failed: {}", outcome.receipt.productId,
                        outcome.reason);
      failed_.Emit(outcome.receipt.productId, outcome.reason);
    }
  }
  // Walking backwards while pushing to the front keeps the order: with A and B held back and C
  // queued during delivery, B goes in first and then A, giving A, B, C.
  for (auto it = later.rbegin(); it != later.rend(); ++it) impl_->queue.push_front(std::move(*it));
  later.clear();
}

void SandboxStore::BeginFrame(engine::World&) {
  Tick();
}

}  // namespace platform
