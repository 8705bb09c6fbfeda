#pragma once
#include "framework/attributes/AttrDic.hpp"

// The running board as a source of tracking fields.
class IBoardTrackingInfoHelper {
 public:
  virtual ~IBoardTrackingInfoHelper() = default;
  // Adds the board's fields to a tracking dictionary.
  virtual void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) = 0;
};
