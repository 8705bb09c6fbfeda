#pragma once
#include <string>

// The visuals of a timed offer's popup; its fields come with the timed offers.
class TimedOfferPopupDisplayData {
 public:
  virtual ~TimedOfferPopupDisplayData() = default;
  std::string StoreId;
};
