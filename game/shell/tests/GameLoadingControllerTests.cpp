// The loading screen on a real screen stack: it pushes itself when it wakes and hands the loading
// sequence three fresh operations; the login's game data finishes the first, the level load the
// second, and the main scene's load the third, after which the first screen takes its place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/game-loading/LoadingOperation.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/GYIntroSceneController.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using namespace Lanternfold;
using Engyn::Ref;
using GUIControl::UIStackController;
using GUIControl::UIViewController;
using Operations = std::vector<std::shared_ptr<GameLoading::ILoadingOperation>>;

// Records when the source is set and, at StartLoading, takes the operations as the real one does,
// noting what the screen looked like then.
class RecordingLoadingManager : public Engyn::Object, public GameLoading::ILoadingManager {
 public:
  void StartLoading() override {
    Log.push_back(ContainerShown && ContainerShown() ? "start (container shown)" : "start");
    // Each start asks the source again and replaces Current, so Op refers to the latest run only.
    // Without a source the run is empty.
    Current = Source ? Source() : Operations{};
  }
  void SetGameOperationsSource(GameLoading::GameOperationsSourceFunc source) override {
    Source = std::move(source);
    // An empty function counts as taking the source away and gets its own entry, so the log tells
    // registering from clearing.
    Log.push_back(Source ? "source" : "no source");
  }
  GameLoading::ProgressChangedEvent& ProgressChanged() override { return _progress; }
  GameLoading::MessageChangedEvent& MessageChanged() override { return _message; }
  GameLoading::AllOperationsLoadedEvent& AllOperationsLoaded() override { return _loaded; }

  // A wrong index or an operation of another type throws here, which fails the test instead of
  // reading a bad object.
  GameLoading::LoadingOperation& Op(size_t i) {
    return dynamic_cast<GameLoading::LoadingOperation&>(*Current.at(i));
  }

  GameLoading::GameOperationsSourceFunc Source;
  Operations Current;
  std::vector<std::string> Log;
  // Optional, and asked at the moment of StartLoading, so the log keeps what was visible then and
  // not at the end of the test.
  std::function<bool()> ContainerShown;

 private:
  GameLoading::ProgressChangedEvent _progress;
  GameLoading::MessageChangedEvent _message;
  GameLoading::AllOperationsLoadedEvent _loaded;
};

class FakeGameLoader : public Engyn::Object, public IGameLoader {
 public:
  std::shared_ptr<GameModel> Load(const Attributes::AttrPtr<Attributes::Attr>&) override {
    // The throw is checked before the answer, so a test can switch to the failing loader whatever
    // Answer holds.
    if (Throw) throw Engyn::FormatError("the game data is not a dictionary");
    return Answer;
  }
  std::shared_ptr<GameModel> Answer;
  bool Throw = false;
};

// A scene load reported done by the test.
class DoneLoad : public Engyn::AsyncOperation {
 public:
  // Completed on construction, so LoadSceneFinished receives a finished load and the test needs no
  // frames for it.
  DoneLoad() { Complete(); }
};

// Replaces the services around the loading screen with fakes but keeps the real stack and scene
// manager. A test sets device and bindStack first, then calls StartRoot, Build and Wake in that
// order, because the bindings are read when the root starts and the screen needs them when it
// wakes.
struct GameLoadingControllerTest : ScreenTest::ScreenFixture {
  std::shared_ptr<RecordingLoadingManager> manager = std::make_shared<RecordingLoadingManager>();
  std::shared_ptr<Login::EmptyLoginService> login = std::make_shared<Login::EmptyLoginService>();
  std::shared_ptr<FakeGameLoader> gameLoader = std::make_shared<FakeGameLoader>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device;  // bound when set
  bool bindStack = true;
  Ref<Lanternfold::Utils::EngynUpdateRunner> runner;
  Ref<Engyn::SceneObject> loadingObject, intro, container, titleTemplate;
  Ref<GameLoadingController> loading;

  GameLoadingControllerTest() {
    // The main scene's single load keeps only what is kept across loads.
    for (const Ref<Engyn::SceneObject>& kept :
         {Ref<Engyn::SceneObject>(&stack->GetSceneObject()),
          Ref<Engyn::SceneObject>(&layers->GetSceneObject()),
          Ref<Engyn::SceneObject>(&audio->GetSceneObject()),
          Ref<Engyn::SceneObject>(
              &Engyn::SceneObject::FindFirstComponent<Engyn::EventSystem>()->GetSceneObject())})
      Engyn::KeepAcrossSceneLoads(kept);
    // The runner has to survive the scene change too, since it is what the ICoroutineRunner
    // binding hands out while the main scene is loading.
    auto runnerObject = Engyn::SceneObject::Create("Runner");
    Engyn::KeepAcrossSceneLoads(runnerObject);
    runner = runnerObject->AddComponent<Lanternfold::Utils::EngynUpdateRunner>();
    Engyn::SceneManager::AddToBuildList("Loading", [] { return std::vector<Ref<Engyn::SceneObject>>{}; });
    // The main scene contains a single plain root, so a title screen found later can only come
    // from the loading screen's template.
    Engyn::SceneManager::AddToBuildList("MainScene", [] {
      return std::vector<Ref<Engyn::SceneObject>>{Engyn::SceneObject::CreateTemplate("MainSceneRoot")};
    });
    gameLoader->Answer = game;
    // Reads the container through the fixture at call time, because Build creates it only after
    // this function is set.
    manager->ContainerShown = [this] { return container && container->ActiveSelf(); };
    extraBindings = [this](Dependency::IBindingContainer& c) {
      c.Bind<GameLoading::ILoadingManager>().ToInstance(manager);
      c.Bind<Login::ILoginService>().ToInstance(login);
      c.Bind<IGameLoader>().ToInstance(gameLoader);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<LevelManager>().ToSingle<LevelManager>();
      c.Bind<Alert::IAlertView>().ToInstance(alert);
      // The shared pointer shares the runner's existing owner and merely points at the component,
      // so the binding does not become a second owner that would delete it.
      c.Bind<Utils::ICoroutineRunner>().ToMethod([this](Dependency::IResolutionContainer&) {
        return std::shared_ptr<Utils::ICoroutineRunner>(runner.Owner(), runner.Get());
      });
      if (device) c.Bind<Hardware::IDeviceInfo>().ToInstance(device);
      // The binding is left out altogether when the flag is false, so looking up the stack fails
      // as it would in a root without one.
      if (bindStack)
        c.Bind<UIStackController>().ToMethod([this](Dependency::IResolutionContainer&) {
          return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
        });
    };
  }

  // The loading screen as the loading scene holds it, not yet awake: the intro, the container
  // and, unless `withTemplate` is false, a title template (`titleView`: with its view controller).
  void Build(bool withTemplate = true, bool titleView = true) {
    loadingObject = Engyn::SceneObject::Create("Loading");
    // Inactive while it is being put together: the components added below wake only in Wake, when
    // the controller's fields have been filled in.
    loadingObject->SetActive(false);
    loadingObject->AddComponent<Engyn::RectTransform>();
    intro = Engyn::SceneObject::Create("Intro", loadingObject->GetTransform());
    intro->AddComponent<Engyn::RectTransform>();
    auto introController = intro->AddComponent<GYIntroSceneController>();
    container = Engyn::SceneObject::Create("LoadingContainer", loadingObject->GetTransform());
    container->AddComponent<Engyn::RectTransform>();
    loading = loadingObject->AddComponent<GameLoadingController>();
    // These fields are assigned by hand, in place of the references a scene would have stored.
    loading->_introController = introController;
    loading->_loadingContainer = container;
    if (withTemplate) {
      titleTemplate = Engyn::SceneObject::CreateTemplate("GUI_MainMenu");
      titleTemplate->AddComponent<Engyn::RectTransform>();
      if (titleView) titleTemplate->AddComponent<MainMenuController>();
      // Without a template the field stays empty. With titleView false it holds an object that has
      // no view controller, so the two configuration faults can be told apart.
      loading->_initialScreenPrefab = titleTemplate;
    }
  }
  void Wake() { loadingObject->SetActive(true); }
  // Gives null for an empty stack and also while another screen, such as the loading screen, is on
  // top, so it can serve as the condition to wait for.
  Ref<MainMenuController> Title() const {
    auto top = stack->Top();
    return top ? Engyn::RefCast<MainMenuController>(top->Controller) : Ref<MainMenuController>();
  }
};

TEST_F(GameLoadingControllerTest,
       TheStartUpRunsTheThreeOperationsAndEndsWithTheTitleOverADestroyedLoadingScreen) {
  // Runs the whole start by hand: the test plays the loading manager's part and starts one
  // operation after another, checking the screen between them.
  StartRoot();
  Build();
  Wake();
  // Awake: pushed at once, its load step run: the source is set and the intro is over.
  ASSERT_EQ(stack->Count(), 1);
  EXPECT_EQ(stack->Top()->Controller.Get(), loading.Get());
  EXPECT_EQ(loading->State(), UIViewController::ViewState::Shown);
  EXPECT_FALSE(intro->ActiveSelf());
  EXPECT_TRUE(container->ActiveSelf());
  // The log entry shows that the container was already visible when the sequence began, so the
  // player does not see loading behind the intro.
  manager->StartLoading();
  EXPECT_EQ(manager->Log, (std::vector<std::string>{"source", "start (container shown)"}));
  ASSERT_EQ(manager->Current.size(), 3u);

  // The login, run before the sequence reaches operation 1, finishes it.
  std::optional<Base::Error> loginError;
  login->Login([&](const std::optional<Base::Error>& err) { loginError = err; });
  EXPECT_FALSE(loginError.has_value());
  EXPECT_TRUE(manager->Op(0).HasFinished());
  // Starting an operation that has already finished must leave it finished, or the sequence would
  // wait for a login that is over.
  manager->Op(0).Start();
  EXPECT_TRUE(manager->Op(0).HasFinished()) << "the sequence moves on at once";

  {
    ModelTest::ScopedLogCapture log;  // this game model has no campaign language to load
    manager->Op(1).Start();
  }
  EXPECT_TRUE(manager->Op(1).HasFinished());

  // Once the main scene is ready: the loading screen destroyed, then operation 3 finished, then
  // the title pushed.
  std::vector<std::string> order;
  // Both handlers are attached before operation 3 starts and note whether it had finished at that
  // moment, so one list holds the order of three things: destruction, finish and push.
  loading->ViewEvent += [&](UIViewController&, UIViewController::ViewState state) {
    if (state == UIViewController::ViewState::Destroyed)
      order.push_back(manager->Op(2).HasFinished() ? "destroyed after finish" : "destroyed");
  };
  stack->ActionEvent += [&](UIViewController& ctrl, UIStackController::ActionType, int) {
    if (dynamic_cast<MainMenuController*>(&ctrl))
      order.push_back(manager->Op(2).HasFinished() ? "title pushed after finish" : "title pushed");
  };
  manager->Op(2).Start();
  EXPECT_FALSE(manager->Op(2).HasFinished()) << "the load takes frames";
  // The condition is checked frame by frame with a limit of 30, so a load that never ends fails
  // the test instead of hanging it.
  ASSERT_TRUE(host.StepUntil([&] { return static_cast<bool>(Title()); }, 30));
  EXPECT_EQ(order, (std::vector<std::string>{"destroyed", "title pushed after finish"}));
  EXPECT_TRUE(manager->Op(2).HasFinished());
  EXPECT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "MainScene");
  // Destruction is completed by a further frame; only then does the reference to the loading
  // screen turn false.
  host.Step();
  EXPECT_FALSE(loading) << "the loading screen is gone";
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_EQ(Title()->State(), UIViewController::ViewState::Shown);
  EXPECT_TRUE(login->NewGameDataStream().Empty()) << "it left the login's stream";
  // The manager still holds the source function after the screen is destroyed, so that function
  // has to notice the missing screen and return an empty list.
  EXPECT_TRUE(manager->Source().empty()) << "the source outlives the screen but makes nothing";
}

TEST_F(GameLoadingControllerTest, ALoadDoneWhileTheIntroRunsIsCompletedByTheIntroFinishedHandler) {
  StartRoot();
  Build();
  // The screen has not woken and so has registered nothing; the test supplies the source itself to
  // get the operations that LoadSceneFinished will complete.
  manager->Source = [&] { return loading->CreateLoadingOperations(); };
  manager->StartLoading();
  loading->LoadSceneFinished(std::make_shared<DoneLoad>());
  EXPECT_EQ(stack->Count(), 0) << "kept: the intro has not run";
  // Waking pushes the loading screen and runs the intro. Its end finds the load that was kept and
  // completes it in the same call, so the title is on top without a single frame being stepped.
  Wake();
  ASSERT_TRUE(Title()) << "the intro's end brought it back";
  EXPECT_EQ(stack->Count(), 1);
  EXPECT_TRUE(manager->Op(2).HasFinished());
}

TEST_F(GameLoadingControllerTest, EveryRunGetsThreeFreshOperations) {
  StartRoot();
  Build();
  {
    // No device facts are bound: a phone passes the check whatever its memory.
    Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
    // A phone platform is set because the desktop would pass the device check anyway and would not
    // show what happens without device facts.
    Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::Android);
    Wake();
  }
  ASSERT_TRUE(manager->Source);
  // The source is called twice, first and then second, so second belongs to the current run and
  // the operations in first are left over.
  const Operations first = manager->Source(), second = manager->Source();
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 3u);
  struct Expected {
    const char* message;
    float duration;
  };
  const Expected expected[] = {
      {"loading game model...", 1.f}, {"updating game levels...", 2.f}, {"loading main scene...", 2.f}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].message);
    // Reusing an operation would carry its finished state into the next run, so the objects have
    // to differ and not just their contents.
    EXPECT_NE(first[i], second[i]);
    auto& op = dynamic_cast<GameLoading::LoadingOperation&>(*second[i]);
    EXPECT_EQ(op.Message(), expected[i].message);
    EXPECT_EQ(op.ExpectedDuration(), expected[i].duration);
  }
  EXPECT_EQ(loading->ModelOperation(), second[0]) << "the current run's";
  // The old run's operation 1 is no longer finished by the login.
  login->Login(nullptr);
  EXPECT_FALSE(first[0]->HasFinished());
  EXPECT_TRUE(second[0]->HasFinished());
}

TEST_F(GameLoadingControllerTest, AParseThatFailsStillFinishesOperationOneAndAnswersParseError) {
  StartRoot();
  Build();
  Wake();
  manager->StartLoading();
  ModelTest::ScopedLogCapture log;
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "the loader throws" : "the loader gives no model");
    // A new run for each way of failing, so operation 1 is unfinished again and the result of the
    // first pass cannot satisfy the second.
    manager->StartLoading();
    gameLoader->Answer = nullptr;
    gameLoader->Throw = throws;
    std::optional<Base::Error> loginError;
    login->Login([&](const std::optional<Base::Error>& err) { loginError = err; });
    EXPECT_TRUE(manager->Op(0).HasFinished());
    ASSERT_TRUE(loginError.has_value());
    EXPECT_EQ(loginError->Msg, "Could not load Game Data");
  }
  // Two failures but one entry: the exception is logged with its own message, while a loader that
  // returns no model is reported through the login's error alone.
  ASSERT_EQ(log.log->Errors.size(), 1u);
  EXPECT_EQ(log.log->Errors[0], "the game data is not a dictionary");
}

TEST_F(GameLoadingControllerTest, TheBackKeyNeverClosesTheLoadingScreen) {
  StartRoot();
  // A view under it, so the back key asks the top to close instead of the app.
  auto below = Engyn::SceneObject::Create("Below");
  below->AddComponent<Engyn::RectTransform>();
  // Pushed before the loading screen wakes, so that the loading screen lands on top and the stack
  // holds two views.
  stack->PushImmediate(Ref<UIViewController>(below->AddComponent<MainMenuController>()), true);
  Build();
  Wake();
  ASSERT_EQ(stack->Count(), 2);
  host.Input().Key(Engyn::KeyCode::Escape);
  // Several frames, so that a close begun by the key would have time to change the stack.
  host.StepFrames(3);
  EXPECT_EQ(closeApp->Shows, 0);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_TRUE(loading);
  EXPECT_EQ(loading->State(), UIViewController::ViewState::Shown);
}

TEST_F(GameLoadingControllerTest, ConfigurationFaultsGiveTheirErrors) {
  struct Case {
    const char* name;
    bool withTemplate, titleView;
    std::string error;
  };
  const Case cases[] = {
      {"no template", false, false,
       "The loading screen has no initial screen template (_initialScreenPrefab) to show once 'MainScene' is "
       "loaded"},
      {"a template without a view", true, false,
       "The initial screen template 'GUI_MainMenu' does not contain a UIViewController"},
  };
  // One root serves both faults and the scene name check after them; the loading screen is built
  // anew each time.
  StartRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.withTemplate, c.titleView);
    Wake();
    try {
      // Called directly, so the exception reaches the test and its text can be compared.
      loading->LoadSceneFinished(std::make_shared<DoneLoad>());
      ADD_FAILURE() << "no error";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
    EXPECT_TRUE(loading) << "the loading screen stays";
    // Empties the stack and lets a frame pass, so the next screen starts from an empty stack.
    stack->Clear();
    host.Step();
  }
  Build();
  Wake();
  // Cleared after waking, so that only the start of the scene load meets the empty name.
  loading->_sceneToLoad.clear();
  try {
    loading->OnLoadSceneStart();
    ADD_FAILURE() << "no error";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Next scene to load cannot be empty");
  }
}

TEST_F(GameLoadingControllerTest, WithoutAScreenStackItCannotWake) {
  // Has to be set before StartRoot, since the bindings are made there and a later change would
  // have no effect.
  bindStack = false;
  StartRoot();
  Build();
  loadingObject->SetActive(true);  // the engine logs the awake step's error
  ModelTest::ScopedLogCapture log;
  try {
    // The awake step is called a second time by hand, because the engine catches the first
    // exception and would leave the test nothing to compare.
    loading->OnAwake();
    ADD_FAILURE() << "no error";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Could not find screens controller for initial screen");
  }
}

TEST_F(GameLoadingControllerTest, TheDeviceCheckRefusesPhonesWithTooLittleMemory) {
  struct Case {
    const char* name;
    Engyn::RuntimePlatform platform;
    uint64_t memory;
    bool valid;
  };
  // The limit is inclusive: 650'932'736 bytes pass and one byte less is refused. The desktop
  // passes with a single byte, so its memory is not considered.
  const Case cases[] = {
      {"a phone with the minimum", Engyn::RuntimePlatform::Android, 650'932'736, true},
      {"a phone with a byte less", Engyn::RuntimePlatform::Android, 650'932'735, false},
      {"the desktop", Engyn::RuntimePlatform::LinuxPlayer, 1, true},
  };
  // The device is bound once, when the root starts; the loop then changes the total of this same
  // instance, so each new screen reads the value of its case.
  device = std::make_shared<Hardware::FakeDeviceInfo>();
  StartRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A separate App for each case, so the platform set here is not carried into the next one.
    Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
    Engyn::App::Current().SetPlatform(c.platform);
    device->Memory->Total = c.memory;
    manager->Log.clear();
    // The fake alert view keeps the alerts it was shown, so each case compares with the count from
    // before its own screen woke.
    const size_t alerts = alert->Shown().size();
    Build();
    Wake();
    EXPECT_EQ(loading->IsAValidDevice(), c.valid);
    EXPECT_EQ(manager->Log, c.valid ? std::vector<std::string>{"source"} : std::vector<std::string>{})
        << "a refused device registers no operations";
    if (c.valid) {
      EXPECT_EQ(alert->Shown().size(), alerts);
    } else {
      ASSERT_EQ(alert->Shown().size(), alerts + 1);
      const auto& shown = *alert->Shown().back();
      EXPECT_EQ(shown.Title, "Device not supported");
      EXPECT_EQ(shown.Message, "This device does not have enough memory to run the game.");
      EXPECT_EQ(shown.Buttons, (std::vector<std::string>{"OK"}));
      EXPECT_TRUE(intro->ActiveSelf() || !container->ActiveSelf()) << "the intro did not run";
    }
    // Removes this case's screen, whether accepted or refused, before the next one is built and
    // pushed.
    stack->Clear();
    host.Step();
  }
}

}  // namespace
