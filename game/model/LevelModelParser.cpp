/*
 * Adds the mode data to a level whose base data has been read. LevelModelParser runs its steps in
 * order, and the mode step picks the giant or growing parser by name. Their result reaches the
 * model only through SetSpecificMode, so a level with no "custom_data" object or with another mode
 * name keeps no mode.
 */
#include "game/model/LevelModelParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/GiantMode.hpp"
#include "game/model/GrowingLayoutMode.hpp"
#include "game/model/LevelModel.hpp"

using namespace Lanternfold::Attributes;

LevelModelParser::LevelModelParser() {
  _parsers.push_back(std::make_unique<LevelModelModeParser>());
}

const LevelModelParser& LevelModelParser::Default() {
  // Built on the first call and then shared, which works because Parse is const and the steps hold
  // no state.
  static const LevelModelParser parser;
  return parser;
}

void LevelModelParser::Parse(LevelModel& levelModel, const AttrDic& data) const {
  for (const auto& parser : _parsers) parser->Parse(levelModel, data);
}

void LevelModelModeParser::Parse(LevelModel& levelModel, const AttrDic& data) const {
  AttrPtr<Attr> node = data.Get("custom_data");
  if (!node || !node->IsDic()) return;
  AttrPtr<AttrDic> customData = node->AsDic();
  std::string mode = customData->GetValue("mode")->ToString();
  // The comparison is exact, so "Giant" would select no parser.
  if (mode == "giant")
    GiantParser().Parse(levelModel, *customData);
  else if (mode == "growing")
    GrowingLayoutParser().Parse(levelModel, *customData);
}

void GiantParser::Parse(LevelModel& levelModel, const AttrDic& customData) const {
  levelModel.SetSpecificMode(std::make_shared<GiantMode>(customData.GetValue("min_columns_to_show")->ToInt(),
                                                         customData.GetValue("min_rows_to_show")->ToInt()));
}

void GrowingLayoutParser::Parse(LevelModel& levelModel, const AttrDic& customData) const {
  AttrPtr<Attr> rows = customData.Get("data");
  if (!rows || !customData.ContainsKey("data")) return;
  auto mode = std::make_shared<GrowingLayoutMode>();
  AttrPtr<AttrList> rowList = rows->AsList();
  for (const auto& row : *rowList) {
    if (!row) continue;
    AttrPtr<AttrDic> dic = row->AsDic();
    int32_t step = dic->GetValue("step")->ToInt();
    AttrPtr<Attr> words = dic->Get("words");
    if (!words) continue;
    AttrPtr<AttrList> wordList = words->AsList();
    for (const auto& word : *wordList) {
      // A row with step 2 and the words CAT and DOG makes two calls, each with step 2.
      if (word) mode->Set(word->AsValue()->ToString(), step);
    }
  }
  // The mode is set even if no row yielded a word.
  levelModel.SetSpecificMode(std::move(mode));
}
