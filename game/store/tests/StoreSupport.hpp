/*
 * Start runs the store's data path once: it parses the catalogue into the store model, loads the
 * products through the fake service, builds the provider, the purchase handler and the tracking
 * over them, and then starts the services root with these objects bound. The screens and the test
 * share the same instances, so a test can change the session or the ads after Start and the
 * screens see it. What selects a binding, fixedProducts or moreBindings, has to be set before
 * Start. The helpers at the end read the result back from the screen stack and the tracker.
 */
#pragma once
// What the store's screen tests start from: the screen fixture with a catalogue, a product list
// from a fake purchase service, the real purchase handler over it, a session, a tracker and a
// video manager the test sets up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "framework/purchase/testing/FakeReceiptValidator.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/ads-notifications/ui/ShopAdsPopupController.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/store/GameStorePurchaseHandler.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/ProductDataProvider.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"
#include "game/store/tests/ListedProducts.hpp"

namespace StoreTest {

using Engyn::Ref;

// Counts the full saves and ignores the local ones, so a granted purchase writes nothing to
// storage.
class CountingSaver : public Engyn::Object, public IGameSaver {
 public:
  void SaveGame() override { ++Saves; }
  void SaveLocalGame() override {}
  void DeleteLocalGame() override {}
  int Saves = 0;
};

// A video the test makes ready or not.
class FakeAds : public RewardedAdsManager {
 public:
  // The source is ignored: one switch answers for all of them.
  bool CanPlayRewardedVideo(AdsSource) override { return Ready; }
  // Agrees with CanPlayRewardedVideo in both states, so code that asks either way gets the same
  // answer.
  AdState RewardedAdState(AdsSource) override { return Ready ? AdState::AVAILABLE : AdState::IDLE; }
  bool Ready = false;
};

// The popup is enabled by default while FakeAds starts without a video, so a test has to set Ready
// before a video can be offered.
class FakeVideoAdsData : public Engyn::Object, public IVideoAdsDataProvider {
 public:
  int32_t InterstitialRemainingWordsLoading() const override { return 0; }
  bool RewardedVideoUiStorePopupEnabled() const override { return Enabled; }
  bool Enabled = true;
};

// A product list set by hand (a list that failed to load is an empty one).
using FixedProducts = ListedProducts;

// A player with gold as the sole resource and an empty store history. Both are made anew on each
// call, so no balance or purchase carries over between tests.
inline std::shared_ptr<PlayerModel> MakePlayer(int64_t gold) {
  PlayerModel::InitData data;
  data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", gold}});
  data.StoreHistory = std::make_shared<StoreHistory>();
  auto player = std::make_shared<PlayerModel>();
  player->Init(std::move(data));
  return player;
}

// Turns tracked data into text, so that a test can compare a nested dictionary with one literal.
inline std::string Json(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& dic) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(dic);
}

// A catalogue section and the store's products (id, title, price, formatted price).
struct Catalogue {
  // JSON text, parsed in Start. It and the products below are matched by id: store_id here, the
  // product's first field there.
  std::string Section;
  std::vector<Lanternfold::Purchase::Product> Products;
};

// One row of each main kind: p.gold is a store item and p.pack an offer shown as a pack. Their
// gold rewards differ, 100 and 50, so the balance alone tells which of them was granted.
inline Catalogue SmallCatalogue() {
  return {R"({"items": [
        {"store_id": "p.gold", "display_order": 1, "enabled": true, "rewards": {"gold": 100}},
        {"store_id": "p.pack", "display_order": 2, "enabled": true, "rewards": {"gold": 50, "hint_power_up": 2}}],
      "store_items_display_data": [{"store_id": "p.gold", "image": "gold_small", "description": "tid_store_gold_small_desc"}],
      "offer_items_display_data": [{"store_id": "p.pack", "image": "pack_starter", "title": "tid_store_pack_starter",
        "offer_id": "pack", "pack": true, "discount_percentage": 40}]})",
          {{"p.gold", "Gold", 0.99f, "USD", "$0.99"}, {"p.pack", "Pack", 1.99f, "USD", "$1.99"}}};
}

struct StoreFixture : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = MakePlayer(10);
  std::shared_ptr<CountingSaver> saver = std::make_shared<CountingSaver>();
  std::shared_ptr<StoreModel> storeModel = std::make_shared<StoreModel>();
  std::shared_ptr<Lanternfold::Purchase::Testing::FakePurchaseService> service =
      std::make_shared<Lanternfold::Purchase::Testing::FakePurchaseService>();
  std::shared_ptr<Lanternfold::Purchase::Testing::FakeReceiptValidator> validator =
      std::make_shared<Lanternfold::Purchase::Testing::FakeReceiptValidator>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  // Null until Start, like the handler and the tracking, since they are built from the loaded
  // data.
  std::shared_ptr<ProductDataProvider> products;
  // Null by default. When set, it is bound as the product provider in place of products, which is
  // still built.
  std::shared_ptr<FixedProducts> fixedProducts;
  std::shared_ptr<GameStorePurchaseHandler> handler;
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackingManager> tracking;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeVideoAdsData> videoData = std::make_shared<FakeVideoAdsData>();
  // A test's own bindings beside the store's.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;

  // Loads the catalogue and the products, then starts the services root.
  void Start(const Catalogue& catalogue = SmallCatalogue()) {
    // The button sounds are registered without clips; the names are enough for a test to count
    // what was played.
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (const char* sound : {"btn_close", "btn_main", "btn_shop"})
      library->sounds.push_back({sound, {}, "ui", false});
    audio->SetLibrary(library);
    StoreParser(storeModel).Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(catalogue.Section));
    // The outcome is queued first because LoadProducts consumes it.
    service->QueueLoad(true, catalogue.Products);
    service->LoadProducts();
    products = std::make_shared<ProductDataProvider>(storeModel, service);
    // The load is over before the provider exists, so the list is fetched explicitly instead of
    // waiting for the service to report a load.
    products->FetchData();
    handler = std::make_shared<GameStorePurchaseHandler>(saver, playerModel, service, storeModel, validator,
                                                         appEvents);
    // Raised after the handler is made, because the handler receives this event source in its
    // constructor and could not hear an earlier signal.
    appEvents->GameWasLoaded().Run();
    tracking = std::make_shared<TrackingManager>(playerModel, tracker);
    // Assigned before StartRoot, which needs the bindings. The lambda holds the fixture by pointer
    // and reads its fields when it runs, not here.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<StoreModel>().ToInstance(storeModel);
      if (fixedProducts)
        c.Bind<IGameProductProvider>().ToInstance(
            std::static_pointer_cast<IGameProductProvider>(fixedProducts));
      else
        c.Bind<IGameProductProvider>().ToInstance(std::static_pointer_cast<IGameProductProvider>(products));
      c.Bind<IGameStorePurchaseHandler>().ToInstance(
          std::static_pointer_cast<IGameStorePurchaseHandler>(handler));
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(
          std::static_pointer_cast<Lanternfold::Connectivity::ISessionWatcher>(session));
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<RewardedAdsManager>().ToInstance(std::static_pointer_cast<RewardedAdsManager>(ads));
      c.Bind<IVideoAdsDataProvider>().ToInstance(std::static_pointer_cast<IVideoAdsDataProvider>(videoData));
      // Looked up when resolved. The pointer shares ownership with the stack's owner but points at
      // the controller itself, which avoids a second, independent count for the same object.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      if (moreBindings) moreBindings(c);
    };
    StartRoot();
  }

  // Empty when the stack is empty, when the top has no controller or when the controller is of
  // another type, so a test can use it as a yes-or-no check too.
  template <class T>
  Ref<T> TopAs() const {
    if (!stack->Top() || !stack->Top()->Controller) return {};
    return Ref<T>(dynamic_cast<T*>(stack->Top()->Controller.Get()));
  }
  // Looks at the whole stack, not just the top, which tells a screen that has gone from one that
  // is merely covered.
  template <class T>
  int CountOnStack() const {
    int n = 0;
    for (const auto& node : stack->Stack())
      if (node && node->Controller && dynamic_cast<T*>(node->Controller.Get())) ++n;
    return n;
  }
  int Tracked(const std::string& name) const {
    int n = 0;
    for (const auto& e : tracker->Events) n += e.Name == name;
    return n;
  }
};

}  // namespace StoreTest
