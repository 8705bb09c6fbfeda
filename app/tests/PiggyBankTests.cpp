// The piggy bank in the real start-up, headless, with the shipped content (a window on every day):
// a level won at level 8 puts one and a half gold a word into the bank once the level-complete
// popup has shown its contribution, and the save holds it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/store/PiggyBankManager.hpp"
#include "game/store/PiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

class PiggyBank : public Mossglyphs::Testing::AppTest {};

TEST_F(PiggyBank, AWonLevelFillsTheBank) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Services::Resolve<PlayerModel>();
  auto bank = Services::Resolve<PiggyBankManager>();
  auto schedule = Services::Resolve<PiggyBankScheduleManager>();
  ASSERT_TRUE(player && bank && schedule);
  EXPECT_FALSE(bank->Active()) << "a new player is below level 8";
  player->SetHighestLevelNotCompleted(8);
  ASSERT_TRUE(bank->Active());
  ASSERT_TRUE(schedule->IsScheduleRunning()) << "the shipped windows cover every day";
  ASSERT_TRUE(bank->CurrentContent().IsEmpty());

  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  ASSERT_EQ(board->Model().Level()->Level(), 8);
  const auto traced = driver.TraceRemainingWords(*screen);
  ASSERT_EQ(traced.Failed, "") << "a word did not count";
  const int32_t words = traced.Count;
  ASSERT_TRUE(driver.WaitForEndPopup());
  const auto expected = static_cast<int64_t>(std::floor(1.5f * static_cast<float>(words)));
  ASSERT_TRUE(driver.WaitUntil([&] { return bank->CurrentContent().Get("gold") == expected; }, 600))
      << "the contribution was credited: " << bank->CurrentContent().Get("gold") << " of " << expected;
  EXPECT_EQ(bank->LevelBankFillAmount(), 0);

  auto document = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  Services::Resolve<PiggyBankStorageManager>()->Write(*document);
  EXPECT_EQ(
      document->Get("piggy_bank")->AsDic()->Get("current_resources")->AsDic()->GetValue("gold")->ToLong(),
      expected);
}

}  // namespace
