#pragma once
#include <string>
#include <vector>

namespace Lanternfold::Purchase {

// The ids of the products the game sells, in the catalogue's order.
class IStoreProductSource {
 public:
  virtual ~IStoreProductSource() = default;
  virtual std::vector<std::string> ProductIds() const = 0;
  virtual std::vector<std::string> SubscriptionIds() const = 0;
};

}  // namespace Lanternfold::Purchase
