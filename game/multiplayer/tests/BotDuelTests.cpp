// A duel against the bot on the board's model alone, under a fake clock: the bot's choices and
// its clock, the pace mirroring and the accelerations, and a duel played to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/multiplayer/DuelBotRules.hpp"
#include "game/multiplayer/MultiPlayerFunManager.hpp"
#include "game/multiplayer/MultiplayerBotController.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"

namespace {

using namespace DuelTest;

struct BotDuel : DuelMatch {
  explicit BotDuel(float minTimer = 4, float maxTimer = 4, bool boost = false,
                   const std::string& table = BotTable())
      : DuelMatch(table) {
    world.duels->CurrentGame.MinTimer = minTimer;
    world.duels->CurrentGame.MaxTimer = maxTimer;
    world.duels->CurrentGame.AllowTimeBoost = boost;
    manager = Make<MultiplayerOfflineController>();
  }
  MultiplayerBotController& Bot() const { return manager->Bot(); }
  // Frames of `step` seconds, the fake clock following.
  void Run(float seconds, float step = 0.5f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) {
      world.clock->Advance(step);
      board->Frame(step);
    }
  }
  std::shared_ptr<MultiplayerOfflineController> manager;
};

TEST(BotDuel, TheBotPlaysItsChoiceWhenItsDelayHasPassed) {
  BotDuel duel;
  duel.board->EndIntro();
  const WordData* choice = duel.Bot().NextAiMove();
  ASSERT_NE(choice, nullptr);
  EXPECT_FLOAT_EQ(duel.Bot().AiPlayTime(), 4.f);
  duel.Run(3.5f);
  EXPECT_TRUE(duel.board->Entered.empty());
  duel.Run(0.5f);
  ASSERT_EQ(duel.board->Entered, std::vector<std::string>{choice->Word});
  EXPECT_EQ(duel.manager->ClaimOf(choice->Word), MultiplayerGameManager::kOpponentIndex);
  EXPECT_EQ(duel.manager->Scores()[1], static_cast<int32_t>(choice->Word.size()));
  EXPECT_FLOAT_EQ(duel.Bot().Timer(), 0.f);
  EXPECT_NE(duel.Bot().NextAiMove(), choice);
}

TEST(BotDuel, ThePlayerTakingTheChoiceMakesTheBotChooseAgainWithoutResettingItsClock) {
  BotDuel duel(4, 4);
  duel.board->EndIntro();
  duel.Run(2);
  const std::string taken = duel.Bot().NextAiMove()->Word;
  duel.board->Validate(taken, true);
  EXPECT_EQ(duel.manager->ClaimOf(taken), MultiplayerGameManager::kPlayerIndex);
  EXPECT_NE(duel.Bot().NextAiMove()->Word, taken);
  EXPECT_FLOAT_EQ(duel.Bot().Timer(), 2.f);
  EXPECT_GE(duel.Bot().AiPlayTime(), 2.f);
  // Another word leaves the choice and the clock alone.
  const WordData* choice = duel.Bot().NextAiMove();
  for (const auto& w : duel.board->Level()->Words())
    if (&w != choice && !duel.board->Model()->IsWordAlreadyFound(w.Word)) {
      duel.board->Validate(w.Word, true);
      break;
    }
  EXPECT_EQ(duel.Bot().NextAiMove(), choice);
  EXPECT_FLOAT_EQ(duel.Bot().Timer(), 2.f);
}

TEST(BotDuel, WithNothingTemptingTheChoiceIsClearedAndNothingIsPlayedAgain) {
  // Every word weighs 0: the base, length and letters count for nothing.
  BotDuel duel(1, 1, false, R"({"globals": []})");
  duel.board->EndIntro();
  EXPECT_EQ(duel.Bot().NextAiMove(), nullptr);
  duel.Run(5);
  EXPECT_TRUE(duel.board->Entered.empty());
}

TEST(BotDuel, AccelerationsScaleTheTimesAndAZeroIntervalStopsThem) {
  {
    BotDuel duel(10, 20, true);
    duel.Run(60, 1);
    EXPECT_NEAR(duel.Bot().MinTime(), 10 * 0.729f, 1e-4);
    EXPECT_NEAR(duel.Bot().MaxTime(), 20 * 0.729f, 1e-4);
  }
  {
    // One long frame holds as many accelerations as it covers.
    BotDuel duel(10, 20, true);
    duel.Run(60, 60);
    EXPECT_NEAR(duel.Bot().MinTime(), 10 * 0.729f, 1e-4);
  }
  {
    BotDuel duel(10, 20, true, BotTable(R"(, {"key": "fun_accelerate_bot_timer", "value": 0})"));
    duel.Run(5, 1);  // ends: no acceleration at all
    EXPECT_FLOAT_EQ(duel.Bot().MinTime(), 10);
  }
  {
    // Without the boost there is no companion and no acceleration.
    BotDuel duel(10, 20, false);
    EXPECT_EQ(duel.Bot().FunManager(), nullptr);
    duel.Run(60, 1);
    EXPECT_FLOAT_EQ(duel.Bot().MinTime(), 10);
  }
}

// The player's times mirrored three times over (a factor of 3): the first word of a turn shortens
// the wait at once, later ones wait on the stack, and the latest acts at the bot's next choice.
TEST(BotDuel, ThePlayersPaceShortensTheBotsWaitOncePerTurn) {
  BotDuel duel(
      30, 30, true,
      BotTable(
          R"(, {"key": "fun_time_factor_min", "value": 3}, {"key": "fun_time_factor_max", "value": 3})"));
  duel.board->EndIntro();
  ASSERT_GT(duel.Bot().AiPlayTime(), 6.f);
  const WordData* first = duel.Bot().NextAiMove();
  // A word the bot has not chosen, found by the player.
  auto playerWord = [&] {
    for (const auto& w : duel.board->Level()->Words())
      if (&w != duel.Bot().NextAiMove() && !duel.board->Model()->IsWordAlreadyFound(w.Word)) {
        duel.board->Validate(w.Word, true);
        return;
      }
  };
  duel.Run(2, 1);
  playerWord();  // 2 s: the wait becomes 3 x 2 s
  EXPECT_FLOAT_EQ(duel.Bot().AiPlayTime(), 6.f);
  duel.Run(1, 1);
  playerWord();  // 1 s after: waits
  duel.Run(2, 1);
  playerWord();  // 2 s after: waits
  EXPECT_EQ(duel.Bot().FunManager()->UserTimes(), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(duel.Bot().NextAiMove(), first);
  duel.Run(1, 1);  // 6 s: the bot plays and chooses again; the latest time (2 s, so 6 s) acts
  EXPECT_EQ(duel.board->Entered.size(), 4u);
  EXPECT_EQ(duel.board->Entered.back(), first->Word);
  EXPECT_EQ(duel.Bot().FunManager()->UserTimes(), std::vector<int64_t>{1});
  EXPECT_LE(duel.Bot().AiPlayTime(), 6.f);
}

TEST(BotDuel, ADefeatedPlayerIsNotMirrored) {
  BotDuel duel(30, 30, true);
  duel.world.duels->DefeatCount = 4;
  duel.board->EndIntro();
  const float start = duel.Bot().AiPlayTime();
  duel.Run(2, 1);
  for (const auto& w : duel.board->Level()->Words())
    if (&w != duel.Bot().NextAiMove()) {
      duel.board->Validate(w.Word, true);
      break;
    }
  EXPECT_FLOAT_EQ(duel.Bot().AiPlayTime(), start);
}

// A scripted duel: the player traces a word every 5 seconds, the bot plays every 3, until the
// board is complete; the trace of (time, side, word, score) repeats under the fake clock.
std::string PlayScriptedDuel(BoardResult* result, int* victories) {
  BotDuel duel(3, 3);
  std::ostringstream trace;
  float now = 0;
  auto sub = duel.manager->OnScoreModified.Subscribe([&](int32_t side, int32_t score) {
    trace << now << "s side " << side << " " << duel.board->Entered.back() << " " << score << "\n";
  });
  duel.board->EndIntro();
  const std::vector<std::string> playerWords = {"ropes", "cats", "monk", "sun", "sue", "car"};
  size_t next = 0;
  for (int frame = 1; frame <= 200 && !duel.manager->GameFinishedCalled(); ++frame) {
    now = frame * 0.5f;
    duel.world.clock->Advance(0.5);
    duel.board->Frame(0.5f);
    if (frame % 10 == 0) {
      while (next < playerWords.size() && duel.board->Model()->IsWordAlreadyFound(playerWords[next])) ++next;
      if (next < playerWords.size()) duel.board->Validate(playerWords[next], true);
    }
  }
  *result = duel.match->Result;
  *victories = duel.board->Victories;
  EXPECT_EQ(duel.manager->Scores()[0] + duel.manager->Scores()[1], 4 + 3 + 5 + 3 + 4 + 3);
  EXPECT_EQ(duel.world.duels->GameCount(), 1);
  return trace.str();
}

TEST(BotDuel, AScriptedBotDuelIsPlayedToItsEndTheSameWayEachTime) {
  BoardResult result = BoardResult::None;
  int victories = 0;
  const std::string first = PlayScriptedDuel(&result, &victories);
  EXPECT_NE(result, BoardResult::None);
  EXPECT_EQ(victories, 1);
  BoardResult again = BoardResult::None;
  EXPECT_EQ(PlayScriptedDuel(&again, &victories), first);
  EXPECT_EQ(again, result);
  std::cout << first;
}

TEST(BotDuel, TheEndWaitsForTheLastPointAndEqualScoresDraw) {
  BotDuel duel(1000, 1000);
  std::vector<std::function<void()>> alls;
  auto paint = duel.manager->SignalOnWordValidated.Subscribe(
      [&](const std::string&, int32_t, const std::function<void()>&, const std::function<void()>& all, bool) {
        alls.push_back(all);
      });
  duel.board->EndIntro();
  for (const auto& w : duel.board->Level()->Words()) duel.board->Validate(w.Word, true);
  EXPECT_EQ(duel.board->Victories, 0);
  EXPECT_EQ(duel.match->Result, BoardResult::None);
  for (size_t i = 0; i + 1 < alls.size(); ++i) alls[i]();
  EXPECT_EQ(duel.board->Victories, 0);
  alls.back()();
  EXPECT_EQ(duel.board->Victories, 1);
  EXPECT_EQ(duel.match->Result, BoardResult::Success);
}

TEST(BotDuel, TheResultComesFromTheScoresEqualOnesDraw) {
  struct Case {
    std::vector<std::string> player, bot;
    BoardResult result;
  };
  const std::vector<Case> cases = {
      {{"cats", "sun", "monk"}, {"ropes", "sue", "car"}, BoardResult::Draw},     // 11 : 11
      {{"cats", "sun", "car"}, {"ropes", "monk", "sue"}, BoardResult::Failure},  // 10 : 12
      {{"ropes", "monk", "sue"}, {"cats", "sun", "car"}, BoardResult::Success},  // 12 : 10
  };
  for (const Case& c : cases) {
    BotDuel duel(1000, 1000);
    duel.board->EndIntro();
    for (const auto& w : c.player) duel.board->Validate(w, true);
    // The bot's words as the bot reports them, found on the board.
    for (const auto& w : c.bot) {
      duel.board->Model()->AddWordFound(w);
      duel.manager->OnSetWordOnBoard(duel.board->Word(w), 0, true);
    }
    EXPECT_EQ(duel.match->Result, BoardResult::None) << "not launched yet";
    ASSERT_TRUE(duel.board->Model()->LevelCompleteValidator().CheckLevelCompleted());
    duel.board->LevelWin();
    EXPECT_EQ(duel.match->Result, c.result);
    EXPECT_EQ(duel.board->Victories, 1);
  }
}

TEST(BotDuel, QuittingRecordsAQuitUnlessAReasonWasSet) {
  BotDuel duel;
  duel.board->EndIntro();
  int left = 0;
  duel.manager->QuitLevel(true, [&] { ++left; });
  EXPECT_EQ(left, 1);
  EXPECT_EQ(duel.manager->QuitReason(), QuitReason::PLAYER_QUIT);
  ASSERT_EQ(duel.board->Tracked.size(), 1u);
  EXPECT_EQ(duel.board->Tracked[0].first, BoardResult::Quit);
  // The bot stopped.
  duel.Run(20);
  EXPECT_TRUE(duel.board->Entered.empty());
}

TEST(BotDuel, ItemsOnAWordScoreForItsSide) {
  BotDuel duel(1000, 1000);
  const auto tile = duel.board->Model()->GetWordTiles(duel.board->Word("ropes"))[2];
  duel.board->Items[{tile->BoardPosition().y, tile->BoardPosition().x}] =
      std::make_shared<ExtraScoreCollectibleModel>(ExtraScoreCollectibleModel::Function::Sum, 3);
  duel.board->EndIntro();
  duel.board->Validate("ropes", true);
  EXPECT_EQ(duel.manager->Scores()[0], 8);
  EXPECT_EQ(duel.board->Collected.size(), 1u);
  EXPECT_TRUE(duel.manager->ExtraScoreCollectibles().empty());
}

TEST(BotDuel, CallbacksAfterTheManagerWentDoNothing) {
  std::vector<std::function<void()>> pending;
  {
    BotDuel duel(1000, 1000);
    auto paint = duel.manager->SignalOnWordValidated.Subscribe([&](const std::string&, int32_t,
                                                                   const std::function<void()>& single,
                                                                   const std::function<void()>& all, bool) {
      pending.push_back(single);
      pending.push_back(all);
    });
    duel.board->EndIntro();
    duel.board->Validate("cats", true);
    duel.board->ClearMode();
    duel.manager.reset();
  }
  for (auto& callback : pending) callback();
  SUCCEED();
}

}  // namespace
