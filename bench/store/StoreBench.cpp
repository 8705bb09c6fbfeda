// The store catalogue: 60 products parsed from their section (goal 0.5 ms) and the product list
// rebuilt from a loaded store (goal 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "game/store/ProductDataProvider.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"

namespace {

using namespace Lanternfold;

constexpr int kProducts = 60;

// Builds the JSON for both benchmarks. Each product has a row in items and one display row: odd
// numbers as store items, even ones as offers, 30 of each. The display_order runs against the row
// order, from 60 for product 0 down to 1 for product 59.
std::string Section() {
  std::string items, store, offers;
  for (int i = 0; i < kProducts; ++i) {
    const std::string id = "mg.product." + std::to_string(i);
    items += std::string(i ? "," : "") + R"({"store_id":")" + id + R"(","display_order":)" +
             std::to_string(kProducts - i) + R"(,"enabled":true,"rewards":{"gold":)" +
             std::to_string(100 * i) + R"(,"hint_power_up":2}})";
    // The comma depends on whether the text is empty, not on i: the first store row comes at i =
    // 1, where a test on i would open the array with a comma.
    if (i % 2)
      store += std::string(store.empty() ? "" : ",") + R"({"store_id":")" + id +
               R"(","image":"img","description":"tid_d","hot_deal":true})";
    else
      offers += std::string(offers.empty() ? "" : ",") + R"({"store_id":")" + id +
                R"(","image":"img","title":"tid_t","offer_id":"o)" + std::to_string(i) + R"(","pack":true})";
  }
  return R"({"items":[)" + items + R"(],"store_items_display_data":[)" + store +
         R"(],"offer_items_display_data":[)" + offers + "]}";
}

void BM_ParseSixtyProducts(benchmark::State& state) {
  // The JSON text is read once, outside the loop, so the figure covers StoreParser alone. The
  // model is shared by the passes, so from the second one on the parser writes into a model
  // already filled.
  const auto section = Attributes::JsonAttrParser().ParseString(Section());
  auto model = std::make_shared<StoreModel>();
  StoreParser parser(model);
  for (auto _ : state) benchmark::DoNotOptimize(parser.Parse(section));
}
BENCHMARK(BM_ParseSixtyProducts)->Unit(benchmark::kMicrosecond);

void BM_RebuildTheList(benchmark::State& state) {
  auto model = std::make_shared<StoreModel>();
  StoreParser(model).Parse(Attributes::JsonAttrParser().ParseString(Section()));
  auto service = std::make_shared<Purchase::Testing::FakePurchaseService>();
  // The ids must equal those from Section, as they tie a loaded product to its catalogue row.
  // Product 3, for example, costs 3.99 and shows "$3.99".
  std::vector<Purchase::Product> products;
  for (int i = 0; i < kProducts; ++i)
    products.emplace_back("mg.product." + std::to_string(i), "Product", 0.99f + i, "USD",
                          "$" + std::to_string(i) + ".99");
  // The result is queued before the load that is to use it, and both come before the provider is
  // made, so FetchData finds a store already loaded.
  service->QueueLoad(true, products);
  service->LoadProducts();
  ProductDataProvider provider(model, service);
  for (auto _ : state) {
    provider.FetchData();
    benchmark::DoNotOptimize(provider.ProductData().size());
  }
}
BENCHMARK(BM_RebuildTheList)->Unit(benchmark::kMicrosecond);

}  // namespace
