// The ways out of the game, through the real start-up headless: each ends cleanly in the one quit
// order, with the player saved as the last frame left it, and the next start reads that back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QuitOrder.hpp"
#include "app/TerminalStartup.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlInput.hpp"

namespace {

using namespace Engyn;
using Lanternfold::Dependency::Services;

// Throws on its way out.
class ThrowsOnDestroy : public Behaviour {
  ENGYN_TYPE(ThrowsOnDestroy, (Behaviour))
 public:
  void OnDestroy() override { throw InvalidOperationError("broken on the way out"); }
};

// Takes a service on its way out: the scene goes before the services root, so it is there.
class ResolvesOnDestroy : public Behaviour {
  ENGYN_TYPE(ResolvesOnDestroy, (Behaviour))
 public:
  bool* found = nullptr;
  void OnDestroy() override { *found = Services::Resolve<GameModel>() != nullptr; }
};

// The real start-up, headless, on the fixture's data folder until the game was loaded; records the
// errors and exceptions logged from then on.
class QuitRoad : public Mossglyphs::Testing::AppTest {
 public:
  QuitRoad() {
    _logged = Debug::LogMessageReceived().Subscribe(
        [this](const std::string& message, const std::string&, LogType type) {
          if (type == LogType::Exception || type == LogType::Error) problems.push_back(message);
        });
  }
  // A fresh app on the same folder, as the next start of the game would have.
  bool Start() {
    game.reset();
    app = App::Headless(data.Path(), Mossglyphs::Testing::ShippedContent());
    testing::internal::CaptureStdout();
    HeadlessHost& host = BootHeadless();
    const bool loaded = host.StepUntil([] { return Mossglyphs::Terminal::Result().loaded; }, 600);
    host.StepFrames(3);
    testing::internal::GetCapturedStdout();  // the bar and the campaign line
    problems.clear();  // the start-up's own (the localisation manager waits for a back end)
    return loaded;
  }
  HeadlessHost& Host() { return game->Host(); }
  PlayerModel& Player() { return *Services::Resolve<GameModel>()->Player(); }
  Mossglyphs::QuitOutcome Quit() { return Mossglyphs::QuitInOrder(*app, game->GetEngine()); }

  using AppTest::app;
  using AppTest::data;
  std::vector<std::string> problems;

 private:
  Subscription _logged;
};

TEST_F(QuitRoad, EachWayOutSavesTheLastFrameAndEndsWithoutAnError) {
  struct Way {
    const char* name;
    std::function<void(QuitRoad&)> leave;
  };
  const Way ways[] = {
      {"the close-app confirmation's Yes",
       [](QuitRoad& run) {
         auto screens = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
         screens->ExecuteCloseAppCallback();
         run.Host().StepFrames(3);
         Ref<ConfirmationPopupController> confirmation;
         ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController(*screens, confirmation));
         confirmation->Confirm();
       }},
      {"the window's close button",
       [](QuitRoad& run) {
         SdlInput input(InputSystem::Current(), *run.app);
         SDL_Event quit{};
         quit.type = SDL_QUIT;
         input.Handle(quit);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(Start());
    Player().SetName(std::string("left by ") + way.name);  // the last frame's change
    way.leave(*this);
    problems.clear();  // the confirmation's texts wait for a back end; the way out is what counts
    ASSERT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 0);
    const Mossglyphs::QuitOutcome outcome = Quit();
    EXPECT_FALSE(outcome.Failed()) << outcome.failures.front();
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_TRUE(std::filesystem::exists(data / "local_user.json"));

    ASSERT_TRUE(Start());
    EXPECT_EQ(Player().Name(), std::string("left by ") + way.name) << "read back at the next start";
  }
}

TEST_F(QuitRoad, TheSceneGoesBeforeTheServicesAndAnExceptionOnTheWayFailsTheRun) {
  ASSERT_TRUE(Start());
  bool found = false;
  SceneObject::Create("Resolver")->AddComponent<ResolvesOnDestroy>()->found = &found;
  const Mossglyphs::QuitOutcome clean = Quit();
  EXPECT_TRUE(found) << "a component on its way out still finds the services";
  EXPECT_FALSE(clean.Failed()) << clean.failures.front();
  EXPECT_TRUE(problems.empty()) << problems.front();

  ASSERT_TRUE(Start());
  SceneObject::Create("Broken")->AddComponent<ThrowsOnDestroy>();
  const Mossglyphs::QuitOutcome outcome = Quit();
  EXPECT_EQ(outcome.failures, std::vector<std::string>{"an exception was thrown on the way out"});
  ASSERT_EQ(problems.size(), 1u) << "logged once";
  EXPECT_EQ(problems[0], "InvalidOperationError: broken on the way out");
}

TEST_F(QuitRoad, ALastSaveThatCannotBeWrittenNamesLocalUserJson) {
  ASSERT_TRUE(Start());
  std::filesystem::remove(data / "local_user.json");
  std::filesystem::create_directory(data / "local_user.json");  // the save's place taken by a folder
  const Mossglyphs::QuitOutcome outcome = Quit();
  ASSERT_FALSE(outcome.failures.empty());
  EXPECT_EQ(outcome.failures[0], "the last save failed: the player's save could not be written to '" +
                                     (data / "local_user.json").string() + "'");
}

// The data folder turned unwritable under the running game (its preferences file's place taken by
// a folder): the quit reports the preferences once, as a failure with its reason, and nothing is
// logged as an exception of the way out.
TEST_F(QuitRoad, PreferencesThatCannotBeWrittenAtQuitAreOneFailure) {
  ASSERT_TRUE(Start());
  const std::filesystem::path prefs = data / "prefs.json";
  std::filesystem::remove(prefs);
  std::filesystem::create_directory(prefs);
  const Mossglyphs::QuitOutcome outcome = Quit();
  ASSERT_EQ(outcome.failures.size(), 1u) << ::testing::PrintToString(outcome.failures);
  EXPECT_EQ(
      outcome.failures[0].rfind(
          "the last save failed: the preferences could not be written to '" + prefs.string() + "' (", 0),
      0u)
      << outcome.failures[0];
  EXPECT_TRUE(outcome.Failed());
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
