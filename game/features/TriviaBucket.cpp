/*
 * Builds trivia buckets from configuration nodes: the collection parser walks a tab and gives each
 * row to the bucket parser. A null node yields an empty object rather than a null pointer, so
 * callers can use the result unchecked.
 */
#include "game/features/TriviaBucket.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<TriviaBucket> TriviaBucketParser::Parse(const AttrPtr<Attr>& data) {
  auto bucket = std::make_shared<TriviaBucket>();
  if (!data) return bucket;
  const AttrPtr<AttrDic> row = data->AsDic();
  bucket->Id = row->GetValue(kIdKey)->ToString();
  bucket->BoardBackground = row->GetValue(kBoardBackgroundKey)->ToString();
  // Held: a node of another kind reads as a view that lives as long as its handle.
  const AttrPtr<AttrList> difficulties = row->Get(kLevelDifficultiesKey)->AsList();
  // Order and repeats are kept, since each entry stands for one question: [1, 2, 2] asks for
  // three.
  for (const auto& entry : *difficulties) bucket->LevelDifficulties.push_back(entry->AsValue()->ToInt());
  return bucket;
}

std::shared_ptr<TriviaBucketCollection> TriviaBucketCollectionParser::Parse(const AttrPtr<Attr>& data) {
  std::vector<std::shared_ptr<TriviaBucket>> buckets;
  if (data) {
    TriviaBucketParser rowParser;
    const AttrPtr<AttrList> rows = data->AsList();
    // A null row still adds an empty bucket, so a bucket's index stays equal to its row's position
    // in the tab.
    for (const auto& row : *rows) buckets.push_back(rowParser.Parse(row));
  }
  return std::make_shared<TriviaBucketCollection>(std::move(buckets));
}
