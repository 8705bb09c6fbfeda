/*
 * Keeps a private copy of a feature's table and parses its rows into shared schedules, then lets a
 * derived model read further keys.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/features/FeatureConfig.hpp"
#include "game/features/FeatureSchedule.hpp"
#include "platform/engyn/core/Object.hpp"

// A feature's parsed schedule rows, in row order, rebuilt at every table handed over.
template <class T>
class FeatureScheduleModel : public Engyn::Object {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  using SchedulePtr = std::shared_ptr<const FeatureSchedule>;

  static constexpr const char* kScheduleKey = "schedule";

  // KeyNotFoundError without "schedule".
  void InitWithConfig(const AttrDic& featureConfig) {
    _featureConfig = featureConfig.Clone()->AsDic();
    // A throw here leaves the earlier rows in place, although _featureConfig already holds the new
    // table.
    _featureConfigSchedules = FeatureConfig::Require(*_featureConfig, kScheduleKey)->AsList();
    SetConfig();
  }

  // Needs the table and list that InitWithConfig stores.
  void SetConfig() {
    _schedules.clear();
    for (int32_t i = 0; i < _featureConfigSchedules->Count(); ++i)
      _schedules.push_back(FeatureScheduleParser::Parse(_featureConfigSchedules->Get(i)));
    // This overload runs last, so an override can already use the finished rows.
    SetConfig(*_featureConfig);
  }

  // Iterators and element references last only until the next rebuild, but a copied SchedulePtr
  // keeps its old row alive.
  const std::vector<SchedulePtr>& Schedules() const { return _schedules; }
  typename std::vector<SchedulePtr>::const_iterator begin() const { return _schedules.begin(); }
  typename std::vector<SchedulePtr>::const_iterator end() const { return _schedules.end(); }

 protected:
  // Where a feature reads further keys of its table.
  virtual void SetConfig(const AttrDic& featureConfig) { (void)featureConfig; }

  Lanternfold::Attributes::AttrPtr<AttrDic> _featureConfig;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> _featureConfigSchedules;
  std::vector<SchedulePtr> _schedules;
};
