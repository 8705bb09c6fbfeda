// The ways out of the game, through the real start-up headless: each ends cleanly in the one quit
// order, with the player saved as the last frame left it, and the next start reads that back.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OfflineServicesInstaller.hpp"
#include "app/QuitOrder.hpp"
#include "app/TerminalStartup.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/io/PathsManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ConfirmationPopupController.hpp"
#include "game/shell/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/sdl/SdlInput.hpp"

namespace {

using namespace Engyn;
namespace fs = std::filesystem;
using Lanternfold::Dependency::Services;

const fs::path kContent = fs::path(MG_SOURCE_DIR) / "content";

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

// One run of the real start-up on a data folder, headless, until the game was loaded.
class GameRun {
 public:
  explicit GameRun(const fs::path& data)
      : _app(App::Headless(data, kContent)),
        _previousApp(App::SetCurrent(_app)),
        _previousPrefs(Prefs::SetCurrent(Prefs::Open(data))) {
    _exceptions = Debug::LogMessageReceived().Subscribe(
        [this](const std::string& message, const std::string&, LogType type) {
          if (type == LogType::Exception || type == LogType::Error) problems.push_back(message);
        });
    _host = std::make_unique<HeadlessHost>();
    Lanternfold::IO::PathsManager::ResetForTests();
    static TypeRegistry registry;
    static bool registered = (Mossglyphs::RegisterAppTypes(registry), true);
    (void)registered;
    Mossglyphs::Terminal::Configure({true, std::nullopt, false});
    Resources::SetRoot(kContent / Resources::FolderName);
    SceneFiles::RegisterBuildList(kContent / SceneFiles::FolderName);
    testing::internal::CaptureStdout();
    SceneManager::LoadScene(0);
    loaded = _host->StepUntil([] { return Mossglyphs::Terminal::Result().loaded; }, 600);
    _host->StepFrames(3);
    testing::internal::GetCapturedStdout();  // the bar and the campaign line
    problems.clear();  // the start-up's own (the localisation manager waits for a back end)
  }
  ~GameRun() {
    _host.reset();
    Mossglyphs::Terminal::Finish();
    Prefs::SetCurrent(_previousPrefs);
    App::SetCurrent(_previousApp);
    Lanternfold::IO::PathsManager::ResetForTests();
  }
  HeadlessHost& Host() { return *_host; }
  App& GetApp() { return *_app; }
  PlayerModel& Player() { return *Services::Resolve<GameModel>()->Player(); }

  bool loaded = false;
  std::vector<std::string> problems;  // errors and exceptions logged since the start-up

 private:
  std::shared_ptr<App> _app;
  std::shared_ptr<App> _previousApp;
  std::shared_ptr<Prefs> _previousPrefs;
  Subscription _exceptions;
  std::unique_ptr<HeadlessHost> _host;
};

class QuitRoad : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/mg_quit_road_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    data = pattern;
  }
  void TearDown() override { fs::remove_all(data); }
  fs::path data;
};

TEST_F(QuitRoad, EachWayOutSavesTheLastFrameAndEndsWithoutAnError) {
  struct Way {
    const char* name;
    std::function<void(GameRun&)> leave;
  };
  const Way ways[] = {
      {"the close-app confirmation's Yes",
       [](GameRun& run) {
         auto screens = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
         screens->ExecuteCloseAppCallback();
         run.Host().StepFrames(3);
         Ref<ConfirmationPopupController> confirmation;
         ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController(*screens, confirmation));
         confirmation->ConfirmButton()->onClick().Invoke();
       }},
      {"the window's close button",
       [](GameRun& run) {
         SdlInput input(InputSystem::Current(), run.GetApp());
         SDL_Event quit{};
         quit.type = SDL_QUIT;
         input.Handle(quit);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    fs::remove_all(data);
    fs::create_directories(data);
    {
      GameRun run(data);
      ASSERT_TRUE(run.loaded);
      run.Player().SetName(std::string("left by ") + way.name);  // the last frame's change
      way.leave(run);
      run.problems.clear();  // the confirmation's texts wait for a back end; the way out is what counts
      ASSERT_TRUE(run.GetApp().QuitRequested());
      EXPECT_EQ(run.GetApp().ExitCode(), 0);
      const Mossglyphs::QuitOutcome outcome = Mossglyphs::QuitInOrder(run.GetApp(), run.Host().GetEngine());
      EXPECT_FALSE(outcome.Failed()) << outcome.failures.front();
      EXPECT_TRUE(run.problems.empty()) << run.problems.front();
    }
    ASSERT_TRUE(fs::exists(data / "local_user.json"));
    GameRun next(data);
    ASSERT_TRUE(next.loaded);
    EXPECT_EQ(next.Player().Name(), std::string("left by ") + way.name);
  }
}

TEST_F(QuitRoad, TheSceneGoesBeforeTheServicesAndAnExceptionOnTheWayFailsTheRun) {
  {
    GameRun run(data);
    ASSERT_TRUE(run.loaded);
    bool found = false;
    SceneObject::Create("Resolver")->AddComponent<ResolvesOnDestroy>()->found = &found;
    const Mossglyphs::QuitOutcome clean = Mossglyphs::QuitInOrder(run.GetApp(), run.Host().GetEngine());
    EXPECT_TRUE(found) << "a component on its way out still finds the services";
    EXPECT_FALSE(clean.Failed()) << clean.failures.front();
    EXPECT_TRUE(run.problems.empty()) << run.problems.front();
  }
  GameRun run(data);
  ASSERT_TRUE(run.loaded);
  SceneObject::Create("Broken")->AddComponent<ThrowsOnDestroy>();
  const Mossglyphs::QuitOutcome outcome = Mossglyphs::QuitInOrder(run.GetApp(), run.Host().GetEngine());
  ASSERT_EQ(outcome.failures, std::vector<std::string>{"an exception was thrown on the way out"});
  ASSERT_EQ(run.problems.size(), 1u) << "logged once";
  EXPECT_EQ(run.problems[0], "InvalidOperationError: broken on the way out");
}

TEST_F(QuitRoad, ALastSaveThatCannotBeWrittenNamesLocalUserJson) {
  GameRun run(data);
  ASSERT_TRUE(run.loaded);
  fs::remove(data / "local_user.json");
  fs::create_directory(data / "local_user.json");  // the save's place taken by a folder
  const Mossglyphs::QuitOutcome outcome = Mossglyphs::QuitInOrder(run.GetApp(), run.Host().GetEngine());
  ASSERT_FALSE(outcome.failures.empty());
  EXPECT_EQ(outcome.failures[0], "the last save failed: the player's save could not be written to '" +
                                     (data / "local_user.json").string() + "'");
}

}  // namespace
