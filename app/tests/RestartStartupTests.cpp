// The real start-up from content/: the title is pushed over a destroyed loading screen, and a
// stay in the background (the host's wall clock moved on) longer than the configured limit
// restarts the game through the loading screen to the title again, ten times over, without
// leaking objects or hooks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/game-loading/LoadingManager.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Lanternfold::Dependency::Services;

class RestartStartup : public Mossglyphs::Testing::AppTest {};

// The title on top of the screens, and no loading screen left anywhere.
bool Titled() {
  auto screens = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  auto top = screens ? screens->Top() : nullptr;
  return top && dynamic_cast<MainMenuController*>(top->Controller.Get()) &&
         !Engyn::SceneObject::FindFirstComponent<GameLoadingController>(true);
}

std::vector<size_t> ListSizes(Lanternfold::AppEvents::IAppEvents& events) {
  return {events.WillGoBackground().Count(), events.WasOnBackground().Count(), events.GameWasLoaded().Count(),
          events.GameWillRestart().Count()};
}

TEST_F(RestartStartup, ALongStayInTheBackgroundRestartsThroughTheLoadingScreenToTheTitle) {
  testing::internal::CaptureStdout();
  // The count is the program's: destroyed objects earlier tests still hold are not this run's.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  Engyn::HeadlessHost& host = BootHeadless();
  host.Step();  // the services root is made in the first frame
  // The loading screen set the game's source before the sequence started: its own two steps and
  // the game's three, and no scene-group step.
  auto manager = Services::Resolve<Lanternfold::GameLoading::LoadingManager>();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->OperationCount(), 5u);
  ASSERT_TRUE(host.StepUntil(Titled, 900)) << "the first start reaches the title";
  host.StepFrames(2);
  auto events = Services::Resolve<Lanternfold::AppEvents::IAppEvents>();
  ASSERT_TRUE(events);
  const std::vector<size_t> sizes = ListSizes(*events);
  auto walletSubscribers = [] {
    auto player = Services::Resolve<PlayerModel>();
    return player ? player->Resources().Modified().Count() : size_t{0};
  };
  const size_t wallet = walletSubscribers();
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore);

  // A stay as long as the limit keeps the game.
  host.Input().Pause(true);
  host.Step();
  host.Clock().AdvanceWall(1800);
  host.Input().Pause(false);
  host.StepFrames(3);
  EXPECT_TRUE(Titled());

  for (int restart = 1; restart <= 10; ++restart) {
    SCOPED_TRACE(restart);
    host.Input().Pause(true);
    host.Step();
    host.Clock().AdvanceWall(1801);
    host.Input().Pause(false);
    ASSERT_TRUE(host.StepUntil(
        [] { return static_cast<bool>(Engyn::SceneObject::FindFirstComponent<GameLoadingController>()); },
        10))
        << "back to the loading screen";
    ASSERT_TRUE(host.StepUntil(Titled, 900)) << "and on to the title";
    host.StepFrames(2);
    EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore);
    EXPECT_EQ(ListSizes(*events), sizes);
    EXPECT_EQ(walletSubscribers(), wallet);
  }
  Mossglyphs::Terminal::Finish();
  testing::internal::GetCapturedStdout();
  for (const auto& entry : host.Log().Entries())
    if (entry.type == Engyn::LogType::Error || entry.type == Engyn::LogType::Exception ||
        entry.type == Engyn::LogType::Assert)
      ADD_FAILURE() << entry.message;
}

}  // namespace
