#pragma once
#include <string>

namespace Lanternfold::Utils {

// An item known by a text identifier ("" for none).
class IIdentifiedItem {
 public:
  virtual ~IIdentifiedItem() = default;
  virtual std::string GetId() const = 0;
};

}  // namespace Lanternfold::Utils
