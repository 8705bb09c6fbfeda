/*
 * Converts saved levels, and the daily puzzle around them, to attribute trees and back. Serialize
 * and Deserialize must agree on the keys and on the board's shape: a list of rows, each a list of
 * cells, each a dictionary or an empty value. Reading checks neither size nor hash against a
 * level; LoadBoardState does that when the save is put on a board. The daily puzzle parser passes
 * its level through the same pair of methods.
 */
#include "game/model/SavedLevelParser.hpp"

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/SavedDailyPuzzleParser.hpp"

using namespace Lanternfold::Attributes;

AttrPtr<AttrDic> SavedLevelParser::Serialize(const SavedLevelModel& savedLevel) const {
  auto out = MakeAttr<AttrDic>();
  auto board = MakeAttr<AttrList>();
  for (const auto& row : savedLevel.BoardState) {
    auto cells = MakeAttr<AttrList>();
    for (const auto& cell : row) {
      if (!cell) {
        // The placeholder keeps later cells in their columns. A row of tile, gap, tile is written
        // as three entries; with the gap left out, the last tile would come back in column 1
        // instead of 2.
        cells->Add(MakeAttr<AttrEmpty>());
        continue;
      }
      auto tile = MakeAttr<AttrDic>();
      tile->SetValue(kTileHiddenKey, cell->Hidden);
      tile->SetValue(kCollectibleTriesKey, cell->CollectibleRemainingTries);
      tile->SetValue(kHasCollectibleKey, cell->HasCollectible);
      tile->SetValue(kTypeKey, cell->Type);
      cells->Add(tile);
    }
    board->Add(cells);
  }
  out->Set(kBoardKey, board);
  auto words = MakeAttr<AttrList>();
  for (const auto& word : savedLevel.WordsFound) words->AddValue(word);
  out->Set(kWordsFoundKey, words);
  out->SetValue(kLevelKey, savedLevel.Level);
  out->SetValue(kHashKey, savedLevel.LevelHash);
  out->SetValue(kLevelModelIndexKey, savedLevel.LevelModelIndex);
  out->SetValue(kTravelPointsKey, savedLevel.TravelPoints);
  out->SetValue(kRemainingTimeKey, savedLevel.RemainingTime);
  out->SetValue(kPlayingKey, savedLevel.Playing);
  out->SetValue(kTimePlayedKey, savedLevel.TimePlayed);
  // A clone keeps the written tree from sharing this node with the live model. A fresh save has no
  // mode data, and the key is then left out.
  if (savedLevel.LevelModeData) out->Set(kLevelModeDataKey, savedLevel.LevelModeData->Clone());
  auto tracker = MakeAttr<AttrDic>();
  // Counts are stored under the names of the results, so renaming one in the enum cuts it off from
  // counts already stored.
  for (const auto& [result, amount] : savedLevel.ValidationAmountByType())
    tracker->SetValue(Lanternfold::Utils::EnumUtils<SavedLevelModel::Result>::GetName(result), amount);
  out->Set(kTrackerKey, tracker);
  return out;
}

std::shared_ptr<SavedLevelModel> SavedLevelParser::Deserialize(const AttrDic& data) const {
  // The zeros give an empty board to append rows to, and the constructor sets up the counters that
  // the tracker loop below fills.
  auto saved = std::make_shared<SavedLevelModel>(0, 0, 0, 0, 0, 0, 0);
  AttrPtr<AttrList> rows = data.Get(kBoardKey)->AsList();
  saved->BoardState.reserve(static_cast<size_t>(rows->Count()));
  for (const auto& rowNode : *rows) {
    auto& row = saved->BoardState.emplace_back();
    // A null row stays in place as an empty one, so the rows after it keep their index. Fits later
    // refuses such a save for a level that has columns.
    if (!rowNode) continue;
    AttrPtr<AttrList> cells = rowNode->AsList();
    row.reserve(static_cast<size_t>(cells->Count()));
    for (const auto& cell : *cells) {
      // Anything but a dictionary, including the empty value written for a gap, reads as a cell
      // without a tile.
      if (!cell || !cell->IsDic()) {
        row.emplace_back();
        continue;
      }
      AttrPtr<AttrDic> tile = cell->AsDic();
      SavedLevelModel::SavedTileInfo info;
      info.Hidden = tile->GetValue(kTileHiddenKey)->ToBool();
      info.CollectibleRemainingTries = tile->GetValue(kCollectibleTriesKey)->ToInt();
      info.HasCollectible = tile->GetValue(kHasCollectibleKey)->ToBool();
      info.Type = tile->GetValue(kTypeKey)->ToInt();
      row.emplace_back(info);
    }
  }
  AttrPtr<AttrList> words = data.Get(kWordsFoundKey)->AsList();
  for (int32_t i = 0; i < words->Count(); ++i) saved->WordsFound.push_back(words->GetValue(i)->ToString());
  saved->Level = data.GetValue(kLevelKey)->ToInt();
  saved->LevelHash = data.GetValue(kHashKey)->ToInt();
  saved->LevelModelIndex = data.GetValue(kLevelModelIndexKey)->ToInt();
  saved->TravelPoints = data.GetValue(kTravelPointsKey)->ToLong();
  saved->RemainingTime = data.GetValue(kRemainingTimeKey)->ToLong();
  saved->Playing = data.ContainsKey(kPlayingKey) ? data.GetValue(kPlayingKey)->ToBool() : true;
  saved->TimePlayed = data.GetValue(kTimePlayedKey)->ToLong();
  // Absent, it holds the empty value, which is written back.
  AttrPtr<Attr> mode = data.Get(kLevelModeDataKey);
  // The clone separates the model from the tree it was read from, so later changes to one do not
  // reach the other.
  saved->LevelModeData = mode ? mode->Clone() : AttrPtr<Attr>(MakeAttr<AttrEmpty>());
  AttrPtr<AttrDic> tracker = data.Get(kTrackerKey)->AsDic();
  for (const auto& [key, value] : *tracker) {
    SavedLevelModel::Result result{};
    if (!value) continue;
    // Names the enum does not know are skipped, as are known results that are not counted. Results
    // absent from the data keep the 0 set at construction.
    bool known = Lanternfold::Utils::TryParseEnum(result, key);
    if (known && SavedLevelModel::IsTracked(result))
      saved->SetValidationAmount(result, value->AsValue()->ToInt());
  }
  // The constructor marks the save as fresh, which has to be undone for one read from storage.
  saved->FreshStart = false;
  return saved;
}

SavedDailyPuzzleModel::SavedDailyPuzzleModel(const DailyPuzzleModel& dailyPuzzle)
    : DateId(dailyPuzzle.DateId()) {}

AttrPtr<AttrDic> SavedDailyPuzzleParser::Serialize(const SavedDailyPuzzleModel& model) const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(kDateIdKey, model.DateId);
  // Without a level or a parser for it, only the date id is written.
  if (model.SavedLevel && _savedLevelParser)
    out->Set(kSavedLevelKey, _savedLevelParser->Serialize(*model.SavedLevel));
  return out;
}

std::shared_ptr<SavedDailyPuzzleModel> SavedDailyPuzzleParser::Deserialize(const AttrDic& data) const {
  auto model = std::make_shared<SavedDailyPuzzleModel>();
  model->DateId = data.GetValue(kDateIdKey)->ToString();
  // Without a parser SavedLevel stays null.
  if (_savedLevelParser)
    model->SavedLevel = _savedLevelParser->Deserialize(*data.Get(kSavedLevelKey)->AsDic());
  return model;
}
