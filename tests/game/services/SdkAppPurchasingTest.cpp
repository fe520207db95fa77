/*
 * Follows in-app purchases from the game's request through the sandbox store's confirmation to the
 * grant, its toast, its analytics event and the acknowledgement. Tests start the game through the
 * fixture, call SdkPurchasing, answer for the store with Confirm, Decline or Defer, and step
 * frames so that the result arrives. The rule behind them is one grant per purchase: a charged
 * purchase stays Purchased until the game acknowledges it, and a receipt saved under its token
 * stops a second delivery from granting again. The last test checks that rule across a real
 * process death.
 */
#include "game/services/SdkAppPurchasing.h"
#include "game/shell/ShopGrant.h"

#include <signal.h>
#include <sys/wait.h>

#include "ServicesFixture.h"
#include "game/data/PreferenceStore.h"

namespace servicetest {
namespace {

using game::SdkAppPurchasing;
using SdkAppPurchasingTest = ServicesFixture;

struct Wallet {
  int coins, diamonds, nos;
  // Diamonds are read from Tickets(), because that is the balance the .diamonds products raise.
  static Wallet Of(game::PlayerManager& p) { return {p.Coins(), p.Tickets(), p.Nos()}; }
};

// Buys a product through the game and the confirm card, and lets the store deliver it.
void Buy(platform::SandboxStore& store, const std::string& id, engine::World& world) {
  SdkAppPurchasing::Instence->SdkPurchasing(id);
  // A request only puts the product up for confirmation, so a product must be awaiting before
  // Confirm has anything to act on. A failed ASSERT returns from Buy alone; the calling test
  // carries on.
  ASSERT_NE(store.awaiting(), nullptr) << id;
  store.Confirm();
  // Delivery needs a frame after Confirm. One is enough for remove.ads, whose flag and toast are
  // read straight after Buy.
  world.Step(1.0 / 60.0);
}

// Buys twelve products in one session, so each row is measured against the balance the earlier
// rows left. For 110.diamonds, Tickets must rise by 110 while coins and nos stay where they stood.
TEST_F(SdkAppPurchasingTest, EachProductGrantsItsAmountOnce) {
  struct Case {
    const char* id;
    int coins, diamonds, nos;
    const char* sprite;
  };
  const Case cases[] = {
      {"15000.coins", 15000, 0, 0, "icons/coin"},
      {"200000.coins", 200000, 0, 0, "icons/coin"},
      {"1300000.coins", 1300000, 0, 0, "icons/coin"},
      {"110.diamonds", 0, 110, 0, "icons/diamond"},
      {"720.diamonds", 0, 720, 0, "icons/diamond"},
      {"1250.diamonds", 0, 1250, 0, "icons/diamond"},
      {"2700.diamonds", 0, 2700, 0, "icons/diamond"},
      {"7500.diamonds", 0, 7500, 0, "icons/diamond"},
      {"18000.diamonds", 0, 18000, 0, "icons/diamond"},
      {"30.nos", 0, 0, 30, "icons/nitro"},
      {"75.nos", 0, 0, 75, "icons/nitro"},
      {"150.nos", 0, 0, 150, "icons/nitro"},
  };
  StartGame();
  std::vector<SdkAppPurchasing::Grant> animated;
  ASSERT_TRUE(SdkAppPurchasing::Instence);
  // Collects one signal per product, twelve in all. The handler writes to a local vector by
  // reference, so it is disconnected before the restart further down.
  engine::Connection animating = SdkAppPurchasing::Instence->garageCounterChanged.Connect(
      [&](SdkAppPurchasing::Grant g) { animated.push_back(g); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Emptied for each row so that the comparison with the whole vector below proves this product
    // raised exactly one toast.
    toasts.clear();
    Wallet before = Wallet::Of(player());
    Buy(*store, c.id, *world);
    Frames(3);
    Wallet after = Wallet::Of(player());
    EXPECT_EQ(after.coins - before.coins, c.coins);
    EXPECT_EQ(after.diamonds - before.diamonds, c.diamonds);
    EXPECT_EQ(after.nos - before.nos, c.nos);
    // The event log is not cleared between rows; a count of 1 holds because each id is bought
    // once.
    EXPECT_EQ(Count(std::string("Shop / ") + c.id), 1);
    EXPECT_EQ(toasts, std::vector<std::string>{std::string("+") + c.id});
    auto tokens = store->TokensOf(c.id);
    // One purchase gives one token, and the ASSERT guards the index on the next line.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(store->StateOf(tokens[0]), platform::SandboxStore::State::Acknowledged);
  }
  EXPECT_EQ(animated.size(), std::size(cases));
  animating.Disconnect();

  // A later start delivers nothing again: every purchase was acknowledged.
  Wallet before = Wallet::Of(player());
  // The restart keeps the user folder, so the new store works from the journal that the first run
  // wrote.
  StartGame();
  Frames(3);
  Wallet after = Wallet::Of(player());
  EXPECT_EQ(after.coins, before.coins);
  EXPECT_EQ(after.diamonds, before.diamonds);
  EXPECT_EQ(after.nos, before.nos);
}

TEST_F(SdkAppPurchasingTest, RemoveAdsIsStoredAtOnceAndRestoredAtStartAfterAWipe) {
  StartGame();
  Buy(*store, "remove.ads", *world);
  EXPECT_TRUE(game::GameManager::RemoveAdsHolds());
  EXPECT_EQ(toasts.back(), "Remove Ads");
  // A banner requested after the purchase must not appear, while the rewarded card requested next
  // still must.
  game::GameManager::ShowBannerAd(game::BannerAdPosition::Bottom, game::BannerAdSize::Banner);
  EXPECT_FALSE(ads->bannerShown());
  game::GameManager::ShowRewardedAd(game::AdGetType::Coins);
  EXPECT_EQ(ads->card(), platform::HouseAds::Card::Rewarded) << "rewarded ads stay";

  // Later runs keep it; a run whose saves were wiped gets it back from the store.
  StartGame();
  EXPECT_TRUE(game::GameManager::RemoveAdsHolds());
  // This clears the preferences but not the store's journal, which is a file of its own. The flag
  // can therefore come back only through the store's record of the purchase.
  prefs->DeleteAll();
  StartGame();
  // The restored purchase arrives through the store, so frames have to pass before the flag is
  // read.
  Frames(2);
  EXPECT_TRUE(game::GameManager::RemoveAdsHolds());
}

TEST_F(SdkAppPurchasingTest, AStoreProductOutsideTheTableGrantsItsGoodsRowThroughItsShopItem) {
  StartGame();
  int coins = player().Coins();
  // Nothing grants it yet: the game does not let the store charge for it.
  toasts.clear();
  // The store's catalogue sells super.gift, but no shop item is registered for it in this start.
  // The request must end in a toast, with nothing awaiting confirmation and no token made.
  SdkAppPurchasing::Instence->SdkPurchasing("super.gift");
  Frame();
  EXPECT_EQ(store->awaiting(), nullptr);
  EXPECT_EQ(toasts, std::vector<std::string>{"not available"});
  EXPECT_TRUE(store->TokensOf("super.gift").empty());
  // One charged all the same (an older build sold it) is left for the store to offer again.
  store->Purchase("super.gift");
  store->Confirm();
  Frame();
  EXPECT_EQ(player().Coins(), coins) << "no shop item yet: nothing to grant with";
  auto tokens = store->TokensOf("super.gift");
  ASSERT_EQ(tokens.size(), 1u);
  // Purchased means charged but not acknowledged. Acknowledging here would lose the goods, since
  // the store would not offer the purchase again.
  EXPECT_EQ(store->StateOf(tokens[0]), platform::SandboxStore::State::Purchased)
      << "left for the store to offer again";

  // The next start, with the shop item registered before the store delivers again, grants
  // it once.
  Start();
  ASSERT_TRUE(world->LoadScene("Garage"));
  Frame();
  auto& item = world->CreateObject("GiftItem").AddComponent<engine::Image>();
  game::GameContext::gameContext->ProDictionary["super.gift"] = &item;
  int grants = 0;
  // Passes the call on to a std::function, so the test can count grants and reach the player from
  // a lambda. The world is given only a pointer to this local object; the StartGame below replaces
  // that world while the object is still in scope.
  struct Shop final : game::ShopGrant {
    std::function<void(engine::Component&)> grant;
    void GrantShopItem(engine::Component& c) override { grant(c); }
  } shop;
  shop.grant = [&](engine::Component& c) {
    EXPECT_EQ(&c, &item);
    ++grants;
    player().AddCoins(50000);
  };
  world->Provide<game::ShopGrant>(&shop);
  coins = player().Coins();
  world->Instantiate("Services");
  Frames(2);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(player().Coins(), coins + 50000);
  // The token was read from the previous store object, yet it still names the purchase, because
  // both stores use the same journal.
  EXPECT_EQ(store->StateOf(tokens[0]), platform::SandboxStore::State::Acknowledged);
  StartGame();
  Frames(2);
  EXPECT_EQ(grants, 1) << "restored, but its receipt is kept";
}

TEST_F(SdkAppPurchasingTest, FailuresAndAStoreThatIsNotConnected) {
  StartGame();
  int coins = player().Coins();
  SdkAppPurchasing::Instence->SdkPurchasing("15000.coins");
  // The requested id is remembered while the store waits for an answer.
  EXPECT_EQ(SdkAppPurchasing::Instence->pItem(), "15000.coins");
  store->Decline();
  Frame();
  EXPECT_EQ(toasts.back(), "购买失败");
  EXPECT_EQ(player().Coins(), coins);

  // A store that is not connected: the player is told, and the connection starts.
  platform::SandboxStore offline(UserFile("other.db"), Catalogue());
  world->Provide<platform::Purchasing>(&offline);
  SdkAppPurchasing::Instence->SdkPurchasing("15000.coins");
  EXPECT_EQ(toasts.back(), "AppPurchasing failed");
  EXPECT_TRUE(offline.IsInitialized());
  // The failed request is not kept for later: even once connected, the store has nothing awaiting,
  // so the player has to ask again.
  EXPECT_EQ(offline.awaiting(), nullptr);
  // Puts the fixture's store back before the local one is destroyed, as the world lives on until
  // the fixture stops it.
  world->Provide<platform::Purchasing>(static_cast<platform::Purchasing*>(store));
}

TEST_F(SdkAppPurchasingTest, APendingPurchaseGrantsNothingUntilItCompletes) {
  StartGame();
  int coins = player().Coins();
  SdkAppPurchasing::Instence->SdkPurchasing("15000.coins");
  // A deferred purchase is neither failed nor completed. Three frames pass without coins, and the
  // 15000 arrive in the frame after CompletePending.
  store->Defer();
  Frames(3);
  EXPECT_EQ(player().Coins(), coins);
  store->CompletePending();
  Frames(1);
  EXPECT_EQ(player().Coins(), coins + 15000);
}

// The store of a program that dies by SIGKILL right after the game recorded the grant,
// before its acknowledgement reached the store.
class DyingStore : public platform::Purchasing {
 public:
  // Passes the inner store's results on through its own signals, so a game connected to this
  // object still hears them. The handlers capture this, and the connections, being members of the
  // derived class, are destroyed before the base's signals.
  explicit DyingStore(platform::SandboxStore& inner) : inner_(inner) {
    onCompleted_ = inner_.OnCompleted().Connect(
        [this](const platform::PurchaseReceipt& r) { completed_.Emit(r); });
    onFailed_ = inner_.OnFailed().Connect(
        [this](const std::string& id, const std::string& why) { failed_.Emit(id, why); });
  }
  bool IsInitialized() const override { return inner_.IsInitialized(); }
  void Initialize() override { inner_.Initialize(); }
  void Purchase(std::string_view id) override { inner_.Purchase(id); }
  // SIGKILL cannot be caught, so no destructor or later save runs. Whatever the parent finds on
  // disk was written before this call.
  void Acknowledge(std::string_view) override { raise(SIGKILL); }

 private:
  platform::SandboxStore& inner_;
  engine::Connection onCompleted_, onFailed_;
};

TEST_F(SdkAppPurchasingTest, AKillBetweenGrantAndAcknowledgementReplaysToExactlyOneGrant) {
  // The start wallet and the purchase's effect, from a clean run.
  StartGame();
  // The starting balance is measured in a run of its own, then the user folder is emptied so that
  // the child begins from the same state.
  const int startCoins = player().Coins();
  Stop();
  std::filesystem::remove_all(userDir());
  std::filesystem::create_directories(userDir());

  // The fork comes after Stop, so the child inherits no open world, preferences or store from the
  // parent.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    platform::SandboxStore* inner = nullptr;
    std::unique_ptr<DyingStore> dying;
    Start();
    inner = store;
    dying = std::make_unique<DyingStore>(*inner);
    // The wrapper needs the sandbox store that Start creates, so it cannot be passed to Start. It
    // has to be provided before Load, which brings in the Services object that uses it.
    world->Provide<platform::Purchasing>(dying.get());
    Load("Garage");
    SdkAppPurchasing::Instence->SdkPurchasing("15000.coins");
    inner->Confirm();
    Frames(2);  // grants, then dies acknowledging
    // Reached only if no acknowledgement was made. The parent then sees a normal exit with status
    // 3 instead of a signal, and its assertion fails.
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  {
    // The child died with the grant and its receipt saved, the store not told.
    engine::Prefs saved(userDir());
    EXPECT_EQ(saved.GetInt("STR_COINS"), startCoins + 15000);
    // Opens the journal the child left behind. The enclosing block closes it and the preferences
    // before the runs below open the same files.
    platform::SandboxStore journal(UserFile(platform::SandboxStore::kJournalName), Catalogue());
    journal.Initialize();
    auto tokens = journal.TokensOf("15000.coins");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(journal.StateOf(tokens[0]), platform::SandboxStore::State::Purchased);
    EXPECT_TRUE(saved.HasKey(SdkAppPurchasing::ReceiptKey(tokens[0])));
  }

  // The first run finds the purchase still Purchased but its receipt saved, so it acknowledges
  // without granting. The second finds it Acknowledged. The balance is startCoins + 15000 both
  // times, not startCoins + 30000.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "first start after the kill" : "the start after that");
    StartGame();
    Frames(3);
    EXPECT_EQ(player().Coins(), startCoins + 15000);
    auto tokens = store->TokensOf("15000.coins");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(store->StateOf(tokens[0]), platform::SandboxStore::State::Acknowledged);
    EXPECT_TRUE(game::PreferenceStore(*prefs).HasKey(SdkAppPurchasing::ReceiptKey(tokens[0])));
  }
}

}  // namespace
}  // namespace servicetest
