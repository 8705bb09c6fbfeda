/*
 * Checks three parts of the store's data path against a fake purchase service: when
 * GameStoreLoader asks for products, how ProductDataProvider turns the delivered products and the
 * catalogue into a list, and how an amount is written in the style of a given price. The loader
 * test drives time and connectivity by hand, through a fake scheduler and a fake watcher, and
 * reads the result from the service's call log. An outcome must be queued on the service before
 * the load that uses it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/FakeConnectivityWatcher.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "game/store/GameStoreLoader.hpp"
#include "game/store/ProductData.hpp"
#include "game/store/ProductDataProvider.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"

namespace {

using namespace Lanternfold;
using Connectivity::ConnectivityStatus;
using Purchase::Testing::FakePurchaseService;

// Three catalogue products behind a loader that has not started. The catalogue is parsed before
// the loader is made, so Start finds three ids to pass on.
struct Loader {
  std::shared_ptr<StoreModel> model = std::make_shared<StoreModel>();
  std::shared_ptr<FakePurchaseService> service = std::make_shared<FakePurchaseService>();
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<Connectivity::FakeConnectivityWatcher> watcher =
      std::make_shared<Connectivity::FakeConnectivityWatcher>();
  std::shared_ptr<GameStoreLoader> loader;
  Loader() {
    StoreParser(model).Parse(Attributes::JsonAttrParser().ParseString(
        R"({"items": [{"store_id": "a", "enabled": true}, {"store_id": "b", "enabled": true},
                      {"store_id": "c", "enabled": true}]})"));
    loader = std::make_shared<GameStoreLoader>(model, service, scheduler, watcher);
  }
  // The cast matters: a pointer to a base class may hold another address than the object's own, so
  // the search uses the interface pointer type.
  bool Registered() const {
    return scheduler->Contains(static_cast<const Utils::IUpdateable*>(loader.get()));
  }
  int Loads() const {
    return static_cast<int>(std::count(service->Calls.begin(), service->Calls.end(), "LoadProducts"));
  }
};

TEST(StoreLoader, Retries) {
  Loader l;
  // One failure is queued; the load after it, with nothing queued, succeeds.
  l.service->QueueLoad(false);
  l.loader->Start();
  EXPECT_EQ(l.service->Calls, (std::vector<std::string>{"SetProducts 3", "LoadProducts"}));
  // The placeholders, in the order of the product ids.
  ASSERT_EQ(l.service->ProductList().size(), 3u);
  // Placeholder prices grow with the index: index 1 costs 1.99 and index 2 costs 2.99.
  EXPECT_EQ(l.service->ProductList()[2].FormattedPrice, "$2.99");
  EXPECT_EQ(l.service->ProductList()[2].Locale, "mocked locale 2");
  EXPECT_FLOAT_EQ(l.service->ProductList()[1].Price, 1.99f);
  ASSERT_TRUE(l.Registered()) << "an error while connected retries on the 5 s tick";

  // The tick loads (and leaves the tick); this time it works.
  l.loader->Update();
  EXPECT_EQ(l.Loads(), 2);
  EXPECT_FALSE(l.Registered());
  // A second Start does nothing; a tick with nothing to load stays.
  l.loader->Start();
  EXPECT_EQ(l.Loads(), 2);

  // Disconnected, a failure waits for the connectivity; its return loads.
  Loader d;
  d.watcher->SetConnectivity(ConnectivityStatus::Disconnected);
  d.service->QueueLoad(false);
  d.loader->Start();
  EXPECT_FALSE(d.Registered());
  d.watcher->SetConnectivity(ConnectivityStatus::Connected);
  EXPECT_EQ(d.Loads(), 2);
  EXPECT_TRUE(d.service->HasProductsLoaded());
  d.watcher->SetConnectivity(ConnectivityStatus::Disconnected);
  d.watcher->SetConnectivity(ConnectivityStatus::Connected);
  EXPECT_EQ(d.Loads(), 2) << "loaded: nothing more to do";

  // After a restart the next Start loads directly, though products are loaded.
  d.service->Calls.clear();
  d.loader->OnRestart();
  d.loader->Start();
  EXPECT_EQ(d.service->Calls, (std::vector<std::string>{"LoadProducts"}));
  d.loader->Start();
  EXPECT_EQ(d.service->Calls.size(), 1u);
}

TEST(StoreLoader, TheListFollowsTheCatalogueAndTheDisplayOrder) {
  auto model = std::make_shared<StoreModel>();
  StoreParser(model).Parse(Attributes::JsonAttrParser().ParseString(R"({
    "items": [{"store_id": "three", "display_order": 3, "enabled": true}, {"store_id": "one", "display_order": 1, "enabled": true},
              {"store_id": "zero", "enabled": true}, {"store_id": "off", "enabled": false},
              {"store_id": "both", "display_order": 5, "enabled": true}, {"store_id": "sub", "subscription": true, "enabled": true}],
    "store_items_display_data": [{"store_id": "three"}, {"store_id": "one"}, {"store_id": "off"}, {"store_id": "both"}],
    "offer_items_display_data": [{"store_id": "zero"}, {"store_id": "both"}]})"));
  auto service = std::make_shared<FakePurchaseService>();
  ProductDataProvider provider(model, service);
  int updates = 0;
  auto sub = provider.ProductsUpdated().Subscribe([&] { ++updates; });
  EXPECT_TRUE(provider.ProductData().empty()) << "nothing loaded yet";
  std::vector<Product> products;
  // Delivered in another order than the display order. The list puts zero, which has no order,
  // before 1, 3 and 5; off is disabled, sub is a subscription without display data and unknown has
  // no catalogue entry, so these three are left out.
  for (const char* id : {"three", "one", "zero", "off", "both", "sub", "unknown"})
    products.push_back(Product{id});
  service->QueueLoad(true, products);
  service->LoadProducts();
  std::vector<std::string> ids;
  for (const auto& p : provider.ProductData()) ids.push_back(p.Product.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"zero", "one", "three", "both"}));
  EXPECT_EQ(provider.ProductData().back().DataType(), StoreProductType::STORE_ITEM) << "a store item first";
  ::Product found;
  EXPECT_FALSE(provider.TryGetProduct("off", found)) << "a disabled reward";
  EXPECT_TRUE(provider.TryGetProduct("sub", found)) << "recorded, though not listed";
  EXPECT_EQ(updates, 2);
}

TEST(Prices, FormatTable) {
  // The formatted text gives the style: where the currency stands and which marks group thousands
  // and separate decimals. The asked amount is then written with at most two decimals and no
  // trailing zeros: 5.988 becomes 5.99, 0.5 becomes .5 without a leading zero, and 1000 drops the
  // .00. A text without digits ends up on both sides, as in free2free.
  struct Case {
    const char* formatted;
    float price;
    float asked;
    const char* expected;
  };
  const Case cases[] = {
      {"$4.99", 4.99f, 5.988f, "$5.99"},
      {"4,99 €", 4.99f, 5.988f, "5,99 €"},
      {"1.234 ₫", 1234.f, 1234.f, "1.234 ₫"},
      {"$4.99", 4.99f, 0.5f, "$.5"},
      {"$4.99", 4.99f, 1234.5f, "$1,234.5"},
      {"4,99 €", 4.99f, 1234567.f, "1.234.567 €"},
      {"1,234.00 USD", 1234.f, 1000.f, "1,000 USD"},
      {"free", 0.f, 2.f, "free2free"},
  };
  for (const auto& c : cases) {
    ProductData data{Product{"p", "", c.price, "", c.formatted}, nullptr};
    EXPECT_EQ(data.GetFormattedPrice(c.asked), c.expected) << c.formatted << " " << c.asked;
  }
}

}  // namespace
