/*
 * Drives a GameStorePurchaseHandler with fake store, validator and app events, and compares the
 * exact order of saves, outcome signals and finishes. The Handler fixture gathers saves and
 * signals in one log; Take adds the finished ids and empties both, so an expectation covers just
 * what happened since the previous Take. Completions are acted on once GameWasLoaded has run, so a
 * fixture built with false has to run it by hand. The last two tests take the granted-transaction
 * list through the save format and the tracking manager through a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "framework/purchase/testing/FakeReceiptValidator.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/store/GameStorePurchaseHandler.hpp"
#include "game/store/GameStoreTrackingManager.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreHistoryParser.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"

namespace {

using namespace Lanternfold;
using Purchase::PurchaseRecord;
using Purchase::Testing::FakePurchaseService;
using Purchase::Testing::FakeReceiptValidator;

// Writes down each save with the gold the player holds then.
class RecordingSaver : public Engyn::Object, public IGameSaver {
 public:
  // Both arguments are kept as references, so the log and the player pointer must outlive the
  // saver.
  explicit RecordingSaver(std::vector<std::string>& log, std::shared_ptr<PlayerModel>& player)
      : _log(log), _player(player) {}
  void SaveGame() override {
    // Reading the gold at the moment of the save shows the order of steps: a save made before the
    // grant would log 0 instead of 100.
    _log.push_back("save gold=" + std::to_string(_player->Resources().Get("gold")));
  }
  void SaveLocalGame() override {}
  void DeleteLocalGame() override {}

 private:
  std::vector<std::string>& _log;
  std::shared_ptr<PlayerModel>& _player;
};

// Member order matters: log and player come first because saver binds to them while it is being
// initialised. The subscribed callbacks capture this, so a Handler must stay where it was built
// and not be copied or moved.
struct Handler {
  std::vector<std::string> log;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<RecordingSaver> saver = std::make_shared<RecordingSaver>(log, player);
  std::shared_ptr<StoreModel> store = std::make_shared<StoreModel>();
  std::shared_ptr<FakePurchaseService> service = std::make_shared<FakePurchaseService>();
  std::shared_ptr<FakeReceiptValidator> validator = std::make_shared<FakeReceiptValidator>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<GameStorePurchaseHandler> handler;
  Engyn::Subscription success, cancel, failure;

  explicit Handler(bool loaded = true) {
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.StoreHistory = std::make_shared<StoreHistory>();
    player->Init(std::move(data));
    // The two products pay different amounts, 100 and 7, so the gold total tells which one was
    // granted.
    StoreParser(store).Parse(Attributes::JsonAttrParser().ParseString(
        R"({"items": [{"store_id": "p1", "enabled": true, "rewards": {"gold": 100}},
                      {"store_id": "p2", "enabled": true, "rewards": {"gold": 7}}]})"));
    handler = std::make_shared<GameStorePurchaseHandler>(saver, player, service, store, validator, events);
    success = handler->OnPurchaseSuccess().Subscribe(
        [this](const std::string& p, const std::string& s) { log.push_back("success " + p + " " + s); });
    cancel = handler->OnPurchaseCancel().Subscribe(
        [this](const std::string& p, const std::string& s) { log.push_back("cancel " + p + " " + s); });
    failure = handler->OnPurchaseFailure().Subscribe(
        [this](const std::string& p, const std::string& s) { log.push_back("failure " + p + " " + s); });
    // Runs after the three subscriptions, so no outcome released by the load can miss the log.
    if (loaded) events->GameWasLoaded().Run();
  }
  // Finished ids are appended last whatever the real order, so a "finish" entry shows that the
  // transaction was finished, not when.
  std::vector<std::string> Take() {
    for (const auto& id : service->Finished) log.push_back("finish " + id);
    service->Finished.clear();
    return std::exchange(log, {});
  }
};

const PurchaseRecord P1{"p1", "t-1", "0123456789abcdef0123456789abcdef"};

// The first save already holds the 100 gold and comes before the success signal; the second
// follows the signal with the gold unchanged, so the grant happened once.
TEST(PurchaseHandler, GrantsOnceSavesTwice) {
  Handler h;
  h.handler->StartPurchase("p1", GameStoreTrackingSource::PiggyBankPopup, {});
  EXPECT_EQ(h.service->Calls.back(), "Purchase p1");
  h.service->Complete(P1);
  EXPECT_EQ(h.Take(), (std::vector<std::string>{"save gold=100", "success p1 PiggyBankPopup", "save gold=100",
                                                "finish t-1"}));
  EXPECT_TRUE(h.player->GetStoreHistory()->HasGranted("t-1"));
  ASSERT_EQ(h.validator->Checked.size(), 1u);
  EXPECT_EQ(h.validator->Checked[0].Receipt, P1.Receipt);

  // Delivered again (the finish did not reach the store): only finished again.
  h.service->Redeliver(P1);
  // The transaction id is already in the store history, so there is no grant, no signal and no
  // save this time.
  EXPECT_EQ(h.Take(), (std::vector<std::string>{"finish t-1"}));
  EXPECT_EQ(h.player->Resources().Get("gold"), 100);
  EXPECT_EQ(h.validator->Checked.size(), 1u) << "no second check";

  // The source is that product's own; a product never started reports "".
  h.handler->StartPurchase("p2", GameStoreTrackingSource::StorePopup, {});
  // A new transaction of p1 arrives after p2 was started. It still reports PiggyBankPopup, so the
  // source is remembered by product and survives the first completion.
  h.service->Complete(PurchaseRecord{"p1", "t-2", P1.Receipt});
  h.service->Complete(PurchaseRecord{"p2", "t-3", P1.Receipt});
  auto log = h.Take();
  // Each grant logs save, success, save. The first purchase fills places 0 to 2 and the second 3
  // to 5, which puts the successes at 1 and 4.
  EXPECT_EQ(log[1], "success p1 PiggyBankPopup");
  EXPECT_EQ(log[4], "success p2 StorePopup");
  Handler fresh;
  fresh.service->Complete(P1);
  EXPECT_EQ(fresh.Take()[1], "success p1 ");
}

TEST(PurchaseHandler, EachFailureShapeGrantsNothingOnceAndLeavesItPending) {
  struct Case {
    const char* name;
    std::function<void(Handler&)> act;
    std::vector<std::string> log;
  };
  // Neither in the catalogue nor ever started, hence a failure with nothing after the product id.
  // One case captures it by reference, so it must live as long as the loop.
  const PurchaseRecord unknown{"nope", "t-9", P1.Receipt};
  const Case cases[] = {
      {"failed", [](Handler& h) { h.service->Fail("p1"); }, {"failure p1 StorePopup"}},
      {"cancelled", [](Handler& h) { h.service->Cancel("p1"); }, {"cancel p1 StorePopup"}},
      {"reported both ways", [](Handler& h) { h.service->Duplicate(P1); }, {"failure p1 StorePopup"}},
      {"no catalogue reward", [&](Handler& h) { h.service->Complete(unknown); }, {"failure nope "}},
      {"receipt refused",
       [](Handler& h) {
         h.validator->Verdicts["t-1"] = {false, false};
         h.service->Complete(P1);
       },
       {"failure p1 StorePopup"}},
      {"finished elsewhere",
       [](Handler& h) {
         // The receipt passes here but the transaction counts as finished already, so the handler
         // stays silent, unlike the refusal above, which signals a failure.
         h.validator->Verdicts["t-1"] = {true, true};
         h.service->Complete(P1);
       },
       {}},
      {"other states",
       [](Handler& h) {
         h.service->PurchaseUpdated().Raise(Purchase::PurchaseState::PurchasePending, "p1", std::nullopt);
         h.service->PurchaseUpdated().Raise(Purchase::PurchaseState::PurchaseStarted, "p1", std::nullopt);
       },
       {}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps verdicts, sources and gold from leaking into the next one.
    Handler h;
    h.handler->StartPurchase("p1", GameStoreTrackingSource::StorePopup, {});
    c.act(h);
    // Take would also list finished ids, so a log without "finish t-1" proves that the transaction
    // was left pending.
    EXPECT_EQ(h.Take(), c.log) << c.name;
    EXPECT_EQ(h.player->Resources().Get("gold"), 0) << c.name;
    EXPECT_TRUE(h.player->GetStoreHistory()->GrantedTransactions().empty()) << c.name;
  }
}

TEST(PurchaseHandler, CompletionsWaitForTheGameToBeLoadedAndAreCheckedOnce) {
  // Both deliveries arrive before the load and carry the same transaction id, so they must
  // collapse into one check and one grant.
  Handler h(false);
  h.service->Complete(P1);
  h.service->Redeliver(P1);
  EXPECT_TRUE(h.Take().empty()) << "the player is not parsed yet";
  h.events->GameWasLoaded().Run();
  EXPECT_EQ(h.Take(),
            (std::vector<std::string>{"save gold=100", "success p1 ", "save gold=100", "finish t-1"}));

  // A delivery while its check is under way is not checked twice.
  Handler held;
  // Hold keeps the validator from answering until Release, which opens the gap in which the second
  // delivery arrives.
  held.validator->Hold = true;
  held.service->Complete(P1);
  held.service->Redeliver(P1);
  held.validator->Release();
  EXPECT_EQ(held.validator->Checked.size(), 1u);
  EXPECT_EQ(held.player->Resources().Get("gold"), 100);
}

TEST(PurchaseHandler, TheGrantedTransactionsAreKeptWithTheSaveAndBounded) {
  StoreHistoryParser parser;
  auto old = parser.Deserialize(Attributes::JsonAttrParser().ParseString(R"({"products":[{"id":"p"}]})"));
  EXPECT_TRUE(old->GrantedTransactions().empty()) << "a save from before the list reads";
  EXPECT_EQ(Attributes::JsonAttrParser()
                .ParseString(R"({"products":[{"id":"p","history":{"purchase_amount":0,"shown":0,)"
                             R"("last_purchase_ts":0,"last_offer_ts":0,"last_offer_trigger_ts":0}}]})")
                ->ToString(),
            parser.Serialize(*old)->ToString())
      << "and is written back without the list";
  // 105 ids go in and the oldest fall out first: t-0 to t-4 are gone and t-5 to t-104 remain,
  // which is 100 ids.
  for (int i = 0; i < 105; ++i) old->RecordGranted("t-" + std::to_string(i));
  auto again = parser.Deserialize(parser.Serialize(*old));
  ASSERT_EQ(again->GrantedTransactions().size(), StoreHistory::MaxTransactions);
  EXPECT_EQ(again->GrantedTransactions().front(), "t-5");
  EXPECT_TRUE(again->HasGranted("t-104"));
  auto hostile = parser.Deserialize(Attributes::JsonAttrParser().ParseString(
      R"({"transactions":[1, {"a":1}, "", ")" + std::string(300, 'x') + R"(", "t-ok"]})"));
  // The number 1 is read as the text "1". The dictionary, the empty text and the 300-character
  // text are dropped without losing the good id after them.
  EXPECT_EQ(hostile->GrantedTransactions(), (std::deque<std::string>{"1", "t-ok"}));
}

TEST(PurchaseHandler, TheTrackerSendsEachOutcomeOnceAlsoAfterARestart) {
  Handler h(false);
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  GameStoreTrackingManager tracking(h.events, tracker, h.handler);
  h.events->GameWasLoaded().Run();
  // Load, restart, load gives the tracker two chances to subscribe; if the first subscription
  // stayed on, each outcome would be sent twice.
  h.events->GameWillRestart().Run();
  h.events->GameWasLoaded().Run();
  h.handler->StartPurchase("p1", GameStoreTrackingSource::PiggyBankPopup, {});
  h.service->Complete(P1);
  h.service->Cancel("p2");
  std::vector<std::string> sent;
  for (const auto& e : tracker->Events) sent.push_back(e.Name + " " + e.Data->ToString());
  EXPECT_EQ(sent, (std::vector<std::string>{
                      "purchase.success {purchase = {source = PiggyBankPopup, product_id = p1}}",
                      "purchase.cancel {purchase = {source = , product_id = p2}}"}));
}

}  // namespace
