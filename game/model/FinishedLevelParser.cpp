/*
 * Writes a level record as two dictionaries keyed by variant index plus a flag, and reads them
 * back. Reading walks both dictionaries through one helper, which turns keys into indices and
 * passes the lists on to the parse methods; these fill local collections that are moved into the
 * record at the end. Grid sizes are not judged here, as the record compares them with the level
 * when its rewards are loaded.
 */
#include "game/model/FinishedLevelParser.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The whole key has to be a number that fits 32 bits: "12" gives 12 and "-1" gives -1, while
// "12a", " 12", an empty key or an overflowing one give nothing.
std::optional<int32_t> VariantIndex(std::string_view key) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (ec != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
  return value;
}

// A null node reads as an empty list, so a null row still takes its place in the grid and the rows
// after it keep their indices.
AttrPtr<AttrList> ListOf(const AttrPtr<Attr>& node) {
  return node ? node->AsList() : MakeAttr<AttrList>();
}

// Each entry of a variant dictionary, or the whole list as variant 0.
template <class Read>
void ReadVariants(const AttrPtr<Attr>& node, const char* key, Read&& read) {
  if (!node) return;
  if (node->IsList()) {
    read(*node->AsList(), 0);
    return;
  }
  AttrPtr<AttrDic> variants = node->AsDic();  // held: AsDic may make a new node
  for (const auto& [variant, value] : *variants) {
    std::optional<int32_t> index = VariantIndex(variant);
    if (!index) {
      Lanternfold::Base::Log::e(std::string("Finished level ") + key + " entry \"" + std::string(variant) +
                                "\" is not a variant index; skipped");
      // One bad key costs its own entry; the other variants are still read.
      continue;
    }
    read(*ListOf(value), *index);
  }
}

}  // namespace

AttrPtr<AttrDic> FinishedLevelParser::Serialize(const FinishedLevelModel& levelModel) const {
  auto out = MakeAttr<AttrDic>();
  auto boards = MakeAttr<AttrDic>();
  for (const auto& [index, grid] : levelModel.ObtainedRewardsCollection()) {
    auto rows = MakeAttr<AttrList>();
    for (const auto& row : grid) {
      auto cells = MakeAttr<AttrList>();
      for (bool cell : row) cells->AddValue(cell);
      rows->Add(cells);
    }
    // The index is written in decimal, the form VariantIndex accepts: variant 3 becomes "3" and
    // reads back as 3.
    boards->Set(std::to_string(index), rows);
  }
  out->Set(_kBonusBoardKey, boards);
  auto words = MakeAttr<AttrDic>();
  for (const auto& [index, list] : levelModel.BonusWordsFoundCollection()) {
    auto texts = MakeAttr<AttrList>();
    for (const auto& word : list) texts->AddValue(word);
    words->Set(std::to_string(index), texts);
  }
  out->Set(_kBonusWordsKey, words);
  out->SetValue(_kRewardObtainedKey, levelModel.RewardObtained);
  return out;
}

FinishedLevelModel FinishedLevelParser::Deserialize(const AttrDic& data) const {
  FinishedLevelModel::ByVariant<FinishedLevelModel::Grid> grids;
  FinishedLevelModel::ByVariant<std::vector<std::string>> words;
  ReadVariants(data.Get(_kBonusBoardKey), _kBonusBoardKey,
               [&](const AttrList& list, int32_t index) { ParseRewardArray(grids, list, index); });
  ReadVariants(data.Get(_kBonusWordsKey), _kBonusWordsKey,
               [&](const AttrList& list, int32_t index) { ParseBonusWordsList(words, list, index); });
  return FinishedLevelModel(std::move(words), std::move(grids), data.GetValue(_kRewardObtainedKey)->ToBool());
}

void FinishedLevelParser::ParseRewardArray(
    FinishedLevelModel::ByVariant<FinishedLevelModel::Grid>& boardCollection, const AttrList& data,
    int32_t subLevelIndex) const {
  FinishedLevelModel::Grid grid;
  grid.reserve(static_cast<size_t>(data.Count()));
  // Rows keep the lengths they were stored with, even when these differ.
  for (const auto& rowNode : data) {
    AttrPtr<AttrList> row = ListOf(rowNode);
    std::vector<bool> cells;
    cells.reserve(static_cast<size_t>(row->Count()));
    for (int32_t i = 0; i < row->Count(); ++i) cells.push_back(row->GetValue(i)->ToBool());
    grid.push_back(std::move(cells));
  }
  // Different keys can name one variant, as "1" and "01" both read as 1. The later entry then
  // replaces the earlier, which keeps one grid per index for the record's search.
  for (auto& entry : boardCollection) {
    if (entry.first == subLevelIndex) {
      entry.second = std::move(grid);
      return;
    }
  }
  boardCollection.emplace_back(subLevelIndex, std::move(grid));
}

void FinishedLevelParser::ParseBonusWordsList(
    FinishedLevelModel::ByVariant<std::vector<std::string>>& bonusWordsCollection, const AttrList& data,
    int32_t subLevelIndex) const {
  std::vector<std::string> words;
  words.reserve(static_cast<size_t>(data.Count()));
  for (int32_t i = 0; i < data.Count(); ++i) words.push_back(data.GetValue(i)->ToString());
  // The same rule as for grids: a repeated index replaces the word list, it does not append to it.
  for (auto& entry : bonusWordsCollection) {
    if (entry.first == subLevelIndex) {
      entry.second = std::move(words);
      return;
    }
  }
  bonusWordsCollection.emplace_back(subLevelIndex, std::move(words));
}
