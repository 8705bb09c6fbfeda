#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/modes/LevelTrackingHandler.hpp"

class LevelModel;

// The level events of trivia questions: the common level data of the question's level id, always
// a first time, with the question's index, id, difficulty and time limit. The board tells it the
// question in play at each load.
class TriviaLevelTrackingHandler : public LevelTrackingHandler {
 public:
  static constexpr const char* kCategory = "trivia";
  using AttrDicPtr = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

  TriviaLevelTrackingHandler() : LevelTrackingHandler(kCategory) {}
  explicit TriviaLevelTrackingHandler(std::shared_ptr<::TrackingManager> trackingManager)
      : LevelTrackingHandler(kCategory, std::move(trackingManager)) {}

  void SetCurrentQuestion(int32_t index, std::shared_ptr<const LevelModel> question) {
    _index = index;
    _question = std::move(question);
  }
  // "current_level", "trivia_question_id", "trivia_question_difficulty", "trivia_question_time".
  void FillWithCurrentQuestionData(Lanternfold::Attributes::AttrDic& data) const;
  // The common data of the question plus its own fields; none without analytics.
  AttrDicPtr GetLevelData() const;

  void LevelStart(const BoardPlayRecord& board, bool firstTime, bool hasStarted, const std::string& city,
                  int32_t level, int32_t levelModelIndex, const std::string& levelDay) override;
  void LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                int32_t levelModelIndex, int64_t levelPoints, int64_t totalPoints, BoardResult result,
                const std::string& levelDay, QuitReason quitReason) override;
  void WordFound(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                 int32_t levelModelIndex, const std::string& word, const std::string& levelDay) override;

 private:
  int32_t _index = 0;
  std::shared_ptr<const LevelModel> _question;
};
