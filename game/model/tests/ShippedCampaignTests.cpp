// The shipped campaign played through the model: a content change that breaks the first levels, their
// rewards or the new player's wallet fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerParser.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/BoardTestSupport.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"

namespace PlayerTest {
namespace {

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

// MG_SOURCE_DIR is a string macro set by the build, so the test reads the content in the source
// tree and not a copy made for tests.
const std::string kResources = std::string(MG_SOURCE_DIR) + "/content/Resources";

// Hands the full text of the file to a parser that lives for this one call. The result is used
// straight away as a dictionary or as level content, so the path must lead to valid JSON.
AttrPtr<Attr> ReadJson(const std::string& path) {
  return JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(path));
}

// Adds the shipped config, a parser and the level collection to the base fixture's game and
// player, so a test starts from real content.
class ShippedCampaignTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    shipped = ReadJson(kResources + "/game.json")->AsDic();
    // The config goes in before the player and the parser are taken, since PlayerParser is built
    // with game->Config().
    game->Parse(shipped->Get("config"));
    player = game->Player();
    parser = std::make_shared<PlayerParser>(player, game, game->Config(), nullptr);
    campaign = std::make_unique<LevelModelCollection>(*LevelManager::TabContent(
        ReadJson(LevelManager::GetBundleDataPath("en", "levels", true, kResources))));
  }

  // Kept after SetUp because its "user" part is parsed twice: once to make the new player and once
  // to stand in for a restart.
  AttrPtr<AttrDic> shipped;
  std::shared_ptr<PlayerParser> parser;
  std::unique_ptr<LevelModelCollection> campaign;
};

TEST_F(ShippedCampaignTest, ANewPlayerFindsEveryWordOfLevels1To12GetsTheRewardsAndKeepsLevel13) {
  // A new player as the shipped defaults make one; no daily goal pays gold on the way.
  goals->IsEnabled = false;
  parser->Parse(shipped->Get("user"));
  player->Init(Data());
  ASSERT_EQ(player->HighestLevelNotCompleted(), 1);
  // The baseline is read after Init, so the final sum counts just what the twelve levels add.
  const int64_t startGold = player->Resources().Get(Type::GOLD);
  EXPECT_GT(startGold, 0);
  EXPECT_EQ(player->Resources().Get(Type::POWER_UP_HINT), 3) << "the shipped hints are hint power-ups";

  auto boardHolder = BoardTest::MakeBoard();
  BoardTest::FakeBoard& board = *boardHolder;
  int64_t rewardGold = 0;
  for (int32_t number = 1; number <= 12; ++number) {
    SCOPED_TRACE(number);
    ASSERT_EQ(player->HighestLevelNotCompleted(), number);
    auto level = campaign->GetLevel(number, 0);
    ASSERT_TRUE(level);
    // One board serves all twelve levels, so the words of the level before are cleared before the
    // next tiles go in.
    board.Model().ClearWordsFound();
    board.Model().SetBoard(BoardTest::MakeTiles(*level), level);
    {
      // WordsFound is copied into a local list, which goes through LoadSavedLevel and is then
      // moved back into the board model.
      std::vector<std::string> words = board.Model().WordsFound();
      player->LoadSavedLevel(*level, board.Model().Board(), words);
      board.Model().SetWordsFound(std::move(words));
    }
    player->LoadFinishedLevelsData(board.Model().Board(), *level);
    ASSERT_TRUE(player->SavedLevel());
    ASSERT_FALSE(level->Words().empty());
    for (const auto& word : level->Words()) {
      // Every board word is traced from the wheel and lights its tiles.
      EXPECT_TRUE(level->GetWord(word.Word)) << word.Word;
      board.Model().AddWordFound(word.Word);
      // The tiles light up before UpdateBoardState is handed the board, so the saved state is
      // taken with this word already shown.
      for (const auto& tile : word.GetWordTiles(board.Model().Board())) tile->ShowWord();
      player->SavedLevel()->WordsFound.push_back(word.Word);
      player->SavedLevel()->UpdateBoardState(board.Model().Board());
    }
    // The grid may hold null tiles where no letter lies, and these are skipped.
    for (const auto& row : board.Model().Board())
      for (const auto& tile : row)
        if (tile) {
          EXPECT_TRUE(tile->IsShownAsFoundWord()) << "every letter of the board is in a word";
        }

    // Asked before LevelCompleted, so the answer describes the level while it is still open.
    const bool rewarded = player->LevelHasReward(*level->SharedData());
    EXPECT_EQ(rewarded, number == 5 || number == 10);
    player->LevelCompleted(number);
    if (rewarded) {
      // The expected sum comes from the level's own reward, so a new amount in the content does
      // not break the test as long as it reaches the wallet.
      rewardGold += level->Reward()->Get(Type::GOLD);
      QPResourcesUtils::GiveReward(*player, *level->Reward(), "level_reward", "",
                                   EconomyTracking::FromRoot());
      // Paying and marking are two calls: GiveReward fills the wallet, and this one records the
      // level that IsLevelRewardObtained is asked about below.
      player->LevelRewardObtained(*level);
    }
  }
  EXPECT_EQ(player->HighestLevelNotCompleted(), 13);
  EXPECT_GT(rewardGold, 0);
  // Exact equality also catches gold from elsewhere: a start of 100 with rewards of 20 and 30 must
  // end at 150.
  EXPECT_EQ(player->Resources().Get(Type::GOLD), startGold + rewardGold);
  EXPECT_TRUE(player->IsLevelRewardObtained(5));
  EXPECT_TRUE(player->IsLevelRewardObtained(10));

  // The save holds it; a restart from the shipped defaults and then the save reads it back.
  const std::string saved = JsonAttrSerializer().SerializeString(parser->Serialize(player));
  parser->Parse(shipped->Get("user"));
  // Proves that the defaults put the player back to level 1, so the 13 read below can come from
  // the save alone.
  ASSERT_EQ(player->HighestLevelNotCompleted(), 1);
  parser->Parse(JsonAttrParser().ParseString(saved));
  EXPECT_EQ(player->HighestLevelNotCompleted(), 13);
  EXPECT_EQ(player->Resources().Get(Type::GOLD), startGold + rewardGold);
  EXPECT_TRUE(player->IsLevelRewardObtained(10));
}

}  // namespace
}  // namespace PlayerTest
