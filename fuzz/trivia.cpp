// The trivia event's saved section, schedule row, bucket tab and question tab over any bytes: the
// section always reads (no cursor below index 0, one cursor per difficulty) and writes back what
// it read; the row and the tabs read empty where keys are missing, the question tab fails with
// the repeated-id error only, and drawing any difficulty at any position answers without looping.
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/features/TriviaBucket.hpp"
#include "game/features/TriviaFeatureActiveEventModel.hpp"
#include "game/features/TriviaFeatureStorageManager.hpp"
#include "game/features/TriviaLevelModel.hpp"
#include "game/model/ResourceException.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold::Attributes;
  QuietLog::Install();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  AttrPtr<Attr> document;
  try {
    document = JsonAttrParser().ParseString(text);
  } catch (const std::exception&) {
    return 0;
  }
  if (!document) return 0;
  const AttrPtr<AttrDic> input = document->AsDic();

  TriviaFeatureStorageManager storage;
  storage.Read(*input);
  for (const auto& [difficulty, cursor] : storage.LevelIndexInfo()) {
    FuzzCheck(cursor.Index >= 0, "a cursor below its first position");
    FuzzCheck(cursor.Difficulty == difficulty, "a cursor under another difficulty");
  }
  const std::map<int32_t, TriviaLevelIndexInfo> read = storage.LevelIndexInfo();
  const int32_t points = storage.BucketIndex();
  auto written = MakeAttr<AttrDic>();
  storage.Write(*written);
  TriviaFeatureStorageManager again;
  again.Read(*written);
  FuzzCheck(again.BucketIndex() == points, "the completed buckets not written back");
  FuzzCheck(again.LevelIndexInfo().size() == read.size(), "a cursor lost on the way back");
  for (const auto& [difficulty, cursor] : read) {
    const TriviaLevelIndexInfo& back = again.LevelIndexInfo().at(difficulty);
    FuzzCheck(back.Seed == cursor.Seed && back.Index == cursor.Index, "a cursor changed on the way back");
  }

  TriviaFeatureActiveEventModel row;
  try {
    row.SetData(input->Get("row")->AsDic());
  } catch (const ResourceException&) {
  }
  if (!input->ContainsKey("row"))
    FuzzCheck(row.LevelsInfo.empty() && row.Milestones.empty(), "data without a row");

  auto buckets = TriviaBucketCollectionParser().Parse(input->Get("buckets"));
  (void)buckets->GetBucket(buckets->Count());
  (void)buckets->GetBucket(-1);

  std::shared_ptr<TriviaLevelModelCollection> questions;
  try {
    questions = std::make_shared<TriviaLevelModelCollection>(input->Get("questions"));
  } catch (const Engyn::ArgumentError&) {
    return 0;
  }
  const int32_t difficulty = input->GetValue("difficulty")->ToInt();
  const int32_t index = input->GetValue("index")->ToInt();
  std::shared_ptr<TriviaLevelModel> question;
  if (questions->TryGetLevel(difficulty, index, question))
    FuzzCheck(question != nullptr, "a question of none");
  questions->Shuffle(difficulty, index);
  for (int32_t d : questions->GetDifficulties())
    FuzzCheck(questions->IdsOf(d) && !questions->IdsOf(d)->empty(), "a difficulty without questions");
  return 0;
}
