// The lives the real start-up installs: scene 0 of content/ booted headless until the game was
// loaded; the empty manager behind the lives, the play flow made from its shipped template.
#include <gtest/gtest.h>

#include <string>

#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/map/ILivesDataProvider.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/LivesManagerEmpty.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Dependency::Services;

// Boots the real first scene without a window, waits for the game's loaded event, and checks that
// the services behind the lives let a player play without limit. The play flow is then run once
// and the lives popup pushed, and at the end the host's log must hold no error from the whole run.
class LivesStartup : public Mossglyphs::Testing::AppTest {};

TEST_F(LivesStartup, EveryLevelCanBePlayedAndThePlayFlowRunsOnItsHelper) {
  // Keeps the game's terminal output out of the test's own until the matching call near the end.
  testing::internal::CaptureStdout();
  Engyn::HeadlessHost& host = BootHeadless();
  int loads = 0;
  // One step lets the start-up install its services; the handler must then be added before loading
  // ends, or the event would be missed.
  host.Step();
  auto events = Services::Resolve<Lanternfold::AppEvents::IAppEvents>();
  ASSERT_TRUE(events);
  events->GameWasLoaded().Add(0, [&] { ++loads; });
  ASSERT_TRUE(host.StepUntil([&] { return loads == 1; }, 600));
  host.StepFrames(3);

  auto lives = Services::Resolve<ILivesManager>();
  ASSERT_TRUE(dynamic_cast<LivesManagerEmpty*>(lives.get())) << "made at start-up by the lives installer";
  EXPECT_TRUE(lives->CanPlay());
  auto flow = Services::Resolve<ILivesUIFlowHelper>();
  auto* helper = dynamic_cast<LivesUIFlowHelper*>(flow.get());
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->GetSceneObject().Name(), "LivesUIFlowHelper");
  EXPECT_TRUE(helper->GetSceneObject().GetScene()->IsPersistent());
  EXPECT_TRUE(helper->LivesPopupTemplate());
  int played = 0;
  // Only the first callback may run; the second, for a player without lives, fails the test.
  flow->HandleFlowWithLivesPopup([&] { ++played; }, [] { ADD_FAILURE() << "no lives"; });
  host.Step();
  EXPECT_EQ(played, 1);

  // The top bar's lives button pushes the popup without a close action.
  auto screens = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(screens);
  // The null and the false stand for a push without a close action, as the top bar makes it.
  auto popup = UIStackControllerExtension::InstantiateAndPushView<LivesPopupController>(
      *screens, LivesPopupController::LoadTemplate(), nullptr, false);
  host.StepFrames(30);
  EXPECT_EQ(popup->LivesAmountLabel()->Text(), "5");
  EXPECT_EQ(popup->PopupTitle()->Text(), "Lives");

  testing::internal::GetCapturedStdout();
  // Comes before the log is read, so errors logged while finishing count too.
  Mossglyphs::Terminal::Finish();
  for (const auto& entry : host.Log().Entries())
    EXPECT_NE(entry.type, Engyn::LogType::Error) << entry.message;
}

}  // namespace
