// The rate prompt through the real start-up, headless: the player past level 15 sees the map
// unlock a world, the rate popup comes from the map's queue, "rate later" postpones it, and the
// saved history says so.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/AppTest.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/ui/RatePopupGenericController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

class Rate : public AppTest {};

TEST_F(Rate, PromptAfterLevelFifteenHeadless) {
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto storage = Services::Resolve<Lanternfold::Attributes::IAttrStorage>(std::string("volatile"));
  ASSERT_TRUE(storage);
  // With the key removed, finding it again at the end proves that this run wrote it.
  storage->Remove(GameAppRaterHistory::StorageKey);

  // Level 15 finished: the map comes back unlocking the next world.
  Services::Resolve<PlayerModel>()->SetHighestLevelNotCompleted(16);
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  // The map is pushed straight onto the stack instead of being reached by play. The level is set
  // beforehand so that the map already finds level 15 finished.
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, MapViewController::LoadPrefab(),
      [](MapViewController& view) { view.SetupView(true, {}, false); });
  ASSERT_TRUE(map);

  Engyn::Ref<ConfirmationImagePopupController> popup;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Looked up afresh on each step, because the popup arrives some time after the map. The
        // generic image popup and the rate controller sit on the same scene object, so asking for
        // the second component tells this popup from any other built on the first. Waiting for
        // Shown keeps the answer from being given while it is still opening.
        popup = UIStackControllerExtension::GetStackedComponent<ConfirmationImagePopupController>(*stack);
        return popup && popup->GetSceneObject().GetComponent<RatePopupStandardController>() &&
               popup->State() == ViewState::Shown;
      },
      1200))
      << "the map's queue shows the rate popup after the unlock";

  // As a player would: once the map's own moves are over.
  driver.WaitUntil([] { return false; }, 120);
  // Taken before the answer, so the saved time can equal it but not precede it. If this reads
  // 1000, a saved 1000 or 1001 passes and 999 fails, which is why the last check uses "greater or
  // equal".
  const int64_t asked = Lanternfold::Utils::TimeUtils::Timestamp();
  popup->ConfirmSecondAction();
  // Used in the failure message alone: gives the name of each view on the stack, with "-" for a
  // node that is empty or has no controller.
  auto names = [&] {
    std::string out;
    for (const auto& node : stack->Stack())
      out += (node && node->Controller ? node->Controller->GetSceneObject().Name() : std::string("-")) + " ";
    return out;
  };
  auto history = Services::Resolve<GameAppRaterHistory>();
  ASSERT_TRUE(history);
  // Confirming does not finish the flow at once. The history gets its time at the end, so the
  // storage and the stack are examined only after this wait.
  ASSERT_TRUE(driver.WaitUntil([&] { return history->LastRateTimestamp > 0; }, 600))
      << "the flow ends once the popup has gone; on the stack: " << names()
      << ", popup alive: " << static_cast<bool>(popup) << ", popup state: " << (popup ? static_cast<int>(popup->State()) : -1);
  ASSERT_TRUE(storage->Has(GameAppRaterHistory::StorageKey)) << "the history is saved";
  EXPECT_FALSE(UIStackControllerExtension::GetStackedComponent<RatePopupStandardController>(*stack));
  // Read back through the storage and not from the live history object, so the checks below cover
  // what was written. The type is checked first because AsDic is dereferenced straight away.
  auto saved = storage->Load(GameAppRaterHistory::StorageKey);
  ASSERT_TRUE(saved && saved->IsDic());
  EXPECT_EQ(saved->AsDic()->GetValue(GameAppRaterHistory::LastActionKey)->ToInt(), 1) << "postponed";
  EXPECT_EQ(saved->AsDic()->GetValue(GameAppRaterHistory::LevelsKey)->ToInt(), 0);
  EXPECT_GE(saved->AsDic()->GetValue(GameAppRaterHistory::LastTimeKey)->ToLong(), asked);
}

}  // namespace
