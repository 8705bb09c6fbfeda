/*
 * Builds trivia's analytics events from the question last given to SetCurrentQuestion. Each event
 * starts from GetLevelData, adds its own fields and passes the result to the tracking manager;
 * without a manager the data is null and the event is dropped. The question has to be set before
 * an event is sent, or the event carries the previous one's values.
 */
#include "game/modes/trivia/TriviaLevelTrackingHandler.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/WordValidatorTracker.hpp"
#include "game/features/TriviaLevelModel.hpp"

// Without a question the id, difficulty and time are 0. A level of another type still gives its id
// and time, with difficulty 0.
void TriviaLevelTrackingHandler::FillWithCurrentQuestionData(Lanternfold::Attributes::AttrDic& data) const {
  const auto* trivia = dynamic_cast<const TriviaLevelModel*>(_question.get());
  data.SetValue("current_level", _index);
  data.SetValue("trivia_question_id", _question ? _question->Level() : 0);
  data.SetValue("trivia_question_difficulty", trivia ? trivia->Difficulty : 0);
  data.SetValue("trivia_question_time", _question ? _question->Time() : int64_t{0});
}

TriviaLevelTrackingHandler::AttrDicPtr TriviaLevelTrackingHandler::GetLevelData() const {
  if (!Tracking()) return nullptr;
  auto data = Tracking()->Levels.LevelCommonData(
      {.LevelType = TrackingCategory(), .FirstTime = true, .Level = _question ? _question->Level() : 0});
  FillWithCurrentQuestionData(*data);
  return data;
}

// The parameters are ignored: the level and its details come from the stored question.
void TriviaLevelTrackingHandler::LevelStart(const BoardPlayRecord&, bool, bool, const std::string&, int32_t,
                                            int32_t, const std::string&) {
  auto data = GetLevelData();
  if (!data) return;
  data->SetValue("level_start", false);
  Tracking()->Levels.LevelStart(data);
}

// The points passed in are ignored and 0 is sent; the time comes from the board's record.
void TriviaLevelTrackingHandler::LevelEnd(const BoardPlayRecord& board, bool, const std::string&, int32_t,
                                          int32_t, int64_t, int64_t, BoardResult result, const std::string&,
                                          QuitReason quitReason) {
  auto data = GetLevelData();
  if (!data) return;
  data->SetValue("time_played", board.TimePlayed);
  data->SetValue("level_points", int64_t{0});
  data->SetValue("level_result", LevelTracking::GetLevelResult(result, quitReason));
  if (board.WordStatistics) board.WordStatistics->AddTrackingGameData(*data);
  Tracking()->Levels.LevelEnd(data);
}

void TriviaLevelTrackingHandler::WordFound(const BoardPlayRecord&, bool, const std::string&, int32_t, int32_t,
                                           const std::string& word, const std::string&) {
  auto data = GetLevelData();
  if (!data) return;
  data->SetValue("word", word);
  Tracking()->Levels.WordFound(data);
}
