#pragma once
#include <memory>
#include <vector>

#include "game/model/ILevelModelParser.hpp"

// The ordered steps of a level's parse after the base parse: the mode parser.
class LevelModelParser : public ILevelModelParser {
 public:
  LevelModelParser();
  // The one set of steps every level runs (the steps hold no state).
  static const LevelModelParser& Default();
  void Parse(LevelModel& levelModel, const Lanternfold::Attributes::AttrDic& data) const override;

 private:
  std::vector<std::unique_ptr<ILevelModelParser>> _parsers;
};

// Dispatches on "custom_data"."mode", handing the "custom_data" object on.
class LevelModelModeParser : public ILevelModelParser {
 public:
  void Parse(LevelModel& levelModel, const Lanternfold::Attributes::AttrDic& data) const override;
};

// "giant": the least columns and rows shown.
class GiantParser : public ILevelModelParser {
 public:
  void Parse(LevelModel& levelModel, const Lanternfold::Attributes::AttrDic& customData) const override;
};

// "growing": each word of a "data" row mapped to the row's step; without "data", no mode.
class GrowingLayoutParser : public ILevelModelParser {
 public:
  void Parse(LevelModel& levelModel, const Lanternfold::Attributes::AttrDic& customData) const override;
};
