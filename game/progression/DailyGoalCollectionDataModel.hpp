#pragma once
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ConfigTables.hpp"
#include "platform/engyn/core/Object.hpp"

// The daily goals of the table "daily_goal": the goal rows of "daily_goal_v2" and the key–value
// tab "global".
class DailyGoalCollectionDataModel : public Engyn::Object {
 public:
  explicit DailyGoalCollectionDataModel(const Lanternfold::Attributes::AttrDic& table);

  const std::vector<ConfigTables::Row>& Goals() const { return _goals; }
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Globals() const {
    return _globals;
  }

 private:
  std::vector<ConfigTables::Row> _goals;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _globals;
};
