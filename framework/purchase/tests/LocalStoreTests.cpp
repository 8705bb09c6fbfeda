/*
 * Runs the test store, the command queue and the receipt validator against a local back end over
 * loopback HTTP. The LocalStore fixture owns the back end, its routes and the data folder; Join
 * logs a player in and wires up that player's client, queue, store and validator. Nothing moves by
 * itself: Until turns the frames and polls the transport until a condition holds, so whatever
 * needs an answer from the back end is followed by a wait. The last test needs no back end and
 * checks how shipped prices replace placeholders.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/base/ScopedRuntimeSettings.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeConnectivityWatcher.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/network/tests/backend/StoreRoute.hpp"
#include "framework/purchase/BackendReceiptValidator.hpp"
#include "framework/purchase/LocalStoreService.hpp"
#include "framework/purchase/StoreAnswers.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Purchase;
using Network::Testing::LocalBackend;
using Network::Testing::LoginRoute;
using Network::Testing::LoginRouteOptions;
using Network::Testing::PacketRoute;
using Network::Testing::StoreRoute;

constexpr const char* ProductsJson =
    R"({"products":[{"id":"mg.pack.small","locale":"Small pack","price":4.99,"currency":"USD",)"
    R"("formatted_price":"$4.99"},{"id":"mg.pack.big","locale":"Big pack","price":9.99,"currency":"USD",)"
    R"("formatted_price":"$9.99"}]})";

class Endpoint : public Engyn::Object, public Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(UrlOf(uri));
    req.SetMethod(Network::HttpRequest::MethodType::POST);
    // Empty until Join has read the login answer; from then on the requests set up here carry the
    // session.
    if (!SessionId.empty()) req.AddQueryParam("session_id", SessionId);
  }
  std::string SessionId;
  std::function<std::string(const std::string&)> UrlOf;

 private:
  std::optional<std::string> _base = std::string("http://127.0.0.1/");
};

// One player's queue and test store against the local back end.
struct Player {
  std::shared_ptr<Network::EngynWebRequestHttpClient> client;
  std::shared_ptr<Endpoint> endpoint = std::make_shared<Endpoint>();
  std::shared_ptr<ServerSync::CommandQueue> queue;
  std::shared_ptr<Connectivity::FakeConnectivityWatcher> watcher =
      std::make_shared<Connectivity::FakeConnectivityWatcher>();
  std::shared_ptr<LocalStoreService> store;
  std::shared_ptr<BackendReceiptValidator> validator;
  // Holds the completions whatever their response, so an empty list means that none came at all.
  std::vector<PurchaseRecord> completed;
  std::vector<PurchaseState> updates;
  std::map<std::string, int> answered;  // responses by command name
  Engyn::Subscription responses;
};

// A back end (restartable over the same data folder) with the store's route, and players posting
// to it over loopback.
struct LocalStore : testing::Test {
  // The random suffix keeps test runs from sharing accounts and transactions. The name is fixed
  // for the fixture's life, which lets a restarted back end find the earlier data.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("local-store-" + std::to_string(std::random_device()()));
  std::unique_ptr<LocalBackend> backend;
  std::unique_ptr<LoginRoute> login;
  std::unique_ptr<PacketRoute> packets;
  std::unique_ptr<StoreRoute> storeRoute;
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::vector<std::unique_ptr<Player>> players;

  LocalStore() { StartBackend(); }
  // The players' queues and clients go first, while the back end still exists. The store and
  // packet routes were given the login route's accounts, so they are destroyed before it. The
  // folder goes last, and a failure to remove it is put in the error code instead of being thrown
  // from a destructor.
  ~LocalStore() override {
    for (auto& p : players) {
      p->queue->Dispose();
      p->client->Dispose();
    }
    backend->Stop();
    storeRoute.reset();
    packets.reset();
    backend.reset();
    login.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void StartBackend() {
    if (backend) backend->Stop();  // before the routes it calls go
    storeRoute.reset();
    packets.reset();
    login.reset();
    backend = std::make_unique<LocalBackend>();
    LoginRouteOptions options;
    // The same folder on each start is what carries a pending transaction over a restart; the
    // objects themselves are all new.
    options.dataFolder = folder;
    options.gameData = R"({"config":{},"user":{}})";
    login = std::make_unique<LoginRoute>(*backend, options);
    packets = std::make_unique<PacketRoute>(*backend, login->Accounts());
    storeRoute = std::make_unique<StoreRoute>(*packets, login->Accounts(),
                                              std::set<std::string>{"mg.pack.small", "mg.pack.big"});
  }
  // The default argument is evaluated at the call, so a failure names the waiting line of the test
  // and not this function.
  void Until(const std::function<bool()>& done, int line = __builtin_LINE()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Each turn runs one frame and then polls for 10 ms, until the condition holds or 20 seconds
    // have passed. The steady clock keeps the limit unaffected by changes of the system time.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(10));
    }
    // The condition is asked once more, so one met in the last turn still counts. The failure is
    // not fatal: the test goes on after it, with the back end's log in the message, each body cut
    // to 120 characters.
    if (!done()) {
      std::string seen;
      for (const auto& r : backend->Log())
        seen += r.path + " " + std::to_string(r.status) + " " +
                std::string(r.body.begin(), r.body.end()).substr(0, 120) + "\n";
      ADD_FAILURE() << "no answer came, line " << line << "\n" << seen;
    }
  }
  // A player logged in, with its queue, store and validator.
  Player& Join(const std::string& userId) {
    auto p = std::make_unique<Player>();
    // The player lives on the heap, so this reference, the handlers that capture it and the one
    // returned stay valid when a later Join makes the vector grow.
    Player& player = *p;
    // Each player its own client, as each device has.
    player.client = std::make_shared<Network::EngynWebRequestHttpClient>(runner);
    auto& client = player.client;
    // The back end is looked up for each request, not kept: after StartBackend has replaced it,
    // players who joined earlier reach the new one. The user id is copied because the function
    // outlives this call.
    player.endpoint->UrlOf = [this, userId](const std::string& uri) {
      return backend->Url(userId, "dev", uri);
    };
    // The login goes straight through the client and not through the queue, since the queue's
    // requests need the session id that this answer brings.
    auto request = std::make_shared<Network::HttpRequest>(backend->Url(userId, "dev", "user/login"),
                                                          Network::HttpRequest::MethodType::POST);
    request->AddBodyParam("security_token", "token-" + userId);
    std::shared_ptr<Network::HttpResponse> answer;
    client->Send(request, [&](const std::shared_ptr<Network::HttpResponse>& r) { answer = r; });
    Until([&] { return static_cast<bool>(answer); });
    EXPECT_EQ(answer ? answer->StatusCode() : 0, 200)
        << userId << " log " << backend->Log().size() << " " << backend->Url(userId, "dev", "user/login");
    const auto& body = answer->Body();
    auto data = Attributes::JsonAttrParser().ParseString(std::string(body->begin(), body->end()))->AsDic();
    player.endpoint->SessionId = data->Get("login_data")->AsDic()->GetValue("session_id")->ToString();
    player.queue = std::make_shared<ServerSync::CommandQueue>(player.endpoint, session, client, scheduler);
    // The product list comes from the constant above, so a load gets its prices without the back
    // end and asks it only for pending transactions.
    player.store = std::make_shared<LocalStoreService>(
        player.queue, player.watcher, [] { return std::optional<std::string>(ProductsJson); });
    player.validator = std::make_shared<BackendReceiptValidator>(player.queue);
    player.responses = player.queue->CommandResponse().Subscribe(
        [&player](const ServerSync::Command& c, const Attributes::AttrPtr<Attributes::Attr>&) {
          ++player.answered[c.Name()];
        });
    player.store->PurchaseCompleted().Add(
        [&player](const PurchaseRecord& r, PurchaseResponse) { player.completed.push_back(r); });
    player.store->PurchaseUpdated().Add(
        [&player](PurchaseState s, const std::string&, const std::optional<Base::Error>&) {
          player.updates.push_back(s);
        });
    players.push_back(std::move(p));
    return player;
  }
  // Turns the validator's callback into a return value. After a timeout the result is the default,
  // not valid and not finished; Until has by then recorded a failure, so a test that expects a
  // refusal does not pass by it.
  StoreAnswers::Verdict Verify(Player& player, const PurchaseRecord& record) {
    std::optional<StoreAnswers::Verdict> verdict;
    player.validator->Validate(record, [&](bool valid, bool finished) { verdict = {valid, finished}; });
    Until([&] { return verdict.has_value(); });
    return verdict.value_or(StoreAnswers::Verdict{});
  }
  // A load, then the pending transactions it asks for.
  void Load(Player& player) {
    // The count is taken before the load because the player may have loaded earlier: with one
    // answer already counted, the wait ends at two.
    const int before = player.answered["store.pending"];
    player.store->LoadProducts();
    Until([&] { return player.answered["store.pending"] > before; });
  }
};

TEST_F(LocalStore, Loopback) {
  Base::ScopedRuntimeSettings settings;
  // With "approve" the purchase goes on to the back end, which makes the transaction and its
  // receipt; the other answers are tried in the next test.
  Base::RuntimeSettings::SetDefaultString(LocalStoreService::AutoSetting, "approve");
  Player& ann = Join("101");
  Load(ann);
  ASSERT_EQ(ann.store->ProductList().size(), 2u);
  EXPECT_EQ(ann.store->ProductList()[0].FormattedPrice, "$4.99");

  // Bought: delivered once with a transaction and a receipt, pending in the back end.
  ASSERT_TRUE(ann.store->Purchase("mg.pack.small", {}));
  Until([&] { return !ann.completed.empty(); });
  const PurchaseRecord bought = ann.completed[0];
  EXPECT_EQ(bought.ProductId, "mg.pack.small");
  EXPECT_EQ(bought.Receipt.size(), 32u);
  auto verdict = Verify(ann, bought);
  EXPECT_TRUE(verdict.valid);
  EXPECT_FALSE(verdict.finished);

  // The receipt is good for its player, product and transaction only.
  PurchaseRecord otherProduct = bought;
  otherProduct.ProductId = "mg.pack.big";
  EXPECT_FALSE(Verify(ann, otherProduct).valid);
  PurchaseRecord forged = bought;
  forged.Receipt = std::string(32, '0');
  EXPECT_FALSE(Verify(ann, forged).valid);
  Player& bob = Join("102");
  EXPECT_FALSE(Verify(bob, bought).valid) << "another player's receipt";

  // A back-end restart keeps it pending: the next load delivers it again, once.
  StartBackend();
  // Cleared after the first delivery, so that a second one to the same store object would show.
  ann.completed.clear();
  Load(ann);
  EXPECT_TRUE(ann.completed.empty()) << "delivered already in this run";
  // The same account with a new store object, as after a restart of the game. This store has
  // delivered nothing yet, so the pending transaction reaches it.
  Player& again = Join("101");
  Load(again);
  ASSERT_EQ(again.completed.size(), 1u);
  EXPECT_EQ(again.completed[0].TransactionId, bought.TransactionId);
  EXPECT_TRUE(bob.completed.empty());

  // Finished (twice: idempotent), it is no longer pending and reads finished.
  again.store->Finish(bought.TransactionId);
  again.store->Finish(bought.TransactionId);
  // Both answers are awaited before the check, so the verdict is read after the second finish as
  // well as the first.
  Until([&] { return again.answered["store.finish"] == 2; });
  verdict = Verify(again, bought);
  EXPECT_TRUE(verdict.valid);
  EXPECT_TRUE(verdict.finished);
  // Another new store for the account, with no memory of earlier deliveries: if nothing arrives,
  // it is because the back end no longer lists the transaction as pending.
  Player& third = Join("101");
  Load(third);
  EXPECT_TRUE(third.completed.empty());
}

TEST_F(LocalStore, RefusalsAndTheAutoAnswers) {
  Base::ScopedRuntimeSettings settings;
  Player& ann = Join("201");
  Load(ann);
  struct Case {
    const char* setting;
    PurchaseState state;
  };
  for (const Case& c :
       {Case{"cancel", PurchaseState::PurchaseCanceled}, Case{"fail", PurchaseState::PurchaseFailed},
        Case{"pending", PurchaseState::PurchasePending}}) {
    Base::RuntimeSettings::SetDefaultString(LocalStoreService::AutoSetting, c.setting);
    ann.updates.clear();
    EXPECT_TRUE(ann.store->Purchase("mg.pack.big", {}));
    // Compared without a wait: these three answers are raised inside Purchase, the start first and
    // then the state of the case.
    EXPECT_EQ(ann.updates, (std::vector<PurchaseState>{PurchaseState::PurchaseStarted, c.state}))
        << c.setting;
  }
  EXPECT_TRUE(ann.completed.empty());

  // A product the back end does not sell is refused there: one failure, nothing delivered.
  Base::RuntimeSettings::SetDefaultString(LocalStoreService::AutoSetting, "approve");
  // Reset first, because a plain assignment would construct the new route on the same packet route
  // while the old one still existed.
  storeRoute.reset();
  storeRoute =
      std::make_unique<StoreRoute>(*packets, login->Accounts(), std::set<std::string>{"mg.pack.small"});
  ann.updates.clear();
  EXPECT_TRUE(ann.store->Purchase("mg.pack.big", {}));
  // The refusal comes over the network, so this one needs a wait: the first update is the start,
  // the second the failure.
  Until([&] { return ann.updates.size() == 2; });
  EXPECT_EQ(ann.updates.back(), PurchaseState::PurchaseFailed);
  EXPECT_TRUE(ann.completed.empty());

  // Loading while disconnected fails.
  ann.watcher->SetConnectivity(Connectivity::ConnectivityStatus::Disconnected);
  std::vector<LoadProductsState> states;
  auto sub = ann.store->ProductsUpdated().Subscribe(
      [&](LoadProductsState s, const std::optional<Base::Error>&) { states.push_back(s); });
  ann.store->LoadProducts();
  // Both states have been raised by the time LoadProducts returns, so the frames need not be
  // turned.
  EXPECT_EQ(states, (std::vector<LoadProductsState>{LoadProductsState::Start, LoadProductsState::Error}));
}

TEST(LocalStoreProducts, AMissingIdKeepsItsPlaceholderAndAnUnreadableFileKeepsThemAll) {
  struct Case {
    std::optional<std::string> file;
    std::vector<std::string> prices;
  };
  // In the first case the file lists the small pack, so $0.99 becomes $4.99, while mg.missing
  // keeps its $1.99. The big pack is in the file but was not set, and it is not added. With a
  // broken or absent file both placeholders stay.
  const Case cases[] = {
      {std::string(ProductsJson), {"$4.99", "$1.99"}},
      {std::string("{\"products\": [oops"), {"$0.99", "$1.99"}},
      {std::nullopt, {"$0.99", "$1.99"}},
  };
  for (const auto& c : cases) {
    LocalStoreService store(nullptr, nullptr, [&] { return c.file; });
    store.SetProducts({Product("mg.pack.small", "mocked locale 0", 0.99f, "dollar", "$0.99"),
                       Product("mg.missing", "mocked locale 1", 1.99f, "dollar", "$1.99")});
    // Only the shipped list is read here: no queue, so the pending ones are not asked for.
    std::vector<std::string> prices;
    store.ProductsUpdated().Add([&](LoadProductsState s, const std::optional<Base::Error>&) {
      // Prices are gathered only on Success, so the last two cases also show that a load without a
      // readable file still succeeds. A load that failed would leave the list empty and the
      // comparison would not hold.
      if (s != LoadProductsState::Success) return;
      for (const auto& p : store.ProductList()) prices.push_back(p.FormattedPrice);
    });
    store.LoadProducts();
    EXPECT_EQ(prices, c.prices);
  }
}

}  // namespace
