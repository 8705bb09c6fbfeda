#pragma once
// A product list set by hand, for screen tests that open the store: the store opens only over a
// list with products (an empty one gives its error popup).
#include <memory>
#include <vector>

#include "game/store/IGameProductProvider.hpp"
#include "game/store/StoreItemDisplayData.hpp"

namespace StoreTest {

class ListedProducts : public Engyn::Object, public IGameProductProvider {
 public:
  const std::vector<::ProductData>& ProductData() const override { return List; }
  std::vector<::ProductData> List;

  // One store item of 100 gold.
  static std::shared_ptr<IGameProductProvider> OneItem() {
    auto products = std::make_shared<ListedProducts>();
    ::ProductData item;
    item.Product = Lanternfold::Purchase::Product("p.gold", "Gold", 0.99f, "USD", "$0.99");
    auto display = std::make_shared<StoreItemDisplayData>(false, false, false, false);
    display->StoreId = "p.gold";
    display->RewardAmount = 100;
    item.DisplayData = display;
    products->List.push_back(item);
    return products;
  }
};

}  // namespace StoreTest
