// An achievement's toast over the saga map in the real start-up against the local back end: it
// slides in, stays, slides out and its showing reaches the back end as an event; queued while the
// store popup is open, it waits until the store closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/NotificationAnimationController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;
using Slide = NotificationAnimationController::State;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

class InGameToast : public Mossglyphs::Testing::BackendGame {
 protected:
  // Builds a new message and a new model on each call, so the toast queued under the store is not
  // the object already shown over the map.
  static std::shared_ptr<GameNotificationMessage> Achievement() {
    return std::make_shared<AchievementGameNotificationMessage>(
        std::make_shared<AchievementModel>("", Tid("tid_achievement_levels"), 1));
  }
};

TEST_F(InGameToast, AnAchievementOverTheMapSlidesInAndOutReachesTheBackEndAndWaitsForTheStore) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 10);
  ASSERT_TRUE(map);
  auto manager = Services::Resolve<InGameNotificationManager>();
  ASSERT_TRUE(manager && manager->View() && manager->View()->Animation());
  // Both toasts are followed through this one controller. Its state goes from NONE to SHOWN, then
  // COOLDOWN, and back to NONE, which is why the second half can start from the same idle state.
  const Engyn::Ref<NotificationAnimationController> slide = manager->View()->Animation();
  ASSERT_EQ(slide->GetState(), Slide::NONE);
  EXPECT_EQ(manager->View()->GetTransform().Parent()->GetSceneObject().Name(), "MessageArea");
  // Drops what the boot and the way to the map have sent, so the event found later can only come
  // from this toast.
  server->ClearLog();

  // Over the map: in, shown, out, and the screen empty again.
  manager->AddMessage(Achievement());
  ASSERT_TRUE(driver.WaitUntil([&] { return slide->GetState() == Slide::SHOWN; }, 300)) << "slid in";
  ASSERT_TRUE(slide->Notification());
  EXPECT_TRUE(slide->Notification()->GetSceneObject().ActiveInHierarchy());
  // The wait is twice as long as the others because it spans the toast's whole stay on the screen
  // as well as the start of its way out.
  ASSERT_TRUE(driver.WaitUntil([&] { return slide->GetState() == Slide::COOLDOWN; }, 600)) << "slid out";
  ASSERT_TRUE(driver.WaitUntil([&] { return slide->GetState() == Slide::NONE; }, 300));
  EXPECT_TRUE(manager->MessageQueue().empty());
  bool sent = false;
  // The show event travels in the command queue, so the queue is sent at once and the packets are
  // read only after its callback has run. Read earlier, they might not hold the event yet.
  Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send([&sent] { sent = true; });
  ASSERT_TRUE(StepUntil([&sent] { return sent; }));
  const std::string packets = Packets();
  const size_t shown = packets.find(R"("ingamemessage.show")");
  ASSERT_NE(shown, std::string::npos) << packets;
  // The search starts where the event's name was found, so the same type in an earlier packet does
  // not count.
  EXPECT_NE(packets.find(R"("notification_type":"Achievement")", shown), std::string::npos) << packets;

  // Under the store popup it waits; the store's close lets it in.
  Engyn::Ref<StorePopupController> store =
      StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
  ASSERT_TRUE(store);
  // The popup must be fully shown before the message is queued, or the toast might slip in while
  // the store is still opening.
  ASSERT_TRUE(driver.WaitUntil([&] { return store->State() == ViewState::Shown; }, 300));
  manager->AddMessage(Achievement());
  // An absence cannot be waited for, so a fixed 120 frames pass before the check. The queue's size
  // of 1 then tells a toast that waits from one that was dropped.
  game->Host().StepFrames(120);
  EXPECT_EQ(slide->GetState(), Slide::NONE) << "no toast over the store";
  EXPECT_EQ(manager->MessageQueue().size(), 1u);
  store->Close();
  ASSERT_TRUE(driver.WaitUntil([&] { return slide->GetState() == Slide::SHOWN; }, 300))
      << "in after the close";
  // The message has left the queue by the time its toast is shown, so it is not left there to be
  // shown again.
  EXPECT_TRUE(manager->MessageQueue().empty());
}

}  // namespace
