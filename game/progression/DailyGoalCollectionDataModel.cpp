#include "game/progression/DailyGoalCollectionDataModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "game/model/ConfigParser.hpp"

using namespace Lanternfold::Attributes;

DailyGoalCollectionDataModel::DailyGoalCollectionDataModel(const AttrDic& table)
    : _goals(ConfigTables::Rows(*ConfigTables::List(table, "daily_goal_v2"))),
      _globals(ConfigParser::ParseGlobalJson(table.Get("global"))) {}
