/*
 * Saves and restores the trivia progress: the milestone data and one question cursor per
 * difficulty, all in a single dictionary. CustomParseData rebuilds the cursor map from what
 * CustomSerializeData wrote, dropping what it can't read. GetLevelIndexForDifficulty hands out a
 * reference into that same map, so a change made through it is part of the next save.
 */
#include "game/features/TriviaFeatureStorageManager.hpp"

#include <algorithm>
#include <string>

#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

AttrPtr<AttrDic> TriviaFeatureStorageManager::CustomSerializeData() const {
  AttrPtr<AttrDic> data = MilestoneStorageData->Serialize();
  auto levelIndex = MakeAttr<AttrDic>();
  for (const auto& [difficulty, cursor] : _levelIndexInfoByDifficulty) {
    auto entry = MakeAttr<AttrDic>();
    entry->SetValue(KDifficulty, cursor.Difficulty);
    entry->SetValue(KSeed, cursor.Seed);
    entry->SetValue(KIndex, cursor.Index);
    // The key is just the difficulty as text, such as "2"; parsing reads the difficulty from the
    // entry and uses the key only in its error message.
    levelIndex->Set(std::to_string(difficulty), entry);
  }
  // Goes into the dictionary that the milestone data has made, so that data must not use this key
  // itself.
  data->Set(KLevelIndexInfo, levelIndex);
  return data;
}

void TriviaFeatureStorageManager::CustomParseData(const AttrDic& data) {
  // Done before the early returns, so a save without cursors leaves none of the old ones behind.
  _levelIndexInfoByDifficulty.clear();
  MilestoneStorageData->Parse(data);
  AttrPtr<Attr> levelIndex;
  if (!data.TryGet(KLevelIndexInfo, levelIndex) || !levelIndex) return;
  if (!levelIndex->IsDic()) {
    Log::e("The saved trivia cursors are not a dictionary; they are dropped");
    return;
  }
  bool reportedDuplicate = false;
  const AttrPtr<AttrDic> entries = levelIndex->AsDic();
  for (const auto& [key, node] : *entries) {
    if (!node || !node->IsDic()) {
      Log::e("The saved trivia cursor " + std::string(key) + " is not a dictionary; it is skipped");
      continue;
    }
    const AttrPtr<AttrDic> entry = node->AsDic();
    // A saved index of -3 becomes 0, the start of the order, as negative positions give no
    // question.
    TriviaLevelIndexInfo cursor{entry->GetValue(KDifficulty)->ToInt(), entry->GetValue(KSeed)->ToInt(),
                                std::max(0, entry->GetValue(KIndex)->ToInt())};
    // False means the difficulty was already there: entries "1" and "2" that both hold difficulty
    // 2 collide here. The flag keeps it to one message per parse, however many collide.
    if (!_levelIndexInfoByDifficulty.insert_or_assign(cursor.Difficulty, cursor).second &&
        !reportedDuplicate) {
      reportedDuplicate = true;
      Log::e("The saved trivia cursors hold difficulty " + std::to_string(cursor.Difficulty) +
             " twice; the later one is kept");
    }
  }
}

TriviaLevelIndexInfo& TriviaFeatureStorageManager::GetLevelIndexForDifficulty(int32_t difficulty,
                                                                              int32_t seed) {
  // An existing cursor is left untouched, so the seed counts only when one is made: asking for
  // difficulty 2 with seed 9 returns seed 7 if 7 is stored. The reference survives the adding of
  // other difficulties, but not CleanLevelIndex or a new parse.
  return _levelIndexInfoByDifficulty.try_emplace(difficulty, TriviaLevelIndexInfo{difficulty, seed, 0})
      .first->second;
}
