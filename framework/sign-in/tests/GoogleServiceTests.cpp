// The Play Games service over the scripted platform: the sign-in answered from another thread,
// its failures and the stored cancelled flag, callers waiting together, the statistics event,
// achievements, the reset request, leaderboards, events, and the empty service.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/sign-in/google/EmptyGoogle.hpp"
#include "framework/sign-in/google/EngynGoogle.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/sign-in/FakePlayGamesPlatform.hpp"

namespace Lanternfold::Google {
namespace {

using Engyn::SignIn::FakePlayGamesPlatform;
using Engyn::SignIn::PlayGamesAchievement;

// The tests compare this value with the access token and search the log for it, so it has to be
// text that nothing else would print.
constexpr const char* kCode = "gp-server-code-8812";

// No error and an error with empty text both give "", so a test that must tell them apart checks
// the optional itself.
std::string Msg(const OptionalError& err) {
  return err ? err->Msg : "";
}

// Members are built in the order they stand: the scripted platform before the service that takes
// it, and the service and the counter before the subscription that uses both. They are destroyed
// in reverse, so the subscription goes before the counter its lambda raises.
struct GoogleService : ::testing::Test {
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Engyn::CollectingLogSink> sink = std::make_shared<Engyn::CollectingLogSink>();
  // SetSink hands back the sink it replaces; the destructor needs it to undo the change for later
  // tests.
  std::shared_ptr<Engyn::ILogSink> previousSink = Engyn::Debug::SetSink(sink);
  std::shared_ptr<FakePlayGamesPlatform> platform = std::make_shared<FakePlayGamesPlatform>();
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<EngynGoogle> google = std::make_shared<EngynGoogle>(platform);
  int states = 0;
  Engyn::Subscription sub = google->StateChangeEvent().Subscribe([this] { ++states; });

  // The count tells "not answered yet" from "answered twice", which the error alone cannot. The
  // thread id stays that of no thread until the callback runs.
  struct Answer {
    int calls = 0;
    OptionalError err;
    std::thread::id thread;
  };

  // Init comes last, once the scheduler, tracker and HTTP client are in place. It leaves one
  // "init" in the platform's call list, which is why tests that do not clear the list expect that
  // entry first.
  GoogleService() {
    platform->AuthCode = kCode;
    // The first friend has a photo address and the second has none, yet both are expected to come
    // out of the service with an empty one.
    platform->FriendList = {{"g-7", "Ash", "https://img.example/7.png", false, false, nullptr},
                            {"g-8", "Birch", "", false, false, nullptr}};
    google->SetScheduler(scheduler);
    google->SetEventTracker(tracker);
    google->SetHttpClient(http);
    google->ApisHost = "https://apis.test/";
    google->Init();
  }
  // The platform's answering thread is joined first, so it cannot call into the service while that
  // is being disposed. The sink is put back last, so whatever Dispose logs still goes to the
  // collecting one.
  ~GoogleService() override {
    platform->Join();
    google->Dispose();
    Engyn::Debug::SetSink(previousSink);
  }

  // Starts a sign-in and returns without running a frame. The callback holds its own reference to
  // the answer, so it may come long after this method has returned, and the caller sees it through
  // the shared pointer.
  std::shared_ptr<Answer> LoginLater(bool silent = false) {
    auto a = std::make_shared<Answer>();
    google->Login(
        [a](const OptionalError& err) {
          ++a->calls;
          a->err = err;
          a->thread = std::this_thread::get_id();
        },
        silent);
    return a;
  }
  // Signs in and runs the frame that ends it.
  Answer SignIn() {
    // This works while the platform answers by itself: the answer is then waiting when the single
    // frame runs. With SignInAtOnce off the copy returned would still show 0 calls, so such tests
    // use LoginLater and keep the pointer.
    auto a = LoginLater();
    scheduler->Frame();
    return *a;
  }
  // Looks at the stored preferences directly, and only for the key being there, so it does not
  // depend on what the service reports.
  bool Cancelled() const { return Engyn::Prefs::Current().HasKey(EngynGoogle::GooglePlayLoginCancelledKey); }
};

TEST_F(GoogleService, TheAnswerFromAnotherThreadIsOnlyStoredUntilTheMainThreadTakesIt) {
  EXPECT_EQ(platform->Calls, std::vector<std::string>{"init"});
  EXPECT_TRUE(platform->LastConfig.RequestServerAuthCode);
  EXPECT_FALSE(platform->LastConfig.ForceRefreshServerAuthCode);
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items[0].mode, Utils::UpdateableTimeMode::GameTimeUnscaled);
  EXPECT_EQ(scheduler->items[0].interval, 0.f) << "every frame";

  // From here the platform keeps each sign-in waiting until the test answers it, which lets the
  // test choose the thread.
  platform->SignInAtOnce = false;
  platform->Player.Underage = true;
  auto first = LoginLater(true);
  EXPECT_EQ(platform->Calls.back(), "signin silent");
  EXPECT_TRUE(google->IsConnecting());
  // Joining before the checks means the answer has certainly been given by then. A count of 0
  // therefore shows that it is being held, not that it is late.
  std::thread answering([this] { platform->AnswerSignIn(true, ""); });
  answering.join();
  EXPECT_EQ(first->calls, 0) << "not on the platform's thread";
  EXPECT_TRUE(google->IsConnecting());
  EXPECT_FALSE(google->IsConnected()) << "authenticated on the platform, but the sign-in has not ended";
  EXPECT_EQ(states, 0);

  // One frame on the test's thread delivers everything together: the callback, the user, the code,
  // the friends and the state change.
  scheduler->Frame();
  ASSERT_EQ(first->calls, 1);
  EXPECT_FALSE(first->err);
  EXPECT_EQ(first->thread, std::this_thread::get_id());
  EXPECT_TRUE(google->IsConnected());
  EXPECT_EQ(states, 1);
  ASSERT_TRUE(google->User());
  EXPECT_EQ(google->User()->UserId, "g-1");
  EXPECT_EQ(google->User()->Name, "Fern Moss");
  EXPECT_EQ(google->User()->PhotoUrl, "https://img.example/g-1.png");
  EXPECT_EQ(google->User()->Age, AgeGroup::Underage);
  EXPECT_EQ(google->AccessToken(), kCode);
  ASSERT_TRUE(google->Friends());
  ASSERT_EQ(google->Friends()->size(), 2u);
  EXPECT_EQ((*google->Friends())[1].UserId, "g-8");
  EXPECT_EQ((*google->Friends())[0].PhotoUrl, "") << "friends carry no photo address";
  // The platform's friend entries give no age group that the service passes on, unlike the
  // signed-in player above.
  EXPECT_EQ((*google->Friends())[0].Age, AgeGroup::Unknown);
  EXPECT_FALSE(google->HasCancelledLogin());

  // Again, with the main thread running frames while the platform's thread answers.
  auto logout = std::make_shared<Answer>();
  google->Logout([logout](const OptionalError& err) {
    ++logout->calls;
    logout->err = err;
  });
  // The sign-out answers inside the call, with no frame run in between.
  EXPECT_EQ(logout->calls, 1);
  EXPECT_FALSE(logout->err);
  EXPECT_FALSE(google->User());
  EXPECT_EQ(google->AccessToken(), kCode) << "a sign-out keeps the code and the friends";
  EXPECT_TRUE(google->Friends());
  // One change from the sign-in and one from the sign-out.
  EXPECT_EQ(states, 2);
  // Switched from underage so that the second sign-in shows the age group being read afresh and
  // not kept from the first.
  platform->Player.Underage = false;
  auto second = LoginLater();
  platform->AnswerSignInOnThread(true, "");
  // The bound turns an answer that never comes into a failed check instead of an endless loop. The
  // frames race with the answering thread on purpose.
  for (int i = 0; i < 1000 && second->calls == 0; ++i) scheduler->Frame();
  platform->Join();
  // The loop may run out before the thread has answered. After the join the answer is surely
  // stored, and this frame takes it; if it was taken already, the count of 1 below shows that it
  // is not delivered again.
  scheduler->Frame();
  ASSERT_EQ(second->calls, 1);
  EXPECT_EQ(second->thread, std::this_thread::get_id());
  EXPECT_EQ(google->User()->Age, AgeGroup::Adult);
  EXPECT_TRUE(google->IsConnected());
}

// No frame is run here, so the count of 1 shows that the callback came from inside Login itself.
TEST_F(GoogleService, AnAuthenticatedPlatformAnswersAtOnceWithoutAStateChange) {
  platform->SetAuthenticated(true);
  auto a = LoginLater();
  EXPECT_EQ(a->calls, 1);
  EXPECT_FALSE(a->err);
  EXPECT_EQ(states, 0);
  EXPECT_EQ(platform->Calls, std::vector<std::string>{"init"}) << "the platform is not asked";
}

TEST_F(GoogleService, TwoOverlappingSignInsAreBothAnsweredOnceInOrder) {
  platform->SignInAtOnce = false;
  // The same three calls are made for a success and for a refusal, since waiting callers must be
  // answered in both.
  for (const bool success : {true, false}) {
    SCOPED_TRACE(success);
    // The successful round leaves the platform authenticated, and Login would then answer at once
    // without asking it. Resetting this keeps each round a real sign-in.
    platform->SetAuthenticated(false);
    std::vector<std::string> order;
    // The first caller asks silently and the second does not, yet they share one platform request.
    google->Login([&order](const OptionalError& err) { order.push_back("first " + Msg(err)); }, true);
    google->Login([&order](const OptionalError& err) { order.push_back("second " + Msg(err)); }, false);
    // A caller without a callback joins the waiting ones too; answering it must not break the
    // others.
    google->Login({}, false);
    EXPECT_EQ(platform->WaitingSignIns(), 1u) << "one sign-in on the platform for every caller";
    platform->AnswerSignIn(success, "refused");
    scheduler->Frame();
    // The second frame would expose a repeated answer: the order list would then hold more than
    // its two entries.
    scheduler->Frame();
    const std::string err = success ? "" : "Cannot connect to Google Play Games: refused";
    EXPECT_EQ(order, (std::vector<std::string>{"first " + err, "second " + err}));
    EXPECT_FALSE(google->IsConnecting());
  }
  // Two rounds with three callers each give 2 changes, not 6, because the event follows the
  // sign-in and not the callers.
  EXPECT_EQ(states, 2) << "one state change per sign-in";
}

// Each case breaks a different stage: the platform's answer, the authenticated state after it, and
// the server code. The last column tells whether a user is left behind, which happens only when
// the code alone is missing.
TEST_F(GoogleService, EveryFailedSignInSetsTheStoredFlagAndNoSuccessClearsIt) {
  struct Case {
    const char* name;
    std::function<void()> script;
    std::string error;
    bool user;
  };
  const std::vector<Case> cases = {
      {"the platform refuses", [this] { platform->FailNext("signin", "no network"); },
       "Cannot connect to Google Play Games: no network", false},
      {"the player is not authenticated", [this] { platform->PlayerStaysUnauthenticated = true; },
       "Could not login.", false},
      {"no server code", [this] { platform->AuthCode.clear(); }, "Error when requesting access token.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the flag set by the previous case would satisfy the check for the next one.
    Engyn::Prefs::Current().DeleteAll();
    // Undoes what the earlier scripts changed. It has to stand before the script of this case, or
    // it would wipe out the failure just set up.
    platform->SetAuthenticated(false);
    platform->PlayerStaysUnauthenticated = false;
    platform->AuthCode = kCode;
    c.script();
    // The counter runs on over all cases, so only the difference is compared: a failed sign-in
    // also raises exactly one change.
    const int before = states;
    const Answer a = SignIn();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(Msg(a.err), c.error);
    EXPECT_EQ(states, before + 1);
    EXPECT_FALSE(google->IsConnecting());
    EXPECT_EQ(static_cast<bool>(google->User()), c.user);
    EXPECT_TRUE(google->HasCancelledLogin());
    EXPECT_EQ(Engyn::Prefs::Current().GetInt(EngynGoogle::GooglePlayLoginCancelledKey), 1);
  }
  // The preferences are deliberately not emptied here, so the flag from the last failing case is
  // still stored when this sign-in succeeds.
  platform->SetAuthenticated(false);
  platform->PlayerStaysUnauthenticated = false;
  platform->AuthCode = kCode;
  const Answer ok = SignIn();
  EXPECT_FALSE(ok.err);
  EXPECT_TRUE(google->HasCancelledLogin()) << "a success leaves the flag set";
  EXPECT_TRUE(Cancelled());
}

TEST_F(GoogleService, DownloadingAchievementsOnSignInHoldsTheAnswerUntilTheyCome) {
  // The two flags stand in the order unlocked, incremental: this one is at step 1 of 5, still
  // locked, and moves by steps.
  platform->AchievementList = {{"a-1", "First word", "Find one", 1, 5, false, true, nullptr}};
  google->DownloadAchievementsOnLogin = true;
  // The platform keeps back its answer to this call until Release, which opens a gap between the
  // platform's sign-in and the end of the service's.
  platform->Hold("achievements");
  auto a = LoginLater();
  // This frame takes the sign-in answer and starts the download. The service still counts as
  // connecting, and neither the callback nor the state change has come.
  scheduler->Frame();
  EXPECT_EQ(a->calls, 0);
  EXPECT_TRUE(google->IsConnecting());
  EXPECT_EQ(states, 0);
  // The held answer ends the sign-in inside this call, with no further frame needed.
  platform->Release("achievements");
  ASSERT_EQ(a->calls, 1);
  EXPECT_FALSE(a->err);
  EXPECT_EQ(states, 1);
  const auto list = google->Achievements();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Name, "First word");
  EXPECT_EQ(list[0].Description, "Find one");
  EXPECT_EQ(list[0].CurrentSteps, 1);
  EXPECT_EQ(list[0].TotalSteps, 5);
  EXPECT_TRUE(list[0].IsIncremental);
  EXPECT_FALSE(list[0].IsUnlocked);
}

TEST_F(GoogleService, AchievementsMoveByTheMissingStepsOnly) {
  // A count of 0 in the calls column means that the callback is not run at all when there is
  // nothing to do; a caller cannot rely on it as a sign that the update has finished.
  struct Case {
    const char* name;
    GoogleAchievement asked;
    std::string fail;          // the platform call that fails
    std::string platformCall;  // "" when nothing is asked of the platform
    int calls;
    std::string error;
  };
  // The platform takes a difference, not a target: an achievement at 3 that is asked to be at 5
  // sends 5 - 3 = 2, and asked at 4 it sends 1. One without steps is sent as progress 100 instead.
  const std::vector<Case> cases = {
      {"3 of 10 asked at 5", {"inc", 5}, "", "increment inc 2", 1, ""},
      {"asked at the steps it has", {"inc", 3}, "", "", 0, ""},
      {"asked below them", {"inc", 1}, "", "", 0, ""},
      {"a plain one", {"plain", 1}, "", "progress plain 100", 1, ""},
      {"already unlocked", {"done", 9}, "", "", 0, ""},
      {"unknown", {"nobody", 4}, "", "", 0, ""},
      {"the increment fails",
       {"inc", 4},
       "increment",
       "increment inc 1",
       1,
       "Error incrementing achievement steps"},
      {"the unlock fails", {"plain", 1}, "progress", "progress plain 100", 1, "Error unlocking achievement"},
  };
  ASSERT_FALSE(SignIn().err);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rebuilt for each case, because a successful step changes the platform's own list and the
    // next case again counts from 3.
    platform->AchievementList = {{"inc", "Inc", "", 3, 10, false, true, nullptr},
                                 {"plain", "Plain", "", 0, 1, false, false, nullptr},
                                 {"done", "Done", "", 1, 1, true, false, nullptr}};
    if (!c.fail.empty()) platform->FailNext(c.fail);
    platform->Calls.clear();
    int calls = 0;
    std::string error;
    // The locals can be captured by reference because the platform answers within the call. The
    // callback gets the achievement that was asked for, checked here by its id.
    google->UpdateAchievement(c.asked, [&](const GoogleAchievement& achi, const OptionalError& err) {
      ++calls;
      error = Msg(err);
      EXPECT_EQ(achi.Id, c.asked.Id);
    });
    // Every update first downloads the list to learn the current steps, even when nothing follows.
    // A success downloads once more, so asking for 5 gives achievements, increment inc 2,
    // achievements; a failure stops after the second entry.
    std::vector<std::string> expected{"achievements"};
    if (!c.platformCall.empty()) expected.push_back(c.platformCall);
    if (!c.platformCall.empty() && c.error.empty()) expected.push_back("achievements");  // downloaded again
    EXPECT_EQ(platform->Calls, expected);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(error, c.error);
  }
  // The downloaded copy follows the platform after a step.
  platform->AchievementList = {{"inc", "Inc", "", 3, 10, false, true, nullptr}};
  // The empty callback must be accepted. The platform moves from 3 by 2, and the repeated download
  // brings the 5 back into the service.
  google->UpdateAchievement({"inc", 5}, {});
  ASSERT_EQ(google->Achievements().size(), 1u);
  EXPECT_EQ(google->Achievements()[0].CurrentSteps, 5);
}

TEST_F(GoogleService, CallsWhileNotSignedInAnswerNotLoggedIn) {
  std::vector<std::string> errors;
  auto onAchi = [&errors](const GoogleAchievement&, const OptionalError& err) { errors.push_back(Msg(err)); };
  auto onBoard = [&errors](const std::shared_ptr<GoogleLeaderboard>& b, const OptionalError& err) {
    // The " ?" would mark a missing board or a wrong id. A refused leaderboard call still hands
    // back a board with the id that was asked for.
    errors.push_back(Msg(err) + (b && b->Id == "b" ? " b" : " ?"));
  };
  google->DownloadAchievements([&errors](const OptionalError& err) { errors.push_back(Msg(err)); });
  google->UpdateAchievement({"a", 1}, onAchi);
  google->ResetAchievement({"a", 1}, onAchi);
  google->LoadLeaderboard({"b", false, false, GoogleLeaderboardScope::AllTime}, 10, onBoard);
  google->UpdateLeaderboard({"b", 5}, onBoard);
  const std::string no = "Google is not logged in";
  EXPECT_EQ(errors, (std::vector<std::string>{no, no, no, no + " b", no + " b"}));
  // The only entry is the one from the fixture's Init, so the calls are refused before the
  // platform or the HTTP client is reached.
  EXPECT_EQ(platform->Calls, std::vector<std::string>{"init"});
  EXPECT_TRUE(http->Requests().empty());
}

TEST_F(GoogleService, TheResetPostsTheCodeOnlyWhenThereIsOne) {
  // The address is registered as a prefix: the requests below go on with an id and "/reset" and
  // still get this response.
  http->On("https://apis.test/games/v1management/achievements/", 200, "{}");
  // Signed in on the platform without a code: connected, but nothing to send.
  platform->AuthCode.clear();
  // The sign-in reports an error for the missing code although the platform has authenticated the
  // player. This is how the service can be connected and yet hold no token.
  ASSERT_TRUE(SignIn().err);
  ASSERT_TRUE(google->IsConnected());
  std::vector<std::string> answers;
  auto onAchi = [&answers](const GoogleAchievement& achi, const OptionalError& err) {
    answers.push_back(achi.Id + ": " + Msg(err));
  };
  google->ResetAchievement({"a-1", 0}, onAchi);
  EXPECT_EQ(answers, std::vector<std::string>{"a-1: Invalid access token. "});
  EXPECT_TRUE(http->Requests().empty());

  // The platform is signed out again so that Login really asks it and picks up the code, instead
  // of answering at once.
  platform->AuthCode = kCode;
  platform->SetAuthenticated(false);
  ASSERT_FALSE(SignIn().err);
  answers.clear();
  // The id holds characters that would end or split a path. Encoded, "/" becomes %2F, "?" becomes
  // %3F and "=" becomes %3D, while the answer carries the id unchanged.
  google->ResetAchievement({"a/1?x=2", 0}, onAchi);
  ASSERT_EQ(http->Requests().size(), 1u);
  const auto& request = *http->Requests()[0];
  EXPECT_EQ(request.Method(), Network::HttpRequest::MethodType::POST);
  EXPECT_EQ(request.Url(), "https://apis.test/games/v1management/achievements/a%2F1%3Fx%3D2/reset")
      << "the id stays one path segment";
  ASSERT_TRUE(request.BodyParams());
  // The code travels alone, and in the body; the address checked above does not contain it.
  EXPECT_EQ(request.BodyParams()->Count(), 1);
  EXPECT_EQ(request.BodyParams()->GetValue("access_token")->ToString(), kCode);
  EXPECT_EQ(answers, std::vector<std::string>{"a/1?x=2: "});

  // The same address now fails, and the text of the response's error has to reach the caller.
  http->On("https://apis.test/games/v1management/achievements/", [](const Network::HttpRequest&) {
    auto resp = Network::FakeHttpClient::MakeResponse(503);
    resp->SetError(Base::Error(503, "Service Unavailable"));
    return resp;
  });
  answers.clear();
  google->ResetAchievement({"a-2", 0}, onAchi);
  EXPECT_EQ(answers, std::vector<std::string>{"a-2: Service Unavailable"});

  // Not over plain http.
  google->ApisHost = "http://apis.test";
  answers.clear();
  google->ResetAchievement({"a-3", 0}, onAchi);
  // The two are those for "a/1?x=2" and "a-2"; the call for "a-3" has added none.
  EXPECT_EQ(http->Requests().size(), 2u);
  ASSERT_EQ(answers.size(), 1u);
  // Only the presence of an error text is required here, not its wording.
  EXPECT_NE(answers[0], "a-3: ");
  // Covers all the paths above together: the request sent, the failed one and the refused one.
  EXPECT_EQ(sink->Text().find(kCode), std::string::npos) << sink->Text();
}

TEST_F(GoogleService, TheStatisticsEventCarriesNoSpendProbabilityAndOnlySuccessSendsIt) {
  struct Case {
    int32_t status;
    bool sent;
  };
  // The sign does not decide it: -1 sends the event and -2 does not. Each status is a full sign-in
  // of its own, and the sign-in succeeds whether or not the event is sent.
  for (const Case c : {Case{0, true}, Case{-1, true}, Case{1, false}, Case{-2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.status);
    // Emptied each round, so the size below counts only this sign-in's events.
    tracker->SystemEvents.clear();
    platform->SetAuthenticated(false);
    platform->Stats.Status = c.status;
    ASSERT_FALSE(SignIn().err);
    ASSERT_EQ(tracker->SystemEvents.size(), c.sent ? 1u : 0u);
    if (!c.sent) continue;
    const auto& event = tracker->SystemEvents[0];
    EXPECT_EQ(event.Name, "user.google_player_stats");
    EXPECT_FALSE(event.HasDelegate);
    const auto user = event.Data->Get("user")->AsDic();
    // The exact count makes a field added to the event fail here until it is listed below.
    EXPECT_EQ(user->Count(), 8);
    EXPECT_FLOAT_EQ(user->GetValue("avg_session_length")->ToFloat(), 12.5f);
    EXPECT_FLOAT_EQ(user->GetValue("churn_probability")->ToFloat(), 0.25f);
    EXPECT_EQ(user->GetValue("days_since_last_played")->ToInt(), 3);
    EXPECT_EQ(user->GetValue("number_purchases")->ToInt(), 2);
    EXPECT_EQ(user->GetValue("number_sessions")->ToInt(), 40);
    EXPECT_FLOAT_EQ(user->GetValue("session_percentile")->ToFloat(), 0.5f);
    EXPECT_FLOAT_EQ(user->GetValue("spend_percentile")->ToFloat(), 0.75f);
    // The event carries a fixed -1 in place of the platform's value, while the other seven fields
    // pass through.
    EXPECT_FLOAT_EQ(user->GetValue("spend_probability")->ToFloat(), -1.f) << "the platform said 0.9";
  }
  // Without a tracker nothing is sent, and the sign-in still ends.
  google->SetEventTracker(nullptr);
  platform->SetAuthenticated(false);
  platform->Stats.Status = 0;
  EXPECT_FALSE(SignIn().err);
}

TEST_F(GoogleService, LeaderboardsAskForTheirSpanAndNameTheirRows) {
  ASSERT_FALSE(SignIn().err);
  // The rows are user id, score and rank. The third row repeats the player's own 77, and the
  // profiles below leave out u-9 on purpose.
  platform->Page = {true, "b-1", "Weekly words", 77, {{"u-2", 90, 1}, {"u-9", 80, 2}, {"u-3", 77, 3}}};
  platform->ProfileNames = {{"u-2", "Ash"}, {"u-3", "Fern"}};
  struct Case {
    GoogleLeaderboardScope scope;
    bool friendsOnly, playerCentered;
    std::string call;
  };
  // The call text reads board, player-centered, row count, friends only, span. So "scores b-1 0 25
  // 1 1" is a board that is not centered, 25 rows, friends only, for the week; today is 0 and all
  // time is 2.
  const Case cases[] = {
      {GoogleLeaderboardScope::Today, false, false, "scores b-1 0 25 0 0"},
      {GoogleLeaderboardScope::Week, true, false, "scores b-1 0 25 1 1"},
      {GoogleLeaderboardScope::AllTime, false, true, "scores b-1 1 25 0 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    platform->Calls.clear();
    std::shared_ptr<GoogleLeaderboard> board;
    // Starts as an error, so a load that never answers fails the check instead of passing as a
    // success.
    OptionalError error = Base::Error("unanswered");
    google->LoadLeaderboard({"b-1", c.friendsOnly, c.playerCentered, c.scope}, 25,
                            [&](const std::shared_ptr<GoogleLeaderboard>& b, const OptionalError& err) {
                              board = b;
                              error = err;
                            });
    // The names of all rows are asked for in one call after the scores, in row order.
    EXPECT_EQ(platform->Calls, (std::vector<std::string>{c.call, "users u-2,u-9,u-3"}));
    EXPECT_FALSE(error);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Title, "Weekly words");
    EXPECT_EQ(board->UserScore, 77);
    EXPECT_EQ(board->Scope, c.scope);
    EXPECT_EQ(board->FriendsOnly, c.friendsOnly);
    EXPECT_EQ(board->PlayerCentered, c.playerCentered);
    ASSERT_EQ(board->Scores.size(), 3u);
    EXPECT_EQ(board->Scores[0].Name, "Ash");
    // A row without a profile is kept with its score and rank; only its name stays empty.
    EXPECT_EQ(board->Scores[1].Name, "") << "no profile came for it";
    EXPECT_EQ(board->Scores[2].Name, "Fern");
    EXPECT_EQ(board->Scores[2].Rank, 3);
    EXPECT_EQ(board->Scores[0].Score, 90);
  }

  platform->FailNext("scores");
  std::vector<std::string> answers;
  auto onBoard = [&answers](const std::shared_ptr<GoogleLeaderboard>& b, const OptionalError& err) {
    answers.push_back((b ? b->Id : std::string("none")) + ": " + Msg(err));
  };
  google->LoadLeaderboard({"b-1", false, false, GoogleLeaderboardScope::AllTime}, 5, onBoard);
  google->UpdateLeaderboard({"b-2", 120}, onBoard);
  platform->FailNext("report");
  google->UpdateLeaderboard({"b-2", 130}, onBoard);
  // A failed load hands back no board, while a failed update still hands back the one it was
  // given, so a callback must be ready for null.
  EXPECT_EQ(answers, (std::vector<std::string>{"none: Couldn't load leaderboad scores",
                                               "b-2: ", "b-2: Couldn't update leaderboard"}));
  EXPECT_EQ(platform->Calls.back(), "report b-2 130");
}

TEST_F(GoogleService, ScreensEventsAndPhotosNeedWhatTheyName) {
  // Still signed out. Of these three calls only the achievements screen reaches the platform.
  google->IncrementEvent("e-1", 2);
  google->ShowLeaderboardsUI("");
  google->ShowAchievementsUI();
  EXPECT_EQ(platform->Calls, (std::vector<std::string>{"init", "show achievements"}))
      << "no event while signed out";
  // The image is set before the sign-in and for one friend only, so that the other shows the case
  // without a picture.
  platform->FriendList[0].Image = Engyn::Texture2D::Create(4, 4);
  ASSERT_FALSE(SignIn().err);
  platform->Calls.clear();
  // Now signed in, yet an event with an empty name is still dropped.
  google->IncrementEvent("", 2);
  google->IncrementEvent("e-1", 3);
  google->ShowLeaderboardsUI("b-1");
  EXPECT_EQ(platform->Calls, (std::vector<std::string>{"event e-1 3", "show leaderboard b-1"}));
  // The very same texture is expected, not a copy. A friend without one and an unknown id both
  // give null.
  EXPECT_EQ(google->GetUserPhoto("g-7"), platform->FriendList[0].Image);
  EXPECT_FALSE(google->GetUserPhoto("g-8"));
  EXPECT_FALSE(google->GetUserPhoto("stranger"));
}

TEST_F(GoogleService, TheCodeNeverReachesTheLog) {
  ASSERT_FALSE(SignIn().err);
  EXPECT_EQ(google->User()->ToString(), "GoogleUser(g-1, Fern Moss, Adult)");
  // A platform that quotes the code in its error text.
  platform->SetAuthenticated(false);
  // The code appears once bare and once behind "access_token=", so hiding only the named form
  // would not be enough.
  platform->FailNext("signin", std::string("rejected code ") + kCode + " access_token=" + kCode);
  const Answer a = SignIn();
  ASSERT_TRUE(a.err);
  const std::string logged = sink->Text();
  // Proves that the failure was logged at all; otherwise the next check would pass on an empty
  // log.
  EXPECT_NE(logged.find("Sign-in failed: "), std::string::npos) << logged;
  EXPECT_EQ(logged.find(kCode), std::string::npos) << logged;
}

TEST(EmptyGoogleTest, NeverAvailableAndEveryRequestAnswersTheEmptyError) {
  EmptyGoogle google;
  int states = 0;
  Engyn::Subscription sub = google.StateChangeEvent().Subscribe([&states] { ++states; });
  EXPECT_FALSE(google.IsAvailable());
  EXPECT_FALSE(google.IsConnecting());
  EXPECT_FALSE(google.HasCancelledLogin());
  EXPECT_EQ(google.AccessToken(), "");
  // The placeholder user is there before any login.
  ASSERT_TRUE(google.User());
  EXPECT_EQ(google.User()->UserId, "DebugGoogleUserID");
  EXPECT_EQ(google.User()->Name, "DebugGoogleUserName");
  ASSERT_TRUE(google.Friends());
  EXPECT_TRUE(google.Friends()->empty());

  std::vector<std::string> answers;
  auto onError = [&answers](const OptionalError& err) { answers.push_back(Msg(err)); };
  auto onAchi = [&answers](const GoogleAchievement& a, const OptionalError& err) {
    answers.push_back(a.Id + " " + Msg(err));
  };
  auto onBoard = [&answers](const std::shared_ptr<GoogleLeaderboard>& b, const OptionalError& err) {
    answers.push_back((b ? b->Id : std::string("none")) + " " + Msg(err));
  };
  // The login answers with an error and still sets the connected flag, so here the flag says
  // nothing about success.
  google.Login(onError, false);
  EXPECT_TRUE(google.IsConnected()) << "its flag, which the link does not trust";
  google.Logout(onError);
  EXPECT_FALSE(google.IsConnected());
  google.DownloadAchievements(onError);
  google.UpdateAchievement({"a", 1}, onAchi);
  google.ResetAchievement({"r", 1}, onAchi);
  google.LoadLeaderboard({"b", false, false, GoogleLeaderboardScope::Week}, 3, onBoard);
  google.UpdateLeaderboard({"u", 3}, onBoard);
  const std::string e = "Empty Google implementation";
  // The three bare texts are the login, the logout and the achievement download. The rest show
  // that each request hands back the id it was given.
  EXPECT_EQ(answers, (std::vector<std::string>{e, e, e, "a " + e, "r " + e, "b " + e, "u " + e}));
  // The login and the logout raise one change each, and the other requests none.
  EXPECT_EQ(states, 2);
  EXPECT_TRUE(google.Achievements().empty());
  EXPECT_FALSE(google.GetUserPhoto("x"));
}

}  // namespace
}  // namespace Lanternfold::Google
