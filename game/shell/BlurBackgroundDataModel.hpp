#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"

class GameModel;

// A screen's background blur settings, from the configuration global "blur_background": whether
// the blur is on and its parameters, which the blur takes unchanged.
class BlurBackgroundDataModel {
 public:
  bool Enable = false;
  // The whole row, for the blur's own parameters.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Data;

  explicit BlurBackgroundDataModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> data);
  // None when the configuration has no such row.
  static std::shared_ptr<BlurBackgroundDataModel> FromConfig(const GameModel& gameModel);
};
