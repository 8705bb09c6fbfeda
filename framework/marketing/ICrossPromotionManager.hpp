#pragma once
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::CrossPromotion {

// What the views of a campaign listen to: the icon button and the popup are to be made.
class ICrossPromotionManager {
 public:
  virtual ~ICrossPromotionManager() = default;
  virtual Engyn::Event<>& CreateIcon() = 0;
  virtual Engyn::Event<>& CreatePopup() = 0;
};

}  // namespace Lanternfold::CrossPromotion
