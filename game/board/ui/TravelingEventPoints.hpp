#pragma once
#include "game/shell/ui/TravelingElementUIExtension.hpp"

// A tournament point flying to its counter.
class TravelingEventPoints : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingEventPoints, (TravelingElementUIExtension))
 public:
  static constexpr const char* kEndSound = "sfx_bonus_word_end";

 protected:
  void OnTravelEnd() override;
};
