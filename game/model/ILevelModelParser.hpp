#pragma once
#include "framework/attributes/AttrDic.hpp"

class LevelModel;

// One step of a level's parse, run after the base parse.
class ILevelModelParser {
 public:
  virtual ~ILevelModelParser() = default;
  virtual void Parse(LevelModel& levelModel, const Lanternfold::Attributes::AttrDic& data) const = 0;
};
