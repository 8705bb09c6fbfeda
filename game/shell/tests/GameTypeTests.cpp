/*
 * Checks that each game type has its lower-case key, that the reminder model keeps a separate
 * stamp for each type, and that enum names parse in any case.
 */
#include <gtest/gtest.h>

#include "framework/utils/EnumUtils.hpp"
#include "game/board/WordRules.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"

namespace {

TEST(GameTypes, KeysAreTheLowerCaseNames) {
  EXPECT_EQ(GameTypeUtils::ToKey(GameType::EVENT), "event");
  EXPECT_EQ(GameTypeUtils::ToKey(GameType::DAILY_PUZZLE), "daily_puzzle");
  EXPECT_EQ(GameTypeUtils::ToKey(GameType::MULTIPLAYER), "multiplayer");
  EXPECT_EQ(GameTypeUtils::ToKey(GameType::TRIVIA), "trivia");
  EXPECT_EQ(static_cast<int>(GameType::TRIVIA), 3);
}

TEST(GameTypes, TheReminderKeepsOneStampPerType) {
  PlayerGameTypeReminderModel model;
  model.SetLastReminded(GameType::MULTIPLAYER, 42);
  EXPECT_EQ(model.GetLastReminded(GameType::MULTIPLAYER), 42);
  EXPECT_EQ(model.GetLastReminded(GameType::EVENT), 0);
  // Setting one stamp still leaves four entries, so the types never set are present with 0.
  EXPECT_EQ(model.LastReminded().size(), 4u);
}

TEST(WordValidationResults, NamesParseWithoutRegardToCase) {
  WordValidationResult result{};
  EXPECT_TRUE(Lanternfold::Utils::TryParseEnum(result, "bonuscannotbecollected"));
  EXPECT_EQ(result, WordValidationResult::BonusCanNotBeCollected);
  // The number is pinned as well as the names, so a result inserted before this one fails here
  // even though parsing by name would still pass.
  EXPECT_EQ(static_cast<int>(WordValidationResult::NO_RESULT), 9);
  EXPECT_EQ(Lanternfold::Utils::EnumUtils<WordValidationResult>::GetName(WordValidationResult::BlockedWord),
            "BlockedWord");
}

}  // namespace
