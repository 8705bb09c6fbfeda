// The piggy bank in the real start-up, headless, with the shipped content (a window on every day):
// a level won at level 8 puts one and a half gold a word into the bank once the level-complete
// popup has shown its contribution, and the save holds it; against the local back end, a filled
// bank is bought on the test store, its content reaches the wallet once and stays after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/tests/AppTest.hpp"
#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/base/ScopedRuntimeSettings.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/purchase/LocalStoreService.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/PiggyBankButtonController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/store/PiggyBankManager.hpp"
#include "game/store/PiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"
#include "game/store/ui/PiggyBankPopupTutorialController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

// Against the local back end for the purchase; the first test boots without it.
class PiggyBank : public Mossglyphs::Testing::BackendGame {};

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

TEST_F(PiggyBank, ABankIsFilledAndBought) {
  Lanternfold::Base::ScopedRuntimeSettings settings;
  Lanternfold::Base::RuntimeSettings::SetDefaultString(Lanternfold::Purchase::LocalStoreService::AutoSetting,
                                                       "approve");
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto player = Services::Resolve<PlayerModel>();
  auto bank = Services::Resolve<PiggyBankManager>();
  ASSERT_TRUE(player && bank);
  player->SetHighestLevelNotCompleted(8);
  ASSERT_TRUE(StepUntil([&] { return bank->IsPurchaseValid(); })) << "the test store lists the bank";

  // Filled at a level's end, then topped up past the minimum purchase.
  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  ASSERT_EQ(driver.TraceRemainingWords(*screen).Failed, "");
  ASSERT_TRUE(driver.WaitForEndPopup());
  ASSERT_TRUE(driver.WaitUntil([&] { return !bank->CurrentContent().IsEmpty(); }, 600)) << "the contribution";
  bank->FillBank(300);
  const int64_t content = bank->CurrentContent().Get("gold");
  const int64_t before = player->Resources().Get("gold");

  // Opened as the map's button does, past the info popup, and bought.
  player->TutorialPopupsHistory()->VisitPopup(PiggyBankPopupTutorialController::HistoryId);
  PiggyBankButtonController::OpenMainScreen("button_saga_map", nullptr);
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(stack);
  auto top = [&]() -> Lanternfold::GUIControl::UIViewController* {
    return stack->Top() ? stack->Top()->Controller.Get() : nullptr;
  };
  Engyn::Ref<PiggyBankPopupController> popup;
  ASSERT_TRUE(StepUntil(
      [&] {
        popup = Engyn::Ref<PiggyBankPopupController>(dynamic_cast<PiggyBankPopupController*>(top()));
        return popup && popup->Loaded() && popup->CanBuy();
      },
      600));
  popup->View().BuyButton->OnClick().Invoke();
  ASSERT_TRUE(StepUntil([&] { return dynamic_cast<RewardInstantPopupController*>(top()) != nullptr; }, 900))
      << "the reward popup after the opening";
  EXPECT_EQ(player->Resources().Get("gold"), before + content);
  EXPECT_TRUE(bank->CurrentContent().Get("gold") == 0);
  EXPECT_EQ(bank->BanksEmptiedAmount(), 1);
  ASSERT_EQ(player->GetStoreHistory()->GrantedTransactions().size(), 1u);
  StepUntil([] { return false; }, 30);

  // Saved: a restart on the same folder holds the gold and an empty bank, and grants nothing again.
  EndGame();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto again = Services::Resolve<GameModel>();
  ASSERT_TRUE(again && again->Player());
  EXPECT_EQ(again->Player()->Resources().Get("gold"), before + content);
  ASSERT_TRUE(StepUntil([] { return Services::Resolve<PiggyBankManager>()->HasBank(); }));
  EXPECT_TRUE(Services::Resolve<PiggyBankManager>()->CurrentContent().Get("gold") == 0);
  EXPECT_EQ(Services::Resolve<PiggyBankManager>()->BanksEmptiedAmount(), 1);
}

}  // namespace
