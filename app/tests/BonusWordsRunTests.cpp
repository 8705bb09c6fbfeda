// The bonus words and the definitions on the first shipped level with bonus words, headless: a bonus word
// traced on the wheel flies to the top bar's bonus-words button, which opens the popup with the word listed;
// with the jar filled by the test, the claim flies the gold into the counter; the dictionary button opens the
// found words' definitions, which offline are none.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/board-screens/DictionaryQuery.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/core/Text.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using Type = QPResourcesUtils::ResourceType;

// A word of the wheel's letters that the bonus set holds and the board does not.
std::string FindBonusWord(const LevelModel& level, const LevelManager& levels) {
  std::string letters;
  for (char32_t c : level.Letters()) letters += Engyn::Utf8::Encode(c);
  std::vector<std::string> onBoard;
  for (const auto& w : level.Words()) onBoard.push_back(w.Word);
  if (!levels.BonusWordsValues()) return {};
  std::string best;
  const size_t n = letters.size();
  // Every ordered pick of 3 or 4 distinct letter positions.
  std::vector<size_t> pick;
  std::function<void()> walk = [&] {
    if (!best.empty()) return;
    if (pick.size() >= 3) {
      std::string word;
      for (size_t i : pick) word += letters[i];
      std::string lower = word;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return std::tolower(c); });
      const bool boardWord = std::any_of(onBoard.begin(), onBoard.end(), [&](const std::string& b) {
        std::string l = b;
        std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
        return l == lower;
      });
      if (!boardWord && levels.BonusWordsValues()->contains(
                            WordFreqExtensions::ComputeLongValue(lower, levels.AlphabetConstraints())))
        best = lower;
      if (pick.size() == 4) return;
    }
    for (size_t i = 0; i < n && best.empty(); ++i) {
      if (std::find(pick.begin(), pick.end(), i) != pick.end()) continue;
      pick.push_back(i);
      walk();
      pick.pop_back();
    }
  };
  walk();
  return best;
}

constexpr int32_t kFirstLevelWithBonusWords = 6;

class BonusWordsRun : public AppTest {};

TEST_F(BonusWordsRun, ABonusWordOpensItsPopupAndTheClaimFliesTheGold) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  FirstLevelDriver driver(host);
  auto title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  // The first five boards hold every word of their wheel; level 6 is the first with bonus words.
  auto player = Services::Resolve<PlayerModel>();
  player->SetHighestLevelNotCompleted(kFirstLevelWithBonusWords);
  auto screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  auto board = screen->BaseBoardController();
  ASSERT_EQ(board->Model().Level()->Level(), kFirstLevelWithBonusWords);
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  TopBarView& bar = *Engyn::RefCast<TopBarController>(screen->TopBarArea.TopBar)->TopBarView();
  ASSERT_TRUE(bar.BonusWordsButton);
  EXPECT_TRUE(bar.BonusWordsButton->GetSceneObject().ActiveInHierarchy()) << "the normal board shows it";

  const std::string found = FindBonusWord(*board->Model().Level(), *Services::Resolve<LevelManager>());
  ASSERT_FALSE(found.empty()) << "level 6 spells no bonus word";
  std::string bonus = found;  // as the board keeps it: in the wheel's capitals
  std::transform(bonus.begin(), bonus.end(), bonus.begin(), [](unsigned char c) { return std::toupper(c); });
  const int64_t before = player->Resources().Get(Type::BONUS_WORD);
  ASSERT_TRUE(driver.TraceWord(*screen, found)) << found;
  ASSERT_TRUE(driver.WaitUntil([&] { return player->Resources().Get(Type::BONUS_WORD) == before + 1; }, 300));
  EXPECT_NE(std::find(board->Model().BonusWordsList().begin(), board->Model().BonusWordsList().end(), bonus),
            board->Model().BonusWordsList().end());
  host.StepFrames(90);  // the word's flight to the button

  // The button: the popup with the word listed.
  driver.TapPath(driver.PathOf(bar.BonusWordsButton->GetSceneObject()));
  auto popup = driver.WaitForShown<BonusWordsPopupController>(120);
  ASSERT_TRUE(popup);
  ASSERT_FALSE(popup->IsCompleted());
  host.StepFrames(2);
  std::vector<std::string> listed;
  for (auto* cell : popup->Scroll()->VisibleCells()) listed.push_back(cell->TitleText->Text());
  EXPECT_NE(std::find(listed.begin(), listed.end(), bonus), listed.end()) << "the grid lists the bonus word";
  popup->OnClose();
  ASSERT_TRUE(driver.WaitUntil([&] { return !popup; }, 120));

  // A full jar: the claim flies the reward into the gold counter.
  QPResourcesUtils::ModifyResource(*player, Type::BONUS_WORD, player->BonusWords.BonusWordsAmountToChange(),
                                   false);
  const int64_t gold = player->Resources().Get(Type::GOLD);
  const int64_t reward = player->BonusWords.BonusWordsRewardAmount();
  bar.OnBonusWordsPressed();
  popup = driver.WaitForShown<BonusWordsPopupController>(120);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->IsCompleted());
  driver.TapPath(driver.PathOf(popup->ClaimButton()->GetSceneObject()));
  const ResourceContainer* counter = bar.GetResourceContainer(Type::GOLD);
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->Container->Parent(), popup->FakeTopBar().Get()) << "the counter over the popup";
  ASSERT_TRUE(driver.WaitUntil([&] { return !popup; }, 400));
  EXPECT_EQ(player->Resources().Get(Type::GOLD), gold + reward);
  EXPECT_EQ(counter->Container->Parent(), &bar.GetTransform()) << "the counter back in the bar";

  // The dictionary button, shown since a word was found: offline every word fails, so the
  // popup shows its empty state.
  ASSERT_TRUE(bar.DictionaryButton);
  ASSERT_TRUE(
      driver.WaitUntil([&] { return bar.DictionaryButton->GetTransform().LocalScale().x > 0.99f; }, 60));
  driver.TapPath(driver.PathOf(bar.DictionaryButton->GetSceneObject()));
  auto definitions = driver.WaitForShown<DictionaryViewController>(120);
  ASSERT_TRUE(definitions);
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return definitions->FetchState() == DictionaryViewController::FetchingState::DONE; }, 60));
  EXPECT_NE(std::find(definitions->Words().begin(), definitions->Words().end(), bonus),
            definitions->Words().end());
  EXPECT_EQ(definitions->Query()->FailedWords.size(), definitions->Words().size());
  EXPECT_FALSE(definitions->LoadingContainer()->ActiveInHierarchy());
  EXPECT_TRUE(stack->IsTop<DictionaryViewController>());
}

}  // namespace
