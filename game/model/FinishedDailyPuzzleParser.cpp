/*
 * Maps a daily puzzle's record to a keyed dictionary and back, with the header's keys used in both
 * directions so that what is written is found again.
 */
#include "game/model/FinishedDailyPuzzleParser.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

AttrPtr<AttrDic> FinishedDailyPuzzleParser::Serialize(const FinishedDailyPuzzleModel& puzzle) const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(_kId, puzzle.DateId);
  out->SetValue(_kRewards, puzzle.AchievedRewards);
  out->SetValue(_kFinished, puzzle.Finished);
  out->SetValue(_kRepeating, puzzle.Repeating);
  out->SetValue(_kPlayed, puzzle.Played);
  if (puzzle.Payed) out->SetValue(_kPayed, true);
  return out;
}

FinishedDailyPuzzleModel FinishedDailyPuzzleParser::Deserialize(const AttrDic& data) const {
  // The constructor takes finished, repeating, played, which is not the order of the fields; three
  // bools in a row would swap without a compile error.
  FinishedDailyPuzzleModel puzzle(data.GetValue(_kId)->ToString(), data.GetValue(_kRewards)->ToInt(),
                                  data.GetValue(_kFinished)->ToBool(), data.GetValue(_kRepeating)->ToBool(),
                                  data.GetValue(_kPlayed)->ToBool());
  puzzle.Payed = data.GetValue(_kPayed)->ToBool();
  return puzzle;
}
