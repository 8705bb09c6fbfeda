// The duel's rules on the board's model alone: the rule set, the claims and the points, the
// bot's weights, choice, delay and clocks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/multiplayer/DuelBotRules.hpp"
#include "game/multiplayer/MultiPlayerFunManager.hpp"
#include "game/multiplayer/MultiplayerBotController.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"

namespace {

using namespace DuelTest;

struct Tuning {
  MultiplayerModel::Globals g;
  Tuning() {
    g.AiKnownLettersImportance = 2;
    g.AiWordLengthImportanceKey = 3;
    g.AiBaseWordImportanceKey = 1;
    g.AiFirstLetterImportance = 4;
    g.AiBestChoiceMultiplier = 2;
  }
};

struct Board {
  std::shared_ptr<LevelModel> level = LevelOf(SixWordRows());
  BoardModel model;
  Board() { model.SetBoard(BoardModel::BuildPlainBoard(*level), level); }
  void Found(const std::string& word) {
    model.AddWordFound(word);
    model.RevealWordTiles(*level->GetWord(word));
  }
  const WordData& Word(const std::string& word) const { return *level->GetWord(word); }
};

TEST(DuelRules, TheDuelAcceptsBonusWordsWithoutCollectingThem) {
  DuelMatch duel;
  auto manager = duel.Make<MultiplayerOfflineController>();
  EXPECT_EQ(manager->WordRules(), (WordRuleSet{true, false, true}));
  EXPECT_FALSE(manager->AllowsCollectibles());
  EXPECT_TRUE(manager->DisableTimeMode());
  EXPECT_FALSE(manager->AutoPlayInterstitialVideoAllowed());
}

TEST(DuelRules, KnownTilesCountEachSharedTileOnceAndTheFirstLetterAsked) {
  struct Case {
    std::vector<std::string> found;
    std::string word;
    int32_t known;
    bool firstKnown;
  };
  const std::vector<Case> cases = {
      {{}, "ropes", 0, false},
      {{"car"}, "ropes", 1, true},          // the r of car starts ropes
      {{"car", "sue"}, "ropes", 2, true},   // r and e
      {{"sue", "sun"}, "ropes", 2, false},  // e and s, not the first
      {{"cats", "sue"}, "sue", 1, true},    // the word itself is skipped
      {{"monk"}, "sun", 1, false},
  };
  for (const Case& c : cases) {
    Board b;
    for (const auto& w : c.found) b.Found(w);
    SCOPED_TRACE(c.word);
    EXPECT_EQ(DuelBotRules::CountKnownTiles(b.model, b.Word(c.word)), c.known);
    EXPECT_EQ(DuelBotRules::IsFirstLetterKnown(b.model, b.model.GetWordTiles(b.Word(c.word))), c.firstKnown);
  }
}

TEST(DuelRules, AWordWeighsItsShortnessItsKnownLettersAndItsFirstLetter) {
  Tuning t;
  // A 3-letter word with nothing shown: length and base; 8 letters or more: the base alone.
  auto eight = LevelOf({"abcdefgh", "b.......", "c......."});
  BoardModel longBoard;
  longBoard.SetBoard(BoardModel::BuildPlainBoard(*eight), eight);
  EXPECT_DOUBLE_EQ(DuelBotRules::ComputeWeightForWord(t.g, longBoard, *eight->GetWord("abcdefgh")), 1.0);
  EXPECT_DOUBLE_EQ(DuelBotRules::ComputeWeightForWord(t.g, longBoard, *eight->GetWord("abc")), 3.0 + 1.0);
  // A 5-letter word with 2 shown tiles, its first among them.
  Board b;
  b.Found("car");
  b.Found("sue");
  const double expected = 4 + 0.6 * 3 + static_cast<double>(2.f * 2.f / 5.f) + 1;
  EXPECT_DOUBLE_EQ(DuelBotRules::ComputeWeightForWord(t.g, b.model, b.Word("ropes")), expected);
}

TEST(DuelRules, TheBestWordIsBoostedAndTheFirstOfEqualWeightsWins) {
  Tuning t;
  Board b;
  const auto candidates = DuelBotRules::Candidates(t.g, b.model);
  ASSERT_EQ(candidates.size(), 6u);
  // car, sue and sun weigh 4 each; the first of them in the level's order is doubled.
  int boosted = 0;
  for (const auto& c : candidates) {
    const double plain = DuelBotRules::ComputeWeightForWord(t.g, b.model, *c.Word);
    if (c.Weight != plain) {
      ++boosted;
      EXPECT_DOUBLE_EQ(c.Weight, plain * 2);
      for (const auto& earlier : candidates) {
        if (&earlier == &c) break;
        EXPECT_LT(DuelBotRules::ComputeWeightForWord(t.g, b.model, *earlier.Word), plain)
            << earlier.Word->Word;
      }
    }
  }
  EXPECT_EQ(boosted, 1);
  // A draw at the start of the range takes the first candidate, at its end the last.
  EXPECT_EQ(DuelBotRules::Choose(candidates, [] { return 0.0; }), candidates.front().Word);
  EXPECT_EQ(DuelBotRules::Choose(candidates, [] { return 0.999999; }), candidates.back().Word);
  // Found words are never offered; nothing is left once all are found.
  b.Found("car");
  for (const auto& c : DuelBotRules::Candidates(t.g, b.model)) EXPECT_NE(c.Word->Word, "car");
  for (const auto& w : {"cats", "ropes", "monk", "sue", "sun"}) b.Found(w);
  EXPECT_TRUE(DuelBotRules::Candidates(t.g, b.model).empty());
  EXPECT_EQ(DuelBotRules::Choose({}, [] { return 0.0; }), nullptr);
}

TEST(DuelRules, TheDelayIsDrawnAndScaledByTheHiddenLetters) {
  struct Case {
    bool boost;
    int32_t letters, known;
    float draw, expected;
  };
  const std::vector<Case> cases = {
      {false, 5, 2, 0.5f, 6.f},  // min 4, max 8: the drawn value whatever the word
      {true, 8, 0, 0.5f, 6.f},   // 8 hidden letters keep it
      {true, 4, 0, 0.5f, 3.f},   // 4 hidden halve it
      {true, 4, 4, 0.5f, 0.f},   // all shown: played at once
      {true, 8, 4, 0.f, 2.f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DuelBotRules::Delay(4, 8, c.draw, c.boost, c.letters, c.known), c.expected)
        << c.boost << " " << c.letters << " " << c.known;
}

TEST(DuelRules, AModifiedPlayTimeNeverLengthensTheWaitNorCutsBelowTheTimeWaited) {
  struct Case {
    float current, timer, proposed, strength, expected;
  };
  const std::vector<Case> cases = {
      {5, 1, 8, 1, 5},     // longer: unchanged
      {5, 1, 3, 1, 3},     // shorter
      {5, 4, 2, 1, 4},     // below the time waited: now
      {6, 0, 2, 0.5f, 4},  // half way
      {6, 0, 2, 0, 6},     // no strength
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DuelBotRules::ModifiedPlayTime(c.current, c.timer, c.proposed, c.strength), c.expected);
}

TEST(DuelRules, AccelerationsDueAreAsManyAsTheClockHoldsAndNoneWithoutAnInterval) {
  struct Case {
    float timer, interval;
    int32_t due;
    float left;
  };
  const std::vector<Case> cases = {
      {3, 1, 3, 0}, {2.5f, 1, 2, 0.5f}, {0.5f, 1, 0, 0.5f}, {5, 0, 0, 5}, {5, -1, 0, 5}, {1e30f, 0, 0, 1e30f},
  };
  for (const Case& c : cases) {
    float timer = c.timer;
    EXPECT_EQ(DuelBotRules::AccelerationsDue(timer, c.interval), c.due) << c.timer << " " << c.interval;
    EXPECT_FLOAT_EQ(timer, c.left);
  }
}

// The manager's points: one per landed letter, the rest with the last, each side apart.
TEST(DuelRules, PointsLandOnePerLetterWithTheRestOnTheLastAndSaturate) {
  DuelMatch duel;
  auto manager = duel.Make<MultiplayerOfflineController>();
  std::vector<std::pair<int32_t, int32_t>> modified;
  auto sub = manager->OnScoreModified.Subscribe([&](int32_t side, int32_t total) {
    modified.push_back({side, total});
  });
  std::vector<std::function<void()>> singles, alls;
  auto paint = manager->SignalOnWordValidated.Subscribe([&](const std::string&, int32_t,
                                                            const std::function<void()>& single,
                                                            const std::function<void()>& all, bool) {
    singles.push_back(single);
    alls.push_back(all);
  });
  duel.board->EndIntro();
  duel.world.duels->CurrentGame.MinTimer = 100;
  duel.world.duels->CurrentGame.MaxTimer = 100;
  duel.board->Validate("ropes", true);
  EXPECT_EQ(manager->ClaimOf("ropes"), MultiplayerGameManager::kPlayerIndex);
  EXPECT_EQ(manager->PendingScoreToReward(), 5);
  for (int i = 0; i < 4; ++i) singles[0]();
  alls[0]();
  alls[0]();  // a second run adds nothing
  singles[0]();
  EXPECT_EQ(manager->Scores()[0], 5);
  EXPECT_EQ(manager->PendingScoreToReward(), 0);
  EXPECT_EQ(modified, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
  // A word found twice is claimed once.
  duel.board->Validate("ropes", true);
  EXPECT_EQ(alls.size(), 1u);
}

}  // namespace
