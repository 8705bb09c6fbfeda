#pragma once
#include <cstdint>
#include <string>

#include "game/store/BasicStoreDisplayData.hpp"

// The display data of a timed offer; the offer manager writes its running window into it.
class TimedOfferItemDisplayData : public BasicStoreDisplayData {
 public:
  TimedOfferItemDisplayData() { ProductType = StoreProductType::TIMED_OFFER_ITEM; }

  int64_t Duration() const { return _duration; }
  int64_t EndTimeStamp() const { return StartTime + _duration; }
  void SetTimes(int64_t startTime, int64_t duration) {
    StartTime = startTime;
    _duration = duration;
  }

 private:
  int64_t _duration = 0;

 public:
  std::string PopupVisualsId;
  std::string MapImageName;
  int32_t DiscountPercentage = 0;
  int64_t StartTime = 0;
};
