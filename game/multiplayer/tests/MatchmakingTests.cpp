// Random-match search over the fake connection, with the shipped popup on a real screen stack
// and a fake clock: what each notification, error and cancel does to the search.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/EngynComponentBinding.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MatchmakingManager.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::Connection::FakeConnectionManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;
using PopupState = FriendlyMatchPopupController::PopupState;
using Type = MatchInfo::OpponentType;

// A complete match: the level under "data" has letters, a board and words. The tests use it
// wherever a 500 should be accepted as a real opponent.
constexpr const char* kFound = R"({"match_id": "m1", "seed": 4, "opponent_user_id": 77,
    "opponent_social_data": {"name": "Ada", "level": 3, "points": 1, "multiplayer_points": 10},
    "data": {"letters": ["c", "a", "t"], "board": [["c", "a", "t"]], "words": ["cat"]}})";
// Well-formed JSON whose level has no words or board, so the search cannot play it and falls back
// to a bot.
constexpr const char* kWordless = R"({"match_id": "m2", "seed": 4, "data": {"letters": ["c"]}})";

// Connects a real manager, connection wrapper and screen stack to a fake transport, session and
// clock. Tests drive it by joining, sending notifications and stepping frames, then read the popup
// on top of the stack and the calls the fake has recorded.
struct Search : ScreenTest::ScreenFixture {
  DuelTest::DuelWorld world{R"({"globals": [{"key": "pvp_active", "value": true},
                                            {"key": "min_bot_games", "value": 3}]})"};
  std::shared_ptr<FakeConnectionManager> fake = std::make_shared<FakeConnectionManager>();
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<GameConnectionManager> connection = std::make_shared<GameConnectionManager>(fake, session);
  std::unique_ptr<MatchmakingManager> manager;

  Search() {
    // The bindings have to be assigned before StartRoot, which sets up the container that the
    // popup and board controllers are resolved from.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // This shared pointer shares the ownership already held by the stack reference and
            // points at the same controller. Making a fresh owner from the raw pointer would give
            // the object a second, independent deleter.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      c.Bind<PlayerMultiplayerModel>().ToInstance(world.duels);
      Lanternfold::Dependency::EngynDependencyContainerExtensions::BindEngynComponent<
          Lanternfold::Utils::EngynUpdateRunner>(c);
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToLookup<Lanternfold::Utils::EngynUpdateRunner>();
    };
    StartRoot();
    world.player->Sections.Register(world.duels);
    // The manager is built after StartRoot because the coroutine runner it receives is looked up
    // in the container that is running by then.
    manager = std::make_unique<MatchmakingManager>(MatchmakingManager::Services{
        connection, world.player, world.game, nullptr, session,
        Lanternfold::Dependency::Services::Find<Lanternfold::Utils::ICoroutineRunner>(), stack});
    host.Step();
  }
  // Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so a
  // product just under a whole number, as 1.9 * 60 may be in floating point, does not lose one.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  // Gives an empty reference both when the stack is empty and when another kind of screen is on
  // top, so a test can use it as "is the popup showing".
  Ref<FriendlyMatchPopupController> Popup() {
    auto top = stack->Top();
    return top ? Engyn::RefCast<FriendlyMatchPopupController>(top->Controller)
               : Ref<FriendlyMatchPopupController>();
  }
  // Counts the recorded calls to one procedure, whatever their arguments. The record grows until a
  // test clears it.
  int Calls(const std::string& procedure) const {
    int n = 0;
    for (const auto& call : fake->Calls) n += call.Procedure == procedure;
    return n;
  }
  void Notify(int32_t type, const char* json) { fake->Notify(type, DuelTest::Json(json)); }
  bool BoardOnTop() {
    auto top = stack->Top();
    return top && Engyn::RefCast<BoardSceneController>(top->Controller);
  }
};

// The connection is joined in both cases, so the missing join comes from the forced flag or the
// offline session and not from the lack of a connection.
TEST_F(Search, ABotMatchSendsNothingAndCountsDownAfterTwoSeconds) {
  struct Case {
    const char* name;
    ForcePlayAgainstBot force;
    SessionMode mode;
    Type type;
  };
  const Case cases[] = {
      {"forced while online", ForcePlayAgainstBot::YES, SessionMode::Online, Type::FORCED_BOT},
      {"offline", ForcePlayAgainstBot::NO, SessionMode::Offline, Type::BOT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session->SetSession(c.mode);
    fake->SetJoined(true);
    EXPECT_FALSE(manager->StartMatchmaking(c.force));
    EXPECT_TRUE(fake->Calls.empty());
    EXPECT_EQ(manager->MatchInfo()->TypeOfOpponent(), c.type);
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Popup()->State(), PopupState::MATCHMAKING);
    // The two waits bracket the two-second delay: 114 frames reach 1.9 s, still searching, and 12
    // more reach 2.1 s, counting down.
    Seconds(1.9);
    EXPECT_EQ(Popup()->State(), PopupState::MATCHMAKING);
    Seconds(0.2);
    EXPECT_EQ(Popup()->State(), PopupState::COUNTDOWN_MATCHMAKING);
    Popup()->Close();
    // Half a second lets the popup finish closing, so the next case starts from an empty search.
    Seconds(0.5);
    EXPECT_FALSE(manager->PopupIsShown());
  }
}

TEST_F(Search, NotConnectedConnectsFirstAndJoinsOnceConnected) {
  manager->StartMatchmaking(ForcePlayAgainstBot::NO);
  // The second request comes while the first is still waiting for the connection. If each one
  // subscribed, the single connect below would send two joins.
  manager->StartMatchmaking(ForcePlayAgainstBot::NO);
  EXPECT_FALSE(Popup()) << "no popup while connecting";
  EXPECT_EQ(Calls(MatchmakingManager::kJoinProcedure), 0);
  fake->SetJoined(true);
  EXPECT_EQ(Calls(MatchmakingManager::kJoinProcedure), 1) << "one subscription, one join";
  ASSERT_TRUE(Popup());
  EXPECT_EQ(Popup()->State(), PopupState::MATCHMAKING);
  EXPECT_TRUE(manager->Searching());
}

// Follows one search from join to board, with two stray messages during the countdown that must
// not disturb it.
TEST_F(Search, AFoundMatchCountsDownToTheBoard) {
  fake->SetJoined(true);
  EXPECT_TRUE(manager->StartMatchmaking(ForcePlayAgainstBot::NO));
  ASSERT_EQ(fake->Calls.size(), 1u);
  EXPECT_EQ(fake->Calls[0].Procedure, "pvp.matchmaking.join");
  EXPECT_TRUE(fake->Calls[0].KwArgs->ContainsKey("table"));
  // A 500 reports the opponent and starts the countdown at once, without the two-second wait that
  // a bot match goes through.
  Notify(500, kFound);
  EXPECT_FALSE(manager->Searching());
  ASSERT_TRUE(Popup());
  EXPECT_EQ(Popup()->State(), PopupState::COUNTDOWN_MATCHMAKING);
  EXPECT_EQ(manager->MatchInfo()->OpponentData()->Name, "Ada");
  Notify(511, "{}");
  EXPECT_EQ(manager->MatchInfo()->TypeOfOpponent(), Type::BOT) << "511 keeps the opponent, a bot match";
  // Answers the join call, the first one recorded, with an error after the match has already been
  // found. The notification has settled the search, so the opponent stays.
  fake->Answer(0, Lanternfold::Base::Error(5, "late"));
  EXPECT_EQ(manager->MatchInfo()->OpponentData()->Name, "Ada") << "an error after the 500 changes nothing";
  // Read before the countdown ends, because opening the board moves the duel level on by one.
  const int32_t level = world.duels->LevelId();
  Seconds(3.2);
  EXPECT_TRUE(BoardOnTop());
  EXPECT_FALSE(manager->Subscribed());
  EXPECT_EQ(world.duels->LevelId(), level + 1);
}

TEST_F(Search, TheServersOtherAnswers) {
  struct Case {
    const char* name;
    int32_t type;
    const char* data;
    bool popupAfter;
    bool bot;
  };
  // Unusable answers end in a bot match and leave the popup up, so the player still gets a game.
  // Only the unknown type leaves the search as it was, without a bot.
  const Case cases[] = {
      {"502: the bot", 502, "{}", true, true},
      {"a word-less 500: the bot", 500, kWordless, true, true},
      {"a 500 of the wrong shape: the bot", 500, R"({"opponent_user_id": 1, "opponent_social_data": [1]})",
       true, true},
      {"an unknown type: logged", 512, "{}", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake->SetJoined(true);
    manager->StartMatchmaking(ForcePlayAgainstBot::NO);
    // The capture starts after the search has begun, so the count of one error covers the
    // notification alone.
    ModelTest::ScopedLogCapture log;
    Notify(c.type, c.data);
    EXPECT_EQ(static_cast<bool>(Popup()), c.popupAfter);
    EXPECT_EQ(manager->MatchInfo()->IsBot(), c.bot);
    if (c.type == 512) {
      ASSERT_EQ(log.log->Errors.size(), 1u);
      EXPECT_EQ(log.log->Errors[0], "[MATCHMAKING] Notification 512  not supported");
    }
    if (c.bot) {
      // A bot that stands in for a failed search waits the same two seconds as one chosen from the
      // start.
      Seconds(2.1);
      EXPECT_EQ(Popup()->State(), PopupState::COUNTDOWN_MATCHMAKING);
    }
    if (auto popup = Popup()) popup->Close();
    Seconds(0.5);
  }
}

TEST_F(Search, AnOpponentWhoLeavesClosesTheSearch) {
  fake->SetJoined(true);
  manager->StartMatchmaking(ForcePlayAgainstBot::NO);
  // A 501 only matters once an opponent is known. Here it arrives during the plain search and is
  // ignored; after the 500 below the same message closes the popup and ends the subscription.
  Notify(501, "{}");
  EXPECT_TRUE(manager->PopupIsShown()) << "a 501 before any 500 does nothing";
  Notify(500, kFound);
  Notify(501, "{}");
  Seconds(0.5);
  EXPECT_FALSE(manager->PopupIsShown());
  EXPECT_FALSE(Popup());
  EXPECT_FALSE(manager->Subscribed());
  // Four seconds is longer than the 3.2 s in which a found match reaches its board, so a countdown
  // left running would show up here.
  Seconds(4);
  EXPECT_FALSE(BoardOnTop());
}

TEST_F(Search, CancellingLeavesOnlyAnOutstandingJoin) {
  struct Case {
    const char* name;
    ForcePlayAgainstBot force;
    int32_t before;  // a notification before the cancel; 0: none
    int leaves;
  };
  // A leave is sent only if a join went out before it. The forced bot never joined, so it sends
  // none; after a 502 the join is still unanswered, so cancelling sends one even though a bot is
  // already waiting.
  const Case cases[] = {{"searching", ForcePlayAgainstBot::NO, 0, 1},
                        {"forced bot wait", ForcePlayAgainstBot::YES, 0, 0},
                        {"bot wait after a 502", ForcePlayAgainstBot::NO, 502, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is cleared for each case so that the leaves are counted per case and not added
    // up.
    fake->Calls.clear();
    fake->SetJoined(true);
    manager->StartMatchmaking(c.force);
    if (c.before) Notify(c.before, "{}");
    ASSERT_TRUE(Popup());
    Popup()->Confirm();  // the cancel button
    Seconds(0.5);
    EXPECT_EQ(Calls(MatchmakingManager::kLeaveProcedure), c.leaves);
    EXPECT_FALSE(manager->PopupIsShown()) << "leaving closes the popup";
    Notify(500, kFound);
    Seconds(4);
    EXPECT_FALSE(BoardOnTop()) << "a late 500 after the cancel starts nothing";
    EXPECT_FALSE(Popup());
  }
}

// Once the 502 has chosen a bot, the choice is final. An accepted 500 would have switched the
// popup to its countdown immediately, so the unchanged state shows that it was dropped.
TEST_F(Search, AFoundMatchDuringABotWaitStartsNothingNew) {
  fake->SetJoined(true);
  manager->StartMatchmaking(ForcePlayAgainstBot::NO);
  Notify(502, "{}");
  Notify(500, kFound);
  EXPECT_TRUE(manager->MatchInfo()->IsBot());
  EXPECT_EQ(Popup()->State(), PopupState::MATCHMAKING);
}

// The connection is never joined here, as a forced bot match does not need it. The popup is closed
// one second into the countdown, and the four seconds after that would be enough for the board to
// open if closing had not stopped it.
TEST_F(Search, CancelDuringTheCountdownOpensNoBoard) {
  manager->StartMatchmaking(ForcePlayAgainstBot::YES);
  Seconds(2.1);
  ASSERT_EQ(Popup()->State(), PopupState::COUNTDOWN_MATCHMAKING);
  Seconds(1);
  Popup()->Close();
  Seconds(4);
  EXPECT_FALSE(BoardOnTop());
}

}  // namespace
