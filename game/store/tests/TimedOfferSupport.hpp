#pragma once
// The store's screens with the offer manager over them: a player whose level the offers' rules
// read, a pinned server clock, a manual scheduler, the real product list and purchase handler,
// and the offer popup handler made as the game makes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/utils/DateTime.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/OfferManager.hpp"
#include "game/store/tests/StoreSupport.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace TimedOfferTest {

using namespace StoreTest;

// 2027-01-02 00:00:00 UTC.
constexpr int64_t kStart = 1'798'848'000;

// The store list's reads of the product list: one per rebuild of its rows.
class CountingProducts : public ListedProducts {
 public:
  const std::vector<::ProductData>& ProductData() const override {
    static const std::vector<::ProductData> kNone;
    ++Reads;
    return Inner ? Inner->ProductData() : kNone;
  }
  std::shared_ptr<IGameProductProvider> Inner;
  mutable int Reads = 0;
};

// Two timed offers of one group, one at a time: "A" (500 gold, two hints and no ads, 25 % off,
// the "gold" visuals) below level 5, "B" (200 gold, visuals that name no row) from level 5.
// `aRules` are A's rules after its level rule; `visuals` the popup visuals rows.
inline std::string DefaultVisuals() {
  return R"({"id": "default", "background": "offer_popup_background", "show_light": true, "show_sparks": true,
       "image": {"rect": [0, 120, 420, 420], "rotation": [0, 0, 0]},
       "title": {"rect": [0, 420, 800, 110], "rotation": [0, 0, 0], "color": [1, 1, 1, 1]},
       "subtitle": {"rect": [0, 330, 800, 70], "rotation": [0, 0, 0]},
       "decoration_1": {"rect": [-300, 300, 120, 120], "rotation": [0, 0, 15], "texture": "offer_decoration_leaf"},
       "decoration_2": {}})";
}
inline std::string GoldVisuals() {
  return R"({"id": "gold", "background": "offer_popup_background", "show_light": false, "show_sparks": true,
       "image": {"rect": [0, 100, 400, 400], "rotation": [0, 0, 5]},
       "title": {"rect": [0, 420, 800, 110], "rotation": [0, 0, 0]},
       "decoration_1": {"rect": [-300, 300, 120, 120], "rotation": [0, 0, 0], "texture": "offer_decoration_leaf"},
       "decoration_2": {"rect": [300, 300, 120, 120], "rotation": [0, 0, 0], "texture": "offer_decoration_leaf"}})";
}
inline Catalogue Offers(const std::string& aRules = "",
                        const std::string& visuals = DefaultVisuals() + "," + GoldVisuals()) {
  return {R"({"items": [
        {"store_id": "p.gold", "display_order": 1, "enabled": true, "rewards": {"gold": 100}},
        {"store_id": "A", "display_order": 0, "enabled": true, "rewards": {"gold": 500, "hint_power_up": 2, "no_ads": 1}},
        {"store_id": "B", "display_order": 0, "enabled": true, "rewards": {"gold": 200}}],
      "store_items_display_data": [{"store_id": "p.gold", "image": "gold_small", "description": "tid_store_gold_small_desc"}],
      "timed_offers_display_data": [
        {"store_id": "A", "image": "offer_timed_gate", "title": "tid_store_timed_gate", "map_image": "offer_button_gate",
         "discount_percentage": 25, "popup_visuals": "gold"},
        {"store_id": "B", "image": "offer_timed_weekend", "map_image": "offer_button_weekend", "popup_visuals": "nowhere"}],
      "timed_offers_popup_display_data": [)" +
              visuals + R"(],
      "offers_globals": [{"key": "max_offers", "value": 1}, {"key": "enabled_groups", "value": [1]},
                         {"key": "purchase_cooldown", "value": 0}],
      "offers_config": [
        {"store_id": "A", "group": 1, "duration": 100, "cooldown": 0,
         "rules": [{"level": {"relation": "<", "value": 5}})" +
              aRules + R"(]},
        {"store_id": "B", "group": 1, "duration": 100, "cooldown": 0,
         "rules": [{"level": {"relation": ">=", "value": 5}}]}]})",
          {{"p.gold", "Gold", 0.99f, "USD", "$0.99"},
           {"A", "Offer A", 3.99f, "USD", "$3.99"},
           {"B", "Offer B", 1.99f, "USD", "$1.99"}}};
}

struct OfferFixture : StoreFixture {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  Lanternfold::Utils::ScopedLocalOffset localZone{0};
  std::shared_ptr<LanguageStoredData> progress = std::make_shared<LanguageStoredData>();
  std::shared_ptr<Lanternfold::Utils::FakeUpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
  std::shared_ptr<CountingProducts> counting = std::make_shared<CountingProducts>();
  Ref<OfferPopupUIHandler> offerPopups;

  OfferFixture() {
    Lanternfold::Utils::TimeUtils::SetOffset(Lanternfold::Utils::TimeSpan());
    SetNow(kStart);
    progress->Level = 1;
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 10}});
    data.StoreHistory = std::make_shared<StoreHistory>();
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", progress}});
    playerModel = std::make_shared<PlayerModel>();
    playerModel->Init(std::move(data));
    fixedProducts = counting;
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<OfferManager>().ToInstance(manager);
    };
  }
  ~OfferFixture() override { manager->SetAppEvents(nullptr); }

  void SetNow(int64_t ts) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + ts * Engyn::Clock::TicksPerSecond);
  }
  int64_t Now() const { return Lanternfold::Utils::TimeUtils::Timestamp(); }
  void Advance(int64_t seconds) { SetNow(Now() + seconds); }

  // The store and the root started, the manager wired as the game wires it and the popup
  // handler listening; with `load`, the game loaded and both product lists in (which starts
  // the offer the player's level allows).
  void StartOffers(const Catalogue& catalogue = Offers(), bool load = true) {
    Start(catalogue);
    // Again with the player, whose level the offers' rules read, and the list refetched.
    StoreParser(storeModel, playerModel)
        .Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(catalogue.Section));
    products->FetchData();
    counting->Inner = products;
    playerModel->Store.ResolveServices();
    manager->SetServices(playerModel, storeModel, session, scheduler);
    manager->SetRandom(Lanternfold::Utils::SeededRandom(7));
    manager->SetAppEvents(appEvents);
    manager->SetPurchaseService(service);
    manager->SetProductDataProvider(products);
    manager->SetPurchaseHandler(handler);
    offerPopups =
        Engyn::SceneObject::Create(OfferPopupUIHandler::TemplateName)->AddComponent<OfferPopupUIHandler>();
    EXPECT_FALSE(offerPopups->CanDisplayPopup());
    if (load) Load();
  }
  void Load() {
    appEvents->GameWasLoaded().Run();
    service->ProductsUpdated().Raise(Lanternfold::Purchase::LoadProductsState::Success, std::nullopt);
    products->ProductsUpdated().Raise();
  }
  // The offers' time passes: the manager's tick stops what has ended.
  void Tick(int64_t seconds) {
    Advance(seconds);
    scheduler->Tick();
  }
  // Frames enough for the counters' once-a-second refresh to see the clock.
  void Frames(int n = 75) {
    host.StepFrames(n);
    Settle();
  }
  std::string Presented() const {
    const auto presented = manager->GetLatestTriggeredOfferProductData();
    return presented ? presented->Product.Id : std::string();
  }
  // Pushes the offer popup as the handler and the button do, without the handler's checks.
  Ref<StorePopupController> PushOfferPopup() {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
        *stack, StorePopupController::LoadOfferPrefab(),
        [](StorePopupController& p) { p.Init(StorePopupController::ShopOpeningSource::TIMED_OFFER_POPUP); });
    Frames(30);
    return popup;
  }
};

}  // namespace TimedOfferTest
