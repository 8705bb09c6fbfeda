/*
 * Checks the global error handler through fakes: which popup each call shows, what its buttons do,
 * and how sync errors reach it. The fixture wires the handler to a recording alert view, and a
 * test calls a Show method, reads the newest recorded popup and presses a button by its index.
 * Support calls and retry callbacks can write to one shared log, so their order can be compared. A
 * second alert type records itself weakly, to test who keeps a popup alive. The last test drives
 * the handler through the error events of a command queue and an event tracker.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/game-loading/GameErrorHandlerExtensions.hpp"
#include "framework/game-loading/GlobalErrorHandler.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace Lanternfold::GameLoading::Tests {

// Writes to a log owned by the fixture, so the pointer has to be set before the first call; SetUp
// does that.
struct FakeSupport : Engyn::Object, ICustomerSupportService {
  std::vector<std::string>* log = nullptr;
  void ShowFAQ() override { log->push_back("faq"); }
};
struct FakeRestarter : Engyn::Object, AppEvents::IRestarter {
  int Restarts = 0;
  void RestartGame() override { ++Restarts; }
};

// GoogleTest builds a new fixture for each test, so popups, restart counts and log start empty
// every time. Tests that need another set of services call SetServices again on the same handler.
class GlobalErrorHandlerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<Locale::Localization> locale = std::make_shared<Locale::Localization>();
  std::shared_ptr<FakeRestarter> restarter = std::make_shared<FakeRestarter>();
  std::shared_ptr<FakeSupport> support = std::make_shared<FakeSupport>();
  std::shared_ptr<GlobalErrorHandler> handler = std::make_shared<GlobalErrorHandler>();
  std::vector<std::string> log;

  void SetUp() override {
    support->log = &log;
    handler->SetServices(alert, locale, std::make_shared<AppEvents::FakeAppEvents>(), restarter, support);
    // The base of the signatures expected below: a popup without an error code shows "SIG", one
    // for error 503 shows "SIG-503".
    handler->SetSignature("SIG");
  }
  // The newest popup. Something must have been shown before, as back() on an empty list is
  // undefined.
  const Alert::FakeAlertView& Last() const { return *alert->Shown().back(); }
};

// An alert that, like the platforms' and the in-game one, answers only while someone holds it:
// its button reaches it through a weak reference.
struct WeaklyHeldAlert : Engyn::Object, Alert::IAlertView, std::enable_shared_from_this<WeaklyHeldAlert> {
  // Shared between the prototype and its clones, so the test finds every shown copy through the
  // one object it created. The entries are weak: a strong list would keep the popups alive itself
  // and hide whether the handler does.
  std::shared_ptr<std::vector<std::weak_ptr<WeaklyHeldAlert>>> shown =
      std::make_shared<std::vector<std::weak_ptr<WeaklyHeldAlert>>>();
  Alert::ResultDelegate delegate;
  void SetMessage(std::optional<std::string>) override {}
  void SetTitle(std::optional<std::string>) override {}
  void SetSignature(std::optional<std::string>) override {}
  void SetButtons(std::vector<std::string>) override {}
  void SetInput(bool) override {}
  std::optional<std::string> InputText() const override { return std::nullopt; }
  void Dispose() override {}
  void Show(Alert::ResultDelegate dlg) override {
    delegate = std::move(dlg);
    // Needs the alert to be owned by a shared_ptr, as Clone's make_shared ensures; otherwise the
    // stored pointer would already be expired.
    shown->push_back(weak_from_this());
  }
  // The copy shares the list but gets no delegate, so each popup answers to its own callback.
  std::shared_ptr<IAlertView> Clone() const override {
    auto copy = std::make_shared<WeaklyHeldAlert>();
    copy->shown = shown;
    return copy;
  }
};

// A popup's button still answers after the code that showed it has returned (a Retry that did
// nothing left the connection popup on screen for good), and the popup is let go once answered.
TEST_F(GlobalErrorHandlerTest, AShownPopupIsHeldUntilItsButtonAnswers) {
  auto weakly = std::make_shared<WeaklyHeldAlert>();
  handler->SetServices(weakly, locale, std::make_shared<AppEvents::FakeAppEvents>(), restarter, support);
  int retries = 0;
  handler->ShowConnection(Base::Error(475, "no connection"), [&] { ++retries; });
  // A second popup is opened while the first is unanswered: the handler has to hold both, not just
  // the latest.
  handler->ShowSync(Base::Error(3, "session lost"));
  ASSERT_EQ(weakly->shown->size(), 2u);
  // The lock is also a temporary owner, so the alert survives its own delegate even if the handler
  // drops it during the call.
  std::shared_ptr<WeaklyHeldAlert> connection = weakly->shown->at(0).lock();
  ASSERT_TRUE(connection) << "the connection popup was let go while on screen";
  connection->delegate(0);
  EXPECT_EQ(retries, 1);
  // Gives up the test's own reference first; from here the weak pointer can only stay valid if
  // someone else still holds the popup.
  connection.reset();
  EXPECT_TRUE(weakly->shown->at(0).expired()) << "answered, it is let go";
  std::shared_ptr<WeaklyHeldAlert> sync = weakly->shown->at(1).lock();
  ASSERT_TRUE(sync);
  sync->delegate(0);
  // The sync popup has no callback from the caller: its button restarts the game through the
  // restarter.
  EXPECT_EQ(restarter->Restarts, 1);
}

// Every popup's texts, signature and buttons with the default texts (typos included).
TEST_F(GlobalErrorHandlerTest, PopupTextsSignaturesAndButtons) {
  // These objects are captured by reference or passed by address in the table, so they have to
  // stay declared before it and outlive the loop.
  const Base::Error err503(503, "unavailable");
  const Login::UpgradeData forced{Login::UpgradeType::Forced, "", ""};
  const Login::UpgradeData suggested{Login::UpgradeType::Suggested, "Version 2 is out", ""};
  const Login::MaintenanceData maintenance{"", "Back at noon", ""};
  struct Case {
    const char* name;
    std::function<void()> show;
    std::string title, message, signature;
    std::vector<std::string> buttons;
  };
  // The callbacks are null because no button is pressed here. The signature column covers three
  // outcomes: the bare "SIG" when there is no error to report, "SIG" plus the code when there is
  // one, and nothing at all for an invalid token, an empty error or a required login.
  const std::vector<Case> cases = {
      {"forced upgrade, empty message",
       [&] { handler->ShowUpgrade(&forced, nullptr); },
       "Force Upgrade",
       "A new version of the game has been released.\nIt is mandatory to upgrade to continue playing.",
       "SIG",
       {"Upgrade"}},
      {"missing upgrade notice",
       [&] { handler->ShowUpgrade(nullptr, nullptr); },
       "Force Upgrade",
       "A new version of the game has been released.\nIt is mandatory to upgrade to continue playing.",
       "SIG",
       {"Upgrade"}},
      {"suggested upgrade keeps its message",
       [&] { handler->ShowUpgrade(&suggested, nullptr); },
       "Suggested Upgrade",
       "Version 2 is out",
       "SIG",
       {"Upgrade", "Later"}},
      {"maintenance, server message",
       [&] { handler->ShowMaintenance(&maintenance, nullptr); },
       "Maintenance Mode",
       "Back at noon",
       "SIG",
       {"Ok"}},
      {"maintenance without a notice",
       [&] { handler->ShowMaintenance(nullptr, nullptr); },
       "Maintenance Mode",
       "We are performing scheduled maintenance.\nWe should be back online shortly.",
       "SIG",
       {"Ok"}},
      {"connection",
       [&] { handler->ShowConnection(err503, nullptr); },
       "Connection Error",
       "Could not reach the server. Please check your connection and try again.",
       "SIG-503",
       {"Retry"}},
      {"invalid token",
       [&] { handler->ShowInvalidSecurityToken(nullptr); },
       "Invalid Security token",
       "The game state has been corrupted and cannot recoverered automatically.\nPlease contact our support "
       "team "
       "or restart the game.",
       "",
       {"Retry", "Support"}},
      {"login with support",
       [&] { handler->ShowLogin(err503, nullptr, true); },
       "Login Error",
       "There was an unknown error logging in. Please try again later.",
       "SIG-503",
       {"Retry", "Support"}},
      {"login, empty error: no signature",
       [&] { handler->ShowLogin(Base::Error(), nullptr, false); },
       "Login Error",
       "There was an unknown error logging in. Please try again later.",
       "",
       {"Retry"}},
      {"login required hides the error",
       [&] { handler->ShowLoginRequired(err503, nullptr); },
       "Login Required",
       "The game needs to connect to our servers before continue playing. Please check your connection and "
       "try "
       "again.",
       "",
       {"Retry", "Support"}},
      {"sync",
       [&] { handler->ShowSync(Base::Error(6, "clock")); },
       "Syncronization Error",
       "There was a problem syncronizing the game state with the server. The game will be restarted.",
       "SIG-6",
       {"Ok"}},
      {"link",
       [&] { handler->ShowLink(nullptr, Login::LinkConfirmType::LinkedToLinked, nullptr, nullptr); },
       "Confirm Link accounts",
       "Choose which account should be linked",
       "SIG",
       {"Keep", "Change", "Cancel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share one alert, so the count is taken relative to the previous ones.
    const size_t before = alert->Shown().size();
    c.show();
    // Fatal on purpose: without a new popup, Last() would return the one from the case before and
    // the text checks would be misleading.
    ASSERT_EQ(alert->Shown().size(), before + 1);
    EXPECT_EQ(Last().Title, c.title);
    EXPECT_EQ(Last().Message, c.message);
    EXPECT_EQ(Last().Signature, c.signature);
    EXPECT_EQ(Last().Buttons, c.buttons);
  }
}

TEST_F(GlobalErrorHandlerTest, TextsComeFromTheTableAndErrorsBringTheirOwnClientText) {
  // With no entry in the table the handler uses its built-in English text, which is what the table
  // of popups above relies on.
  locale->Set("game_errors.connection_error_title", "Sin conexión");
  locale->Set("server.busy", "The server is busy");
  Base::Error err(500, "x");
  // A key, not a text: it is looked up in the same table and replaces the popup's general message,
  // while the title stays that of the connection popup.
  err.ClientLocalize = "server.busy";
  handler->ShowConnection(err, nullptr);
  EXPECT_EQ(Last().Title, "Sin conexión");
  EXPECT_EQ(Last().Message, "The server is busy");
}

// Buttons are pressed by index, in the order in which the popup lists them, so reordering a
// popup's buttons changes what these presses mean.
TEST_F(GlobalErrorHandlerTest, ButtonsHandTheAnswerBack) {
  std::vector<bool> upgrades;
  const Login::UpgradeData suggested{Login::UpgradeType::Suggested, "", ""};
  // For a suggested upgrade, button 0 (Upgrade) answers true and button 1 (Later) answers false.
  handler->ShowUpgrade(&suggested, [&](bool yes) { upgrades.push_back(yes); });
  alert->Shown().back()->Press(0);
  handler->ShowUpgrade(&suggested, [&](bool yes) { upgrades.push_back(yes); });
  alert->Shown().back()->Press(1);
  // A missing notice counts as a forced upgrade, whose single button answers true.
  handler->ShowUpgrade(nullptr, [&](bool yes) { upgrades.push_back(yes); });
  alert->Shown().back()->Press(0);
  EXPECT_EQ(upgrades, (std::vector<bool>{true, false, true}));

  // Support: the caller's callback first, then the help pages.
  handler->ShowLogin(
      Base::Error(1, "x"), [&] { log.push_back("retry"); }, true);
  // One press on Support adds two entries, "retry" and then "faq"; the connection popup's Retry
  // adds the third.
  alert->Shown().back()->Press(1);
  handler->ShowConnection(Base::Error(1, "x"), [&] { log.push_back("retry"); });
  alert->Shown().back()->Press(0);
  EXPECT_EQ(log, (std::vector<std::string>{"retry", "faq", "retry"}));

  std::vector<Login::LinkConfirmDecision> decisions;
  // Index 0, 1 and 2 stand for Keep, Change and Cancel.
  for (int button : {0, 1, 2}) {
    handler->ShowLink(nullptr, Login::LinkConfirmType::None, nullptr,
                      [&](Login::LinkConfirmDecision d) { decisions.push_back(d); });
    alert->Shown().back()->Press(button);
  }
  EXPECT_EQ(decisions, (std::vector<Login::LinkConfirmDecision>{Login::LinkConfirmDecision::Keep,
                                                                Login::LinkConfirmDecision::Change,
                                                                Login::LinkConfirmDecision::Cancel}));

  handler->ShowSync(Base::Error(4, "out of sync"));
  alert->Shown().back()->Press(0);
  EXPECT_EQ(restarter->Restarts, 1);
}

// The restarter is optional. Without one the sync popup's button still leads to a restart,
// announced by the app events' will-restart trigger.
TEST_F(GlobalErrorHandlerTest, SyncWithoutARestarterRestartsThroughTheAppEvents) {
  Engyn::HeadlessHost host;
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  handler->SetServices(alert, locale, events, nullptr, nullptr);
  handler->ShowSync(Base::Error(3, "lost"));
  alert->Shown().back()->Press(0);
  EXPECT_EQ(events->GameWillRestartTriggers, 1);
}

// The caller asks for support with true, yet the button is left out, since there would be no
// service to open the help pages.
TEST_F(GlobalErrorHandlerTest, WithoutASupportServiceNoSupportButtonIsOffered) {
  handler->SetServices(alert, locale, std::make_shared<AppEvents::FakeAppEvents>(), restarter, nullptr);
  handler->ShowLogin(Base::Error(1, "x"), nullptr, true);
  EXPECT_EQ(Last().Buttons, (std::vector<std::string>{"Retry"}));
}

TEST_F(GlobalErrorHandlerTest, QueueAndTrackerErrorsStopThemAndShowTheSyncPopup) {
  auto queue = std::make_shared<ServerSync::FakeCommandQueue>();
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  // Setup subscribes the handler to the source's error event; from then on a raised error is
  // enough to stop the source and open the popup.
  GameErrorHandlerExtensions::Setup(handler, queue);
  GameErrorHandlerExtensions::Setup(handler, tracker);

  queue->GeneralError().Raise(ServerSync::CommandQueueErrorType::ClockChange, Base::Error(9, "clock"));
  EXPECT_EQ(queue->StopCalls, 1);
  EXPECT_EQ(Last().Title, "Syncronization Error");
  // Sync popups from these sources carry a signature of their own in place of "SIG": it starts
  // with the source and ends with the error's code, here 9.
  EXPECT_EQ(Last().Signature, "queue-6-9");

  // Taken after the queue's popup, so that the next check sees only what the tracker adds.
  const size_t shown = alert->Shown().size();
  // A failed HTTP response is not treated as a lost session: the tracker keeps running and the
  // player sees nothing. The SessionLost error below does stop it.
  tracker->GeneralError().Raise(ServerSync::EventTrackerErrorType::HttpResponse, Base::Error(500, "x"));
  EXPECT_EQ(tracker->StopCalls, 0);
  EXPECT_EQ(alert->Shown().size(), shown);
  tracker->GeneralError().Raise(ServerSync::EventTrackerErrorType::SessionLost, Base::Error(401, "lost"));
  EXPECT_EQ(tracker->StopCalls, 1);
  EXPECT_EQ(Last().Signature, "track-2-401");

  // The path for a single failed command, called directly: the command's id "c17" goes into the
  // signature before error code 3. The queue's stop count is cumulative, hence 2.
  GameErrorHandlerExtensions::HandleSyncError(*handler, *queue, Base::Error(3, "bad"), "c17");
  EXPECT_EQ(queue->StopCalls, 2);
  EXPECT_EQ(Last().Signature, "cmd-c17-3");
}

}  // namespace Lanternfold::GameLoading::Tests
