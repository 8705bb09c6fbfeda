/*
 * Runs the loading manager frame by frame with fake services and checks progress, messages, popups
 * and the loaded event. StartLoading takes the first step itself, and each frame of the runner
 * takes one more, so the frame counts in the tests are exact. The fixture's default sequence has
 * three steps (crashes, login, one game step), which is where the thirds in the expected progress
 * come from. Listeners record one entry per step, and tests steer the run by finishing the game
 * step, making the next login fail or pressing popup buttons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/crash/FakeCrashReporter.hpp"
#include "framework/game-loading/GlobalErrorHandler.hpp"
#include "framework/game-loading/LoadingManager.hpp"
#include "framework/game-loading/tests/LoadingFakes.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/login/EmptyLinkingService.hpp"
#include "framework/login/FakeLoginService.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace Lanternfold::GameLoading::Tests {

using Login::ErrorType;

// One frame as the listeners saw it.
struct Frame {
  float Progress;
  std::string Message;
};

class LoadingManagerTest : public ::testing::Test {
 protected:
  std::shared_ptr<FrameCoroutineRunner> runner = std::make_shared<FrameCoroutineRunner>();
  std::shared_ptr<Crash::FakeCrashReporter> crash = std::make_shared<Crash::FakeCrashReporter>();
  std::shared_ptr<Login::FakeLoginService> login = std::make_shared<Login::FakeLoginService>();
  std::shared_ptr<AppEvents::FakeAppEvents> appEvents = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<Hardware::FakeNativeUtils> native = std::make_shared<Hardware::FakeNativeUtils>();
  std::shared_ptr<GlobalErrorHandler> handler = std::make_shared<GlobalErrorHandler>();
  // Needed by the tests that check opened addresses; it has to be declared before appScope, which
  // is built from it.
  std::shared_ptr<Engyn::App> app = Engyn::App::Headless(::testing::TempDir(), {});
  LoadingManager manager;
  std::vector<Frame> frames;
  int loadedEvents = 0;
  int gameOperationRuns = 0;
  // The steps of the latest run, kept so that a test can finish them by hand or compare them
  // between runs.
  std::vector<std::shared_ptr<LoadingOperation>> gameOps;

  void SetUp() override {
    handler->SetServices(alert, std::make_shared<Locale::Localization>(), appEvents, nullptr);
    manager.SetCoroutineRunner(runner);
    manager.SetCrashReporter(crash);
    manager.SetLoginService(login);
    manager.SetLinkingService(std::make_shared<Login::EmptyLinkingService>());
    manager.SetAppEvents(appEvents);
    manager.SetErrorHandler(handler);
    manager.SetNativeUtils(native);
    // A fixed frame time makes each progress value predictable; 0.25 is also exact in binary, so
    // sums of it do not drift.
    manager.SetDeltaTimeSource([] { return 0.25f; });
    // Turns the filling of finished steps off, so the next step starts in the same frame in which
    // the finish is seen. The test about the finish speed sets its own value.
    manager.OperationFinishSpeed = 0;
    manager.SetGameOperationsSource([this] {
      // Counts runs, not steps: one call is expected for each start of the sequence.
      ++gameOperationRuns;
      gameOps = {
          std::make_shared<LoadingOperation>(0.f, LoadingOperation::StartCallback([](LoadingOperation& op) {
                                               // The step reports half and never finishes by
                                               // itself, so a default run stays on it until the
                                               // test calls Finish.
                                               op.SetMessage("loading game model...");
                                               op.SetProgress(0.5f);
                                             }))};
      // A vector of LoadingOperation pointers does not convert to one of interface pointers, so
      // the elements are converted one by one through the iterators.
      return std::vector<std::shared_ptr<ILoadingOperation>>(gameOps.begin(), gameOps.end());
    });
    // The two progress listeners depend on being called in the order they were added: this one
    // appends the record, the later one fills in its message. Swapped, the first call would use
    // back() on an empty vector.
    manager.ProgressChanged() += [this](float p) { frames.push_back({p, ""}); };
    manager.MessageChanged() += [this](const std::string& m) {
      // The message comes first in a step; the progress completes the frame's record.
      pendingMessage = m;
    };
    manager.ProgressChanged() += [this](float) { frames.back().Message = pendingMessage; };
    manager.AllOperationsLoaded() += [this] { ++loadedEvents; };
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Frame();
  }
  std::string pendingMessage;
  // Declared last, so it is destroyed first, while the app and the manager still exist.
  Engyn::Testing::ScopedApp appScope{app};
};

TEST_F(LoadingManagerTest, SuccessfulRunStepsOperationsFrameByFrameAndLoadsOneFrameLater) {
  // Holds the crashes step open, so that its own frame can be seen before FinishSendCrashes lets
  // the run go on.
  crash->AnswerAtOnce = false;
  manager.StartLoading();  // step 1: crashes step started and updated
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Message, "sending crashes before login...");
  EXPECT_FLOAT_EQ(frames[0].Progress, 0.f);
  crash->FinishSendCrashes();
  Frames(1);  // seen finished: login starts (answers at once) in the same step
  EXPECT_EQ(frames.back().Message, "logging in...");
  EXPECT_FLOAT_EQ(frames.back().Progress, 1.f / 3);
  Frames(1);  // login seen finished: the game step starts
  EXPECT_EQ(frames.back().Message, "loading game model...");
  // The start callback has already set 0.5, but the frame that starts a step still counts it as
  // empty: 2 / 3. The half shows one frame later.
  EXPECT_FLOAT_EQ(frames.back().Progress, 2.f / 3);
  Frames(1);  // the game step reports its own half
  EXPECT_FLOAT_EQ(frames.back().Progress, (2.f + 0.5f) / 3);
  gameOps[0]->Finish();
  Frames(1);  // past the end: full bar, empty message, not loaded yet
  EXPECT_FLOAT_EQ(frames.back().Progress, 1.f);
  EXPECT_EQ(frames.back().Message, "");
  EXPECT_EQ(loadedEvents, 0);
  EXPECT_EQ(appEvents->GameWasLoadedTriggers, 0);
  Frames(1);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(appEvents->GameWasLoadedTriggers, 1);
  // The routine has ended by itself and no longer takes up a place in the runner.
  EXPECT_EQ(runner->Running(), 0u);
}

TEST_F(LoadingManagerTest, FinishedStepFillsItsShareAtTheFinishSpeedBeforeTheNextStarts) {
  // Without these two services their steps are left out, so the game step is the only one and its
  // progress is the whole bar.
  manager.SetCrashReporter(nullptr);
  manager.SetLoginService(nullptr);
  manager.OperationFinishSpeed = 1.f;  // 0.25 per frame
  manager.StartLoading();
  Frames(1);
  EXPECT_FLOAT_EQ(frames.back().Progress, 0.5f);  // the step's own progress
  gameOps[0]->Finish();                           // finished: fill from 0.5 by 0.25 a frame
  Frames(1);
  EXPECT_FLOAT_EQ(frames.back().Progress, 0.75f);
  Frames(1);  // 0.5 + 0.5 reaches 1: advance
  EXPECT_FLOAT_EQ(frames.back().Progress, 1.f);
  EXPECT_EQ(loadedEvents, 0);
  Frames(1);
  EXPECT_EQ(loadedEvents, 1);
}

TEST_F(LoadingManagerTest, EmptySequenceLoadsAtItsFirstStep) {
  manager.SetCrashReporter(nullptr);
  manager.SetLoginService(nullptr);
  manager.SetGameOperationsSource(nullptr);
  manager.StartLoading();
  EXPECT_EQ(loadedEvents, 1);
  // With no step there is nothing to report: the loaded event comes from within StartLoading,
  // without a full-bar frame before it.
  EXPECT_TRUE(frames.empty());
}

TEST_F(LoadingManagerTest, RecoverableErrorRetriesTheWholeSequenceWithFreshOperations) {
  // Affects the next login alone, so the retry further down succeeds without more setup.
  login->FailNext(ErrorType::Connection, Base::Error(475, "no network"));
  manager.StartLoading();
  Frames(3);
  EXPECT_EQ(frames.back().Message, "login finished with error");
  // One finished step plus an empty login step out of three; the two frames after the failure do
  // not move it.
  EXPECT_FLOAT_EQ(frames.back().Progress, 1.f / 3);  // waits on the login step
  ASSERT_EQ(alert->Shown().size(), 1u);
  EXPECT_EQ(alert->Shown()[0]->Title, "Connection Error");
  EXPECT_EQ(gameOperationRuns, 1);
  // Holding the old operation also keeps its address in use, so the comparison below cannot
  // succeed or fail by a reused address.
  auto firstRunOp = gameOps[0];

  alert->Shown()[0]->Press(0);  // Retry: a new run from the first step
  // The press itself runs the first step of the new run; the two frames that follow start the
  // login and then the game step.
  EXPECT_EQ(crash->SendCrashesCalls, 2);
  Frames(2);
  EXPECT_EQ(login->LoginCalls, 2);
  EXPECT_EQ(frames.back().Message, "loading game model...");
  EXPECT_EQ(gameOperationRuns, 2);
  EXPECT_NE(gameOps[0], firstRunOp);
  EXPECT_EQ(runner->Running(), 1u);  // the old run was stopped
}

// Login is called straight on the service without starting the sequence, which shows that the
// popups hang on the service's error event and not on the login step.
TEST_F(LoadingManagerTest, ErrorKindsOpenTheirPopups) {
  struct Case {
    ErrorType type;
    const char* title;
  };
  const Case cases[] = {{ErrorType::Connection, "Connection Error"},
                        {ErrorType::MaintenanceMode, "Maintenance Mode"},  // no notice: the defaults
                        {ErrorType::InvalidSecurityToken, "Invalid Security token"},
                        {ErrorType::LoginRequired, "Login Required"},
                        {ErrorType::Login, "Login Error"},
                        {ErrorType::Upgrade, "Force Upgrade"}};  // no notice: forced defaults
  for (const auto& c : cases) {
    auto data = Attributes::MakeAttr<Attributes::AttrDic>();
    data->SetValue("signature", "S1");
    login->FailNext(c.type, Base::Error(500, "x"), data);
    login->Login(nullptr);
    ASSERT_FALSE(alert->Shown().empty());
    EXPECT_EQ(alert->Shown().back()->Title, c.title) << ToString(c.type);
  }
  // The signature in the error data reached the handler, which uses it for later popups.
  EXPECT_EQ(handler->Signature(), "S1");
}

TEST_F(LoadingManagerTest, GenericLoginFailuresOfferSupportFromTheFourthUntilASuccess) {
  struct Support : Engyn::Object, ICustomerSupportService {
    void ShowFAQ() override {}
  };
  // A support service is needed here, as without one the handler leaves the button out whatever
  // the count.
  handler->SetServices(alert, std::make_shared<Locale::Localization>(), appEvents, nullptr,
                       std::make_shared<Support>());
  std::vector<size_t> buttons;
  for (int i = 0; i < 5; ++i) {
    login->FailNext(ErrorType::UserParse, Base::Error(3, "bad user"));
    login->Login(nullptr);
    buttons.push_back(alert->Shown().back()->Buttons.size());
  }
  // One button is Retry, two are Retry and Support. The limit is 3, so failures 1 to 3 show one
  // button and the fourth and fifth show two.
  EXPECT_EQ(buttons, (std::vector<size_t>{1, 1, 1, 2, 2}));
  // No failure is queued this time, so the login step succeeds within the first of the two frames.
  manager.StartLoading();  // a successful login resets the count
  Frames(2);
  login->FailNext(ErrorType::UserParse, Base::Error(3, "bad user"));
  login->Login(nullptr);
  // Without the reset this would be the sixth failure in a row and would show two buttons.
  EXPECT_EQ(alert->Shown().back()->Buttons.size(), 1u);
}

// The notice shown after a successful login and what its answer does to the login step.
TEST_F(LoadingManagerTest, NoticesAfterASuccessfulLogin) {
  struct Case {
    const char* name;
    std::optional<Login::UpgradeData> upgrade;
    std::optional<Login::MaintenanceData> maintenance;
    std::string storeUrl;
    int press;              // -1: no popup expected
    const char* message;    // the login step's message while the popup is open
    const char* openedUrl;  // "" none
    int nativeOpens;
  };
  const Case cases[] = {
      {"suggested, upgrade", Login::UpgradeData{Login::UpgradeType::Suggested, "new!", ""}, std::nullopt,
       "https://store.example/app", 0, "suggesting upgrade...", "https://store.example/app", 0},
      {"suggested, later", Login::UpgradeData{Login::UpgradeType::Suggested, "", ""}, std::nullopt,
       "https://store.example/app", 1, "suggesting upgrade...", "", 0},
      {"suggested, unsafe store url", Login::UpgradeData{Login::UpgradeType::Suggested, "", ""}, std::nullopt,
       "javascript:alert(1)", 0, "suggesting upgrade...", "", 1},
      {"suggested, store scheme", Login::UpgradeData{Login::UpgradeType::Suggested, "", ""}, std::nullopt,
       "market://details?id=x", 0, "suggesting upgrade...", "market://details?id=x", 0},
      {"maintenance", std::nullopt, Login::MaintenanceData{"", "back soon", ""}, "", 0,
       "showing maintenance message...", "", 0},
      {"forced upgrade only: no popup, not held", Login::UpgradeData{Login::UpgradeType::Forced, "", ""},
       std::nullopt, "", -1, nullptr, "", 0},
      {"generic data without notices: not held", std::nullopt, std::nullopt, "", -1, nullptr, "", 0},
  };
  // The cases share one fixture and one manager, so popups, addresses and platform calls are
  // compared with counts taken before each start, and loadedEvents is set back to zero.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = std::make_shared<Login::GenericData>();
    data->StoreUrl = c.storeUrl;
    data->Upgrade = c.upgrade;
    data->Maintenance = c.maintenance;
    login->SetData(data);
    // Leaves login as the single step, so it runs inside StartLoading and its popup can be checked
    // right after, before any frame.
    manager.SetCrashReporter(nullptr);
    manager.SetGameOperationsSource(nullptr);
    const size_t shownBefore = alert->Shown().size();
    const size_t urlsBefore = app->OpenedUrls().size();
    const int nativeBefore = native->OpenUpgradeCalls;
    loadedEvents = 0;
    manager.StartLoading();
    if (c.press >= 0) {
      ASSERT_EQ(alert->Shown().size(), shownBefore + 1);
      // Several frames pass with the popup open, to show that the step waits for the answer rather
      // than for time.
      Frames(3);
      EXPECT_EQ(frames.back().Message, c.message);
      EXPECT_EQ(loadedEvents, 0);  // held by the popup
      // Either answer releases the login step: "Later" lets the loading go on just as "Upgrade"
      // does.
      alert->Shown().back()->Press(c.press);
    } else {
      EXPECT_EQ(alert->Shown().size(), shownBefore);
    }
    // The first frame passes the end with a full bar, the second raises the loaded event.
    Frames(2);
    EXPECT_EQ(loadedEvents, 1);
    // Checking the count as well catches an address opened where none was expected, as for the
    // refused store address, which must lead to the platform's page instead.
    EXPECT_EQ(app->OpenedUrls().size(), urlsBefore + (*c.openedUrl ? 1 : 0));
    if (*c.openedUrl) {
      EXPECT_EQ(app->OpenedUrls().back(), c.openedUrl);
    }
    EXPECT_EQ(native->OpenUpgradeCalls, nativeBefore + c.nativeOpens);
  }
}

TEST_F(LoadingManagerTest, UpgradeErrorWaitsOnTheLoginStepAndOpensTheStore) {
  auto data = std::make_shared<Login::GenericData>();
  data->Upgrade = Login::UpgradeData{Login::UpgradeType::Forced, "", ""};
  login->SetData(data);
  // The failure and the forced upgrade notice come together: the error opens the popup, and the
  // notice in the login data fills it.
  login->FailNext(ErrorType::Upgrade, Base::Error(426, "upgrade"));
  manager.StartLoading();
  Frames(3);
  ASSERT_EQ(alert->Shown().size(), 1u);
  EXPECT_EQ(alert->Shown()[0]->Buttons, (std::vector<std::string>{"Upgrade"}));
  alert->Shown()[0]->Press(0);
  EXPECT_EQ(native->OpenUpgradeCalls, 1);  // no store address: the platform's page
  // Unlike Retry, the Upgrade button does not start a new run, so the login count stays at 1
  // however many frames pass.
  Frames(5);
  EXPECT_EQ(loadedEvents, 0);  // not restarted, still on the login step
  EXPECT_EQ(login->LoginCalls, 1);
  EXPECT_EQ(frames.back().Message, "login finished with error");

  manager.SetNativeUtils(nullptr);
  // With neither a store address nor the platform's utilities there is nowhere to go, and that is
  // reported as an exception instead of being ignored.
  EXPECT_THROW(manager.OpenUpgrade(), Engyn::InvalidOperationError);
}

TEST(LoadingOperationTest, ProgressRules) {
  LoadingOperation timed(2.f, std::function<void()>{});
  timed.Start();  // no callback: finished at once
  EXPECT_TRUE(timed.HasFinished());
  timed.Update(1.f);
  // One second of two. Having finished does not force a timed step to 1, because the duration is
  // applied after that rule.
  EXPECT_FLOAT_EQ(timed.Progress(), 0.5f);  // the duration drives it even when finished
  timed.Update(5.f);
  // Six seconds of two would be 3; a timed step is capped at 1.
  EXPECT_FLOAT_EQ(timed.Progress(), 1.f);

  // With duration 0 the elapsed time has no effect: the owner's value stands until Finish raises
  // it to 1.
  LoadingOperation owned(0.f, [](LoadingOperation& op) { op.SetProgress(0.3f); });
  owned.Start();
  EXPECT_FLOAT_EQ(owned.Progress(), 0.3f);
  owned.Finish();
  EXPECT_FLOAT_EQ(owned.Progress(), 1.f);

  WaitLoadingOperation wait(2.f, "waiting");
  wait.Start();
  wait.Update(1.f);
  EXPECT_FALSE(wait.HasFinished());
  wait.Update(3.f);
  // Four seconds of two: unlike LoadingOperation, this step reports the plain ratio, and it counts
  // as finished from 1 upwards.
  EXPECT_FLOAT_EQ(wait.Progress(), 2.f);  // not capped
  EXPECT_TRUE(wait.HasFinished());
}

}  // namespace Lanternfold::GameLoading::Tests
