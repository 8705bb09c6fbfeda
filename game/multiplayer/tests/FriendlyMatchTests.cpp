// Friendly duel requests over the fake connection, with the shipped popups on a real screen stack
// and a fake clock: the sender's and the receiver's roads, and what the server's answers and
// notifications do to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/FakeUserService.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/multiplayer/ui/FriendlyMatchErrorPopupController.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/FriendlyMatchScreens.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialData.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::Connection::FakeConnectionManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;
using PopupState = FriendlyMatchPopupController::PopupState;
using ErrorState = IFriendlyMatchScreens::ErrorState;

// The body of the 500 notification: a one-row board with one word, enough for the board scene to
// start. It carries no request id, so the transport has to go by the request already under way.
constexpr const char* kFound = R"({"match_id": "m1", "seed": 4, "opponent_user_id": 77,
    "opponent_social_data": {"name": "Ada", "level": 3, "points": 1, "multiplayer_points": 10},
    "data": {"letters": ["c", "a", "t"], "board": [["c", "a", "t"]], "words": ["cat"]}})";

// The analytics calls of friendly requests, by name and request id.
class RecordingTracking final : public IMultiplayerTrackingManager {
 public:
  // The three look-for-game calls leave no line, so tests can compare the whole of Lines and see
  // friendly requests alone.
  void TrackLookForGame(bool, int32_t, int32_t) override {}
  void TrackCancelLookForGame() override {}
  void TrackTimeoutLookForGame() override {}
  void MatchRequest(const std::string& source, const std::string& friendId, bool, const std::string&,
                    const std::string& matchId) override {
    // The match id comes last and is empty unless the request is a rematch, so a plain request's
    // line ends in a space: "request friends_list 77 ".
    Lines.push_back("request " + source + " " + friendId + " " + matchId);
  }
  void MatchRequestAccepted(const std::string&, const std::string& id, const std::string&, bool,
                            const std::string&) override {
    // This call reports that the server created the request, hence "created". The opponent's yes
    // is a different call and reads "accept received".
    Lines.push_back("created " + id);
  }
  void MatchRequestReceived(bool onLogin, const std::string& id, const std::string&, bool,
                            const std::string&) override {
    Lines.push_back(std::string(onLogin ? "received at login " : "received ") + id);
  }
  void MatchCancelSent(const std::string&, const std::string& id, const std::string&, bool,
                       const std::string&) override {
    Lines.push_back("cancel sent " + id);
  }
  void MatchCancelReceived(const std::string&, const std::string& id, const std::string&, bool,
                           const std::string&) override {
    Lines.push_back("cancel received " + id);
  }
  void MatchAcceptSent(const std::string& source, const std::string& id, const std::string&, bool,
                       const std::string&) override {
    Lines.push_back("accept sent " + source + " " + id);
  }
  void MatchAcceptReceived(const std::string&, const std::string& id, const std::string&, bool,
                           const std::string&) override {
    Lines.push_back("accept received " + id);
  }
  void MatchDeclineSent(const std::string&, const std::string& id, const std::string&, bool,
                        const std::string&) override {
    Lines.push_back("decline sent " + id);
  }
  void MatchDeclineReceived(const std::string&, const std::string& id, const std::string&, bool,
                            const std::string&) override {
    Lines.push_back("decline received " + id);
  }
  void MatchTimeout(const std::string&, const std::string& id, const std::string&, bool,
                    const std::string&) override {
    Lines.push_back("timeout " + id);
  }
  // Kept in call order. Some tests compare the full list, so a new line pushed above changes their
  // expectations too.
  std::vector<std::string> Lines;
};

// The real screens, counting the toasts and error popups they are asked for.
class CountingScreens final : public IFriendlyMatchScreens {
 public:
  explicit CountingScreens(std::shared_ptr<FriendlyMatchScreens> real) : Real(std::move(real)) {}
  void ShowPopup(const std::shared_ptr<MatchInfo>& m, PopupState s) override { Real->ShowPopup(m, s); }
  bool PopupIsOpen() const override { return Real->PopupIsOpen(); }
  void ForgetPopup() override { Real->ForgetPopup(); }
  void ClosePopup(bool withoutCancel) override { Real->ClosePopup(withoutCancel); }
  void CountdownPopup() override { Real->CountdownPopup(); }
  void HidePopupButtons() override { Real->HidePopupButtons(); }
  // Records the error first and then forwards it, so a test can check both the state asked for and
  // the popup that really opens on the stack.
  void ShowError(const MatchInfo& m, ErrorState s) override {
    Errors.push_back(s);
    Real->ShowError(m, s);
  }
  bool StartBoard(const std::shared_ptr<MatchInfo>& m) override { return Real->StartBoard(m); }
  void RematchStarts() override { Real->RematchStarts(); }
  // Toasts are recorded by request id and not forwarded, so none is put on screen. ClearToasts
  // likewise only counts.
  void AddToast(const MatchInfo& m) override { Toasts.push_back(m.RequestId); }
  void ClearToasts() override { ++Cleared; }
  std::shared_ptr<FriendlyMatchScreens> Real;
  std::vector<ErrorState> Errors;
  std::vector<std::string> Toasts;
  int Cleared = 0;
};

// Fixture with the real manager, transport and popups. Only the connection underneath, the
// session, the user and the analytics are fakes, so a test plays the server through the fake
// connection and reads the outcome from the transport, the screen stack and the recorders.
struct Friendly : ScreenTest::ScreenFixture {
  DuelTest::DuelWorld world{R"({"globals": [{"key": "pvp_active", "value": true}]})"};
  std::shared_ptr<FakeConnectionManager> fake = std::make_shared<FakeConnectionManager>();
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<GameConnectionManager> connection = std::make_shared<GameConnectionManager>(fake, session);
  // The local player's id. It comes back as RequestPlayerId on the requests this side sends, while
  // a received request carries the other player's id there.
  std::shared_ptr<Lanternfold::Login::FakeUserService> users =
      std::make_shared<Lanternfold::Login::FakeUserService>(4242);
  std::shared_ptr<RecordingTracking> tracking = std::make_shared<RecordingTracking>();
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  std::shared_ptr<FriendlyMatchManager> manager;
  std::shared_ptr<CountingScreens> screens;
  SocialData ada;
  ModelTest::ScopedLogCapture logs;

  Friendly() {
    // Has to be in place before StartRoot. The lambda captures the fixture and reads its members
    // only when it runs, so it may be written before the manager exists.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // An aliasing pointer: it shares the lifetime of the stack's owner but points at the
            // controller itself, so resolving it makes no second owner of the stack.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      c.Bind<PlayerMultiplayerModel>().ToInstance(world.duels);
      // Resolved through a method, so a popup gets whatever the member holds at that moment.
      c.Bind<FriendlyMatchManager>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return manager; });
    };
    manager = std::make_shared<FriendlyMatchManager>(
        FriendlyMatchManager::Services{{connection, world.player, world.game, users}, tracking, friends});
    StartRoot();
    world.player->Sections.Register(world.duels);
    // The screens are built from the manager and the manager is then given the screens, so these
    // two steps cannot be swapped or joined. The wrapper goes in between, so each screen call of
    // the manager passes through it.
    screens = std::make_shared<CountingScreens>(std::make_shared<FriendlyMatchScreens>(
        FriendlyMatchScreens::Services{manager, stack, world.player, nullptr}));
    manager->SetScreens(screens);
    ada.ID = "77";
    ada.Name = "Ada";
    host.Step();
  }
  // Takes the screens back from the manager before the members are destroyed, undoing the link
  // made in the constructor.
  ~Friendly() override { manager->SetScreens(nullptr); }

  // The cast is unchecked and relies on the manager built above having made the online transport.
  // Another transport type here would be undefined behaviour.
  OnlineFriendlyMatchConnectionManager& Transport() {
    return static_cast<OnlineFriendlyMatchConnectionManager&>(*manager->Transport());
  }
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  template <class T>
  Ref<T> Top() {
    // Gives an empty reference when nothing is on the stack. Tests lean on the type as well:
    // asking for the board controller tells whether the board has replaced the popup.
    auto top = stack->Top();
    return top ? Engyn::RefCast<T>(top->Controller) : Ref<T>();
  }
  // The pointers lead into fake->Calls, so read them before that list is cleared or grows, and ask
  // again after further calls.
  std::vector<const FakeConnectionManager::RecordedCall*> CallsOf(const std::string& procedure) const {
    std::vector<const FakeConnectionManager::RecordedCall*> calls;
    for (const auto& call : fake->Calls)
      if (call.Procedure == procedure) calls.push_back(&call);
    return calls;
  }
  static std::string RequestIdOf(const FakeConnectionManager::RecordedCall& call) {
    // A marker for a missing key keeps "no id was sent" apart from "an empty id was sent".
    return call.KwArgs->ContainsKey("request_id") ? call.KwArgs->GetValue("request_id")->ToString()
                                                  : "<none>";
  }
  void Notify(int32_t type, const std::string& json) { fake->Notify(type, DuelTest::Json(json)); }
  // The last send answered with this result.
  void AnswerSend(const std::string& resultJson) {
    // Walks back to the latest send, past calls made after it. With a send and then a cancel
    // recorded, index goes from 2 to 1 and call 0 is answered. Index stays one above the
    // candidate, so 0 can mean "none found" without an unsigned wrap. The search looks at the
    // procedure only, not at whether that send already had an answer.
    size_t index = fake->Calls.size();
    while (index > 0 &&
           fake->Calls[index - 1].Procedure != OnlineFriendlyMatchConnectionManager::kSendProcedure)
      --index;
    // A failed assert leaves only this helper, which is why it returns void; the calling test runs
    // on.
    ASSERT_GT(index, 0u);
    fake->Answer(index - 1, std::nullopt, nullptr, DuelTest::Json(R"({"result": )" + resultJson + "}"));
  }
  // Joined, a request sent to Ada and created by the server as "r1".
  void Created() {
    // The join has to come first, because a send while disconnected only asks for a connection and
    // records no call.
    fake->SetJoined(true);
    manager->SendMatchRequest(ada, "friends_list", "");
    AnswerSend(R"({"opponent_id": 77, "request_id": "r1"})");
  }
  void CloseErrorPopup() {
    if (auto error = Top<FriendlyMatchErrorPopupController>()) {
      // The flag has to be set before the hide that reads it. The half second afterwards lets the
      // stack finish closing before the next step looks at its top. With no error popup on top,
      // only the wait happens.
      error->DestroyOnHide = true;
      error->HideImmediate(true);
    }
    Seconds(0.5);
  }
};

TEST_F(Friendly, ADisconnectedSendConnectsAndSendsNothing) {
  manager->SendMatchRequest(ada, "friends_list", "");
  EXPECT_TRUE(fake->Calls.empty());
  EXPECT_GT(fake->ConnectCalls, 0) << "the connection is asked to connect";
  EXPECT_FALSE(manager->PopupIsShown());
  // Analytics count requests that went out, so one stopped by the missing connection leaves no
  // line.
  EXPECT_TRUE(tracking->Lines.empty());
}

TEST_F(Friendly, TheSendersRequestIsCreatedThenCountsDownToTheBoard) {
  fake->SetJoined(true);
  manager->SendMatchRequest(ada, "friends_list", "");
  auto popup = Top<FriendlyMatchPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->State(), PopupState::WAITING);
  // Sent again while the first answer is still open. The call goes out a second time, but the
  // match waiting for that opponent is reused and the popup keeps showing it.
  manager->SendMatchRequest(ada, "friends_list", "");
  const auto sends = CallsOf(OnlineFriendlyMatchConnectionManager::kSendProcedure);
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sends[0]->KwArgs->GetValue("opponent_id")->ToString(), "77");
  EXPECT_TRUE(sends[0]->KwArgs->ContainsKey("lang"));
  ASSERT_EQ(Transport().TemporalMatches().size(), 1u) << "two sends before the answer: one match";
  // Held from before the answer to show that the server's id is written into this same object. The
  // popup holds it too, so replacing it with a new one would leave the popup with a match that has
  // no id.
  const std::shared_ptr<MatchInfo> match = Transport().TemporalMatches()[0].second;
  EXPECT_EQ(Top<FriendlyMatchPopupController>()->Match(), match);

  int created = 0;
  auto subscription =
      manager->OnCreatedMatch.Subscribe([&](const std::shared_ptr<MatchInfo>&) { ++created; });
  // An answer is paired with the waiting match by opponent id. The first turns it into the pending
  // request "r1"; the second names the same opponent and so must neither create another nor
  // replace the current id.
  AnswerSend(R"({"opponent_id": 77, "request_id": "r1"})");
  AnswerSend(R"({"opponent_id": 77, "request_id": "r2"})");
  EXPECT_EQ(created, 1) << "a second answer for that opponent is ignored";
  ASSERT_EQ(Transport().PendingMatches().size(), 1u);
  EXPECT_EQ(Transport().PendingMatches()[0].first, "r1");
  EXPECT_EQ(Transport().CurrentRequestId(), "r1");
  EXPECT_EQ(match->RequestId, "r1");
  EXPECT_EQ(match->RequestPlayerId, "4242");

  // The found match ends the request: it leaves the pending list, the current id is dropped, and
  // the popup goes from waiting to the countdown.
  Notify(500, kFound);
  EXPECT_TRUE(Transport().PendingMatches().empty());
  EXPECT_FALSE(Transport().CurrentRequestId());
  ASSERT_TRUE(Top<FriendlyMatchPopupController>());
  EXPECT_EQ(Top<FriendlyMatchPopupController>()->State(), PopupState::COUNTDOWN);
  // 210 frames, enough for the countdown to run out and the board to open.
  Seconds(3.5);
  EXPECT_TRUE(Top<BoardSceneController>()) << "the board replaces the popup";
  // Two sends give two request lines but only one "created", so the ignored "r2" is absent from
  // the analytics as well.
  EXPECT_EQ(tracking->Lines, (std::vector<std::string>{"request friends_list 77 ", "request friends_list 77 ",
                                                       "created r1", "accept received r1"}));
}

TEST_F(Friendly, AFailedOrMalformedCreationAnswerIsLoggedAndChangesNothing) {
  struct Case {
    const char* name;
    std::optional<Lanternfold::Base::Error> error;
    const char* result;
    const char* logged;
  };
  // The opponent id has to be a whole number that is not negative, and the request id has to be
  // text. "77", 77.5 and -77 are each refused and not converted to something near. Only the
  // server's own error adds its code and message to the log line.
  const Case cases[] = {
      {"an error", Lanternfold::Base::Error(5, "nope"), "{}", "Error on match create: [5] nope"},
      {"the id as text", std::nullopt, R"({"opponent_id": "77", "request_id": "r1"})",
       "Error on match create"},
      {"a fractional id", std::nullopt, R"({"opponent_id": 77.5, "request_id": "r1"})",
       "Error on match create"},
      {"a negative id", std::nullopt, R"({"opponent_id": -77, "request_id": "r1"})", "Error on match create"},
      {"no request id", std::nullopt, R"({"opponent_id": 77})", "Error on match create"},
      {"a number as request id", std::nullopt, R"({"opponent_id": 77, "request_id": 5})",
       "Error on match create"},
  };
  fake->SetJoined(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the line checked below cannot be left over from the case
    // before.
    logs.log->Errors.clear();
    manager->SendMatchRequest(ada, "friends_list", "");
    // The send just made is the last recorded call, so the answer reaches this round's send and
    // not an earlier one.
    fake->Answer(fake->Calls.size() - 1, c.error, nullptr,
                 DuelTest::Json(std::string(R"({"result": )") + c.result + "}"));
    EXPECT_TRUE(Transport().PendingMatches().empty());
    EXPECT_FALSE(Transport().CurrentRequestId());
    ASSERT_FALSE(logs.log->Errors.empty());
    EXPECT_NE(logs.log->Errors.back().find(c.logged), std::string::npos) << logs.log->Errors.back();
    EXPECT_TRUE(manager->PopupIsShown()) << "the waiting popup stays";
  }
  // A 500 while nothing was created starts nothing.
  Notify(500, kFound);
  // Still waiting and not counting down: a found match needs a created request, and none of the
  // cases above left one.
  EXPECT_EQ(Top<FriendlyMatchPopupController>()->State(), PopupState::WAITING);
}

TEST_F(Friendly, CancellingBeforeTheAnswerSendsNoIdAndTheLateAnswerStillCreates) {
  fake->SetJoined(true);
  manager->SendMatchRequest(ada, "friends_list", "");
  Top<FriendlyMatchPopupController>()->OnPressCancel();
  // The button has already sent the cancel, so this second one must send nothing. The count of one
  // below covers both.
  manager->CancelMatchRequest("");
  const auto cancels = CallsOf(OnlineFriendlyMatchConnectionManager::kCancelProcedure);
  ASSERT_EQ(cancels.size(), 1u) << "only while the send is outstanding";
  // The server has not named the request yet, so the key is left out altogether instead of being
  // sent empty.
  EXPECT_EQ(RequestIdOf(*cancels[0]), "<none>");
  int created = 0;
  auto subscription =
      manager->OnCreatedMatch.Subscribe([&](const std::shared_ptr<MatchInfo>&) { ++created; });
  // Cancelling does not forget the match that waits for its answer. The late answer still creates
  // the request and makes "r1" current, but the closed popup is not brought back.
  AnswerSend(R"({"opponent_id": 77, "request_id": "r1"})");
  EXPECT_EQ(created, 1);
  EXPECT_EQ(Transport().CurrentRequestId(), "r1");
  EXPECT_FALSE(manager->PopupIsShown());
}

TEST_F(Friendly, TheOtherSidesEndRemovesTheRequestAndShowsItsErrorPopup) {
  struct Case {
    int32_t type;
    ErrorState error;
    const char* tracked;
    bool cancelSent;
  };
  // 704 and 705 show the same busy popup and differ in the analytics: a timeout is tracked, while
  // no line is expected for busy. 703 is the one end that sends no cancel back.
  const Case cases[] = {{702, ErrorState::DECLINED, "decline received r1", true},
                        {703, ErrorState::CANCELLED, "cancel received r1", false},
                        {704, ErrorState::BUSY, nullptr, true},
                        {705, ErrorState::BUSY, "timeout r1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each round creates "r1" anew, which works because the round before removed it from the
    // pending list.
    Created();
    // Cleared after Created, so that the checks below see only what the notification itself causes
    // and not the send that set it up.
    tracking->Lines.clear();
    fake->Calls.clear();
    screens->Errors.clear();
    // An id that is not pending must leave "r1" alone. It must not raise an error popup either,
    // since the list compared further down holds exactly one entry.
    Notify(c.type, R"({"request_id": "unknown"})");
    EXPECT_EQ(Transport().PendingMatches().size(), 1u) << "another request's end changes nothing";
    Notify(c.type, R"({"request_id": "r1"})");
    EXPECT_TRUE(Transport().PendingMatches().empty());
    EXPECT_FALSE(Transport().CurrentRequestId());
    EXPECT_EQ(screens->Errors, std::vector<ErrorState>{c.error});
    EXPECT_TRUE(Top<FriendlyMatchErrorPopupController>());
    EXPECT_FALSE(manager->PopupIsShown());
    // The waiting popup closes as the player would close it: its cancel goes out.
    EXPECT_EQ(CallsOf(OnlineFriendlyMatchConnectionManager::kCancelProcedure).size(), c.cancelSent ? 1u : 0u);
    if (c.tracked) {
      // Searched for and not compared as a whole, because closing the popup may add lines of its
      // own.
      EXPECT_NE(std::find(tracking->Lines.begin(), tracking->Lines.end(), c.tracked), tracking->Lines.end());
    }
    // Without this the old error popup would still be on top and could satisfy the next round's
    // check.
    CloseErrorPopup();
  }
}

TEST_F(Friendly, AReceivedRequestIsPendingWithOneToastAndAcceptingStartsTheBoard) {
  fake->SetJoined(true);
  // Of the four notifications only this one counts. The next repeats its id, the third has text
  // where the player's data belongs, and the last has no request id.
  Notify(700, R"({"request_id": "q1", "player_social_data": {"id": 55, "name": "Bo", "level": 4}})");
  Notify(700, R"({"request_id": "q1", "player_social_data": {"id": 55, "name": "Bo"}})");
  Notify(700, R"({"request_id": "q2", "player_social_data": "Bo"})");
  Notify(700, R"({"player_social_data": {"id": 55}})");
  ASSERT_EQ(Transport().PendingMatches().size(), 1u);
  EXPECT_EQ(screens->Toasts, std::vector<std::string>{"q1"});
  const auto match = Transport().PendingMatches()[0].second;
  // The requester's id is taken from the player's data, where it is the number 55, and is kept as
  // text.
  EXPECT_EQ(match->RequestPlayerId, "55");
  ASSERT_TRUE(match->OpponentData());
  EXPECT_EQ(match->OpponentData()->Name, "Bo");

  // The match is passed by reference as a plain value, as a toast would hand over its own. The
  // manager has to find the pending request that belongs to it, so the check below compares
  // pointers and not contents.
  manager->ShowPopupConfirm(*match);
  auto popup = Top<FriendlyMatchPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->State(), PopupState::CONFIRM);
  EXPECT_EQ(popup->Match(), match) << "the pending request, not the toast's copy";
  popup->OnPressAccept();
  const auto accepts = CallsOf(OnlineFriendlyMatchConnectionManager::kAcceptProcedure);
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(RequestIdOf(*accepts[0]), "q1");
  // Accepting alone does not start the board. The server's found message does, as on the sender's
  // side.
  Notify(500, kFound);
  Seconds(3.5);
  EXPECT_TRUE(Top<BoardSceneController>());
  EXPECT_EQ(tracking->Lines.front(), "received q1");
}

TEST_F(Friendly, DecliningKeepsTheRequestAndAWithdrawnOneClosesTheConfirmWithoutADecline) {
  fake->SetJoined(true);
  Notify(700, R"({"request_id": "q1", "player_social_data": {"id": 55, "name": "Bo"}})");
  manager->ShowPopupConfirm(*Transport().PendingMatches()[0].second);
  Top<FriendlyMatchPopupController>()->OnPressDecline();
  ASSERT_EQ(CallsOf(OnlineFriendlyMatchConnectionManager::kDeclineProcedure).size(), 1u);
  EXPECT_EQ(Transport().PendingMatches().size(), 1u) << "a declined request stays open";
  // Gives the declined popup time to close before a new confirm is opened for the same request.
  Seconds(0.5);

  manager->ShowPopupConfirm(*Transport().PendingMatches()[0].second);
  // The opponent withdraws while the confirm is open. Closing it must not count as the player's
  // decline, so the total stays at the one sent earlier.
  Notify(703, R"({"request_id": "q1"})");
  EXPECT_EQ(CallsOf(OnlineFriendlyMatchConnectionManager::kDeclineProcedure).size(), 1u)
      << "no second decline";
  EXPECT_EQ(screens->Errors, std::vector<ErrorState>{ErrorState::CANCELLED});
  EXPECT_TRUE(Transport().PendingMatches().empty());
}

TEST_F(Friendly, TheJoinsRequestsArriveOnceEachWithoutFailingTheJoin) {
  int connected = 0;
  // Counts the connected event, which shows that the bad entries in the list do not keep the join
  // from completing.
  auto subscription = fake->OnConnected().Subscribe([&] { ++connected; });
  // Entries of the join name their fields differently from a 700 notification: the request id is
  // "id", and the requester is "opponent_id" beside the player's data, not inside it. Two of the
  // five are new requests, one repeats "w1", and two are unusable: a text and an entry without an
  // id.
  const auto services = DuelTest::Json(R"({"friendly_match_requests": [
      {"id": "w1", "opponent_id": 61, "player_social_data": {"name": "Cy"}},
      {"id": "w2", "opponent_id": 62, "player_social_data": {"name": "Di"}},
      {"id": "w1", "opponent_id": 61, "player_social_data": {"name": "Cy"}},
      "not a request",
      {"opponent_id": 63, "player_social_data": {"name": "Ed"}}]})");
  fake->SetJoined(true, services);
  EXPECT_EQ(connected, 1);
  ASSERT_EQ(Transport().PendingMatches().size(), 2u);
  EXPECT_EQ(Transport().PendingMatches()[1].second->RequestPlayerId, "62");
  EXPECT_EQ(screens->Toasts, (std::vector<std::string>{"w1", "w2"}));
  EXPECT_EQ(tracking->Lines, (std::vector<std::string>{"received at login w1", "received at login w2"}));
  // Filtered by prefix, since other parts may log errors too. Both unusable entries share a single
  // line.
  EXPECT_EQ(std::count_if(logs.log->Errors.begin(), logs.log->Errors.end(),
                          [](const std::string& line) { return line.starts_with("[Friendly match]"); }),
            1)
      << "one line for the entries that were no requests";
  // A reconnect repeats them: nothing new.
  fake->SetJoined(false);
  // The pending requests outlive the disconnect, so the repeated ids are recognised and bring no
  // second toast.
  fake->SetJoined(true, services);
  EXPECT_EQ(Transport().PendingMatches().size(), 2u);
  EXPECT_EQ(screens->Toasts.size(), 2u);
}

TEST_F(Friendly, ARematchAcceptsTheOpponentsOpenRequestElseSendsOne) {
  fake->SetJoined(true);
  // The requester's id 77 is Ada's, which is what lets the rematch below find this open request.
  Notify(700, R"({"request_id": "q1", "player_social_data": {"id": 77, "name": "Ada"}})");
  manager->RematchRequest(std::make_shared<SocialData>(ada), "end_level", "m9");
  auto popup = Top<FriendlyMatchPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->State(), PopupState::CONFIRM);
  // The accept has already gone out, so the popup opens in the confirm state with both button
  // groups hidden and the player cannot answer a second time.
  EXPECT_FALSE(popup->OneButtonContainer()->ActiveSelf());
  EXPECT_FALSE(popup->TwoButtonContainer()->ActiveSelf());
  const auto accepts = CallsOf(OnlineFriendlyMatchConnectionManager::kAcceptProcedure);
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(RequestIdOf(*accepts[0]), "q1");
  EXPECT_EQ(screens->Cleared, 1);
  EXPECT_TRUE(CallsOf(OnlineFriendlyMatchConnectionManager::kSendProcedure).empty());
  // Closed by hand, as no found message follows here. The next rematch then starts without a popup
  // on the stack.
  popup->DestroyOnHide = true;
  popup->HideImmediate(true);
  Seconds(0.5);

  SocialData bo;
  bo.ID = "55";
  bo.Name = "Bo";
  // Bo has no open request, so the same call takes the other road and sends one. The id of the
  // match just played ends up in the analytics line.
  manager->RematchRequest(std::make_shared<SocialData>(bo), "end_level", "m9");
  ASSERT_EQ(CallsOf(OnlineFriendlyMatchConnectionManager::kSendProcedure).size(), 1u);
  EXPECT_EQ(tracking->Lines.back(), "request end_level 55 m9");
}

TEST_F(Friendly, ConnectionErrorsAreLoggedAndEndTheOutstandingSend) {
  fake->SetJoined(true);
  manager->SendMatchRequest(ada, "friends_list", "");
  std::vector<FriendlyMatchConnectionManager::TypeError> reported;
  manager->Transport()->DoOnError = [&](FriendlyMatchConnectionManager::TypeError t) {
    reported.push_back(t);
  };
  // Call 0 is the send, as neither the fixture nor the join records a call before it. The answer
  // carries an error and no result.
  fake->Answer(0, Lanternfold::Base::Error(9, "gone"));
  ASSERT_FALSE(logs.log->Errors.empty());
  EXPECT_NE(std::find(logs.log->Errors.begin(), logs.log->Errors.end(), "[Connection RPC error] 9: gone"),
            logs.log->Errors.end());
  EXPECT_EQ(reported, std::vector<FriendlyMatchConnectionManager::TypeError>{
                          FriendlyMatchConnectionManager::TypeError::DISCONNECTED});
  // An empty id is accepted only while a send waits for its answer. The error has ended that wait,
  // so unlike a cancel made before the answer, this one sends nothing.
  manager->CancelMatchRequest("");
  EXPECT_TRUE(CallsOf(OnlineFriendlyMatchConnectionManager::kCancelProcedure).empty())
      << "no send outstanding after an error";
}

}  // namespace
