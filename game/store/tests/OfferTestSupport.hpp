#pragma once
// A world for the offers: a player, a store catalogue parsed from a "store_v312" text, the
// product lists, a purchase handler, a session, a manual scheduler, app events, pinned server
// and local clocks, and the offer manager over them, bound in a services root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/OffersModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace OfferTest {

using namespace Lanternfold;

// 2027-01-02 00:00:00 UTC, a Saturday.
constexpr int64_t kSaturday = 1'798'848'000;

class FakePurchaseHandler : public Engyn::Object, public IGameStorePurchaseHandler {
 public:
  OutcomeEvent& OnPurchaseSuccess() override { return _success; }
  OutcomeEvent& OnPurchaseCancel() override { return _cancel; }
  OutcomeEvent& OnPurchaseFailure() override { return _failure; }
  void StartPurchase(const std::string& productId, GameStoreTrackingSource,
                     Lanternfold::Base::ErrorDelegate finished) override {
    if (finished) finished(std::nullopt);
    _success.Raise(productId, "test");
  }

 private:
  OutcomeEvent _success, _cancel, _failure;
};

class OfferWorld {
 public:
  explicit OfferWorld(int32_t level = 1) {
    Utils::TimeUtils::SetOffset(Utils::TimeSpan());
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.StoreHistory = std::make_shared<StoreHistory>();
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    player->Init(std::move(data));
    SetNow(kSaturday);
    auto installer = Engyn::ScriptableObject::Create<ModelTest::TestInstaller>();
    installer->Bindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<OfferManager>().ToInstance(manager);
    };
    Dependency::Services::Instance()->Install(Engyn::Ref<Dependency::Installer>(installer));
    host.Step();
  }
  ~OfferWorld() { manager->SetAppEvents(nullptr); }

  void SetNow(int64_t ts) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + ts * Engyn::Clock::TicksPerSecond);
  }
  int64_t Now() const { return Utils::TimeUtils::Timestamp(); }
  void Advance(int64_t seconds) { SetNow(Now() + seconds); }

  // Parses the store section, then lists every timed offer item as a product on sale.
  void Configure(const std::string& section) {
    StoreParser(store, player).Parse(Attributes::JsonAttrParser().ParseString(section));
    products->Products.clear();
    for (const auto& [id, item] : store->TimedOfferItemsDisplayData)
      products->Products.push_back({id, item, 0});
  }
  // The manager as the game wires it, not yet loaded.
  void Wire() {
    manager->SetServices(player, store, session, scheduler);
    manager->SetRandom(Utils::SeededRandom(7));
    manager->SetAppEvents(events);
    manager->SetPurchaseService(service);
    manager->SetProductDataProvider(products);
    manager->SetPurchaseHandler(handler);
  }
  // Game loaded, then both product lists.
  void Load() {
    events->GameWasLoaded().Run();
    service->Loaded = true;
    service->ProductsUpdated().Raise(Purchase::LoadProductsState::Success, std::nullopt);
    products->ProductsUpdated().Raise();
  }
  // The running offers' ids, in walk order.
  std::vector<std::string> Running() const {
    std::vector<std::string> ids;
    for (const auto& [id, data] : manager->GetRunningOffersEnumerator()) ids.push_back(id);
    return ids;
  }
  StoreHistory& History() { return *player->GetStoreHistory(); }

  // The host first: it sets a clock of its own, which these replace.
  Engyn::HeadlessHost host;
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  Utils::ScopedLocalOffset localZone{0};
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<StoreModel> store = std::make_shared<StoreModel>();
  std::shared_ptr<Purchase::Testing::FakePurchaseService> service =
      std::make_shared<Purchase::Testing::FakePurchaseService>();
  std::shared_ptr<ModelTest::FakeProductProvider> products =
      std::make_shared<ModelTest::FakeProductProvider>();
  std::shared_ptr<FakePurchaseHandler> handler = std::make_shared<FakePurchaseHandler>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

// A store section: the products' rewards and timed offer rows for `ids`, then `offers` (the
// "offers_globals" and "offers_config" members, without braces).
inline std::string Section(const std::vector<std::string>& ids, const std::string& offers) {
  std::string items, timed;
  for (const auto& id : ids) {
    if (!items.empty()) items += ",", timed += ",";
    items += R"({"store_id":")" + id + R"(","enabled":true,"rewards":{"gold":10}})";
    timed += R"({"store_id":")" + id + R"(","map_image":"m"})";
  }
  return R"({"items":[)" + items + R"(],"timed_offers_display_data":[)" + timed + "]," + offers + "}";
}

}  // namespace OfferTest
