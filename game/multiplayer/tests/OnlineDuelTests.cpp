// A duel against a real player over the connection's fake: what is sent, what the server's
// 510 and 511 do, the errors and the leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/MultiplayerOnlineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"

namespace {

using namespace DuelTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Connection::FakeConnectionManager;

// The id of the rival, which the fixture also stores as text in the match. Several JSON strings
// below spell out 4242 and 77 as digits, so changing either constant means changing those strings
// too.
constexpr int64_t kOpponent = 4242;
constexpr int64_t kMe = 77;

// Answers each popup as told, and remembers what was shown.
struct Popups : IDuelPopups {
  // Only stores the callbacks, so a test can look at the state while the popup is still open and
  // then choose the answer. A second popup would replace the callbacks of the first, which is why
  // the tests also check the list of shown popups.
  void Confirm(const std::string& title, const std::string&, const std::string& button,
               std::function<void()> onConfirm, std::function<void()> onClose) override {
    Shown.push_back(title + "/" + button);
    PendingConfirm = std::move(onConfirm);
    PendingClose = std::move(onClose);
  }
  // An error popup can only be closed. PendingConfirm keeps whatever it held before and shouldn't
  // be called after an error.
  void ShowError(const Lanternfold::Base::Error&, std::function<void()> onClose) override {
    Shown.push_back("NiceErrorPopup");
    PendingClose = std::move(onClose);
  }
  std::vector<std::string> Shown;
  std::function<void()> PendingConfirm, PendingClose;
};

// Builds a running duel against a real opponent on top of DuelMatch: match data first, then the
// fake connection, then the controller that takes both, and last the board, which gets the
// controller as its game mode. Tests act by finding words on the board or by raising server
// messages through the fake.
struct OnlineDuel : DuelMatch {
  OnlineDuel() {
    match->SetTypeOfOpponent(MatchInfo::OpponentType::REAL);
    match->SetMatchId("m-1");
    match->SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>("Rival", 3, 0, 0, "", "", "", ""));
    // The match keeps the id as text while the server's messages carry a number. Both must come
    // from the same constant, or a resolution by the opponent couldn't be matched to this player.
    match->OpponentData()->Id = std::to_string(kOpponent);
    fake->SetJoined(true);
    auto services = Services(popups);
    services.Connection = connection;
    manager = std::make_shared<MultiplayerOnlineController>(std::move(services));
    board->Model()->SetGameModeManager(manager);
    // Stands in for the view that paints a word. The two callbacks are copied and not run, so a
    // test decides when the letters land, and with that when the points are counted.
    paint = manager->SignalOnWordValidated.Subscribe([this](const std::string& word, int32_t side,
                                                            const std::function<void()>& single,
                                                            const std::function<void()>& all, bool) {
      Painted.push_back(word + "@" + std::to_string(side));
      Singles.push_back(single);
      Alls.push_back(all);
    });
    board->EndIntro();
  }
  void Notify(int32_t type, const std::string& json) { fake->Notify(type, Json(json)); }
  // Sends the 510 message that awards a word to a user. The word is pasted in without escaping, so
  // it must not contain quotes or backslashes.
  void Resolved(const std::string& word, int64_t resolver, int extra = 0) {
    Notify(510, R"({"word": ")" + word + R"(", "extra_points": )" + std::to_string(extra) +
                    R"(, "resolver_user_id": )" + std::to_string(resolver) + "}");
  }
  // Runs the stored callbacks from the start and doesn't clear the list, so a second call runs the
  // earlier ones again. The table test uses this to show that a word pays only once even when its
  // callback is repeated.
  void LandAll() {
    for (auto& all : Alls) all();
  }

  std::shared_ptr<FakeConnectionManager> fake = std::make_shared<FakeConnectionManager>();
  // Built from the fake, which therefore has to be declared above it, because members are
  // initialised in the order of their declaration.
  std::shared_ptr<GameConnectionManager> connection = std::make_shared<GameConnectionManager>(fake);
  std::shared_ptr<Popups> popups = std::make_shared<Popups>();
  std::shared_ptr<MultiplayerOnlineController> manager;
  Engyn::Subscription paint;
  std::vector<std::string> Painted;
  std::vector<std::function<void()>> Singles, Alls;
};

TEST(OnlineDuel, AnOwnWordIsSentAndPaintedOnlyWhenTheServerResolvesIt) {
  OnlineDuel duel;
  const auto tile = duel.board->Model()->GetWordTiles(duel.board->Word("ropes"))[1];
  // The items are keyed by row and then column, so y comes before x. The extra of 3 is placed on a
  // letter of "ropes" before the collectibles are initialised, and it comes back as "extra_points"
  // in the call to the server.
  duel.board->Items[{tile->BoardPosition().y, tile->BoardPosition().x}] =
      std::make_shared<ExtraScoreCollectibleModel>(ExtraScoreCollectibleModel::Function::Sum, 3);
  duel.manager->InitializeExtraScoreCollectibles();
  duel.board->Validate("ropes", true);
  // Finding the word only sends a request. Paint and score stay untouched until the server
  // answers, because the opponent may have found the same word first.
  ASSERT_EQ(duel.fake->Calls.size(), 1u);
  EXPECT_EQ(duel.fake->Calls[0].Procedure, "pvp.match.resolve_word");
  EXPECT_EQ(duel.fake->Calls[0].KwArgs->GetValue("match_id")->ToString(), "m-1");
  EXPECT_EQ(duel.fake->Calls[0].KwArgs->GetValue("word")->ToString(), "ropes");
  EXPECT_EQ(duel.fake->Calls[0].KwArgs->GetValue("extra_points")->ToInt(), 3);
  EXPECT_TRUE(duel.Painted.empty());
  EXPECT_EQ(duel.manager->Scores()[0], 0);

  duel.Resolved("ropes", kMe, 3);
  ASSERT_EQ(duel.Painted, std::vector<std::string>{"ropes@0"});
  // Each of the five letters pays 1 point as it lands, which gives 5. The whole-word callback then
  // adds just what is still owed, the extra of 3, for 8 in total. Paying the letters again would
  // give 13.
  for (int i = 0; i < 5; ++i) duel.Singles[0]();
  EXPECT_EQ(duel.manager->Scores()[0], 5);
  duel.Alls[0]();
  EXPECT_EQ(duel.manager->Scores()[0], 8);
}

TEST(OnlineDuel, ResolutionsGoToTheSideTheServerNames) {
  struct Case {
    std::string name;
    bool sent;
    int64_t resolver;
    std::string json;  // empty: a plain 510 for "cats"
    std::vector<std::string> painted;
    int32_t mine, theirs;
    bool onBoard;
  };
  // "cats" is worth 4, one point a letter, and these go to the side named by the resolver, whoever
  // sent the word. An unknown word or a field of the wrong type awards nothing and paints nothing,
  // while a negative extra is taken as 0 and the word still counts.
  const std::vector<Case> cases = {
      {"own word, own claim", true, kMe, "", {"cats@0"}, 4, 0, true},
      {"own word, opponent first", true, kOpponent, "", {"cats@1"}, 0, 4, true},
      {"never sent", false, kOpponent, "", {"cats@1"}, 0, 4, true},
      {"not of the level",
       false,
       kOpponent,
       R"({"word": "dogs", "extra_points": 0, "resolver_user_id": 4242})",
       {},
       0,
       0,
       false},
      {"missing word", false, kOpponent, R"({"extra_points": 0, "resolver_user_id": 4242})", {}, 0, 0, false},
      {"word of the wrong kind",
       false,
       kOpponent,
       R"({"word": 5, "extra_points": 0, "resolver_user_id": 4242})",
       {},
       0,
       0,
       false},
      {"resolver of the wrong kind",
       false,
       kOpponent,
       R"({"word": "cats", "extra_points": 0, "resolver_user_id": "x"})",
       {},
       0,
       0,
       false},
      {"negative extra counts 0",
       false,
       kOpponent,
       R"({"word": "cats", "extra_points": -9, "resolver_user_id": 4242})",
       {"cats@1"},
       0,
       4,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineDuel duel;
    if (c.sent) duel.board->Validate("cats", true);
    if (c.json.empty())
      duel.Resolved("cats", c.resolver);
    else
      duel.Notify(510, c.json);
    // Only the whole-word callback runs here and not the ones for single letters, and it has to
    // pay the full 4 points by itself.
    duel.LandAll();
    EXPECT_EQ(duel.Painted, c.painted);
    EXPECT_EQ(duel.manager->Scores()[0], c.mine);
    EXPECT_EQ(duel.manager->Scores()[1], c.theirs);
    EXPECT_EQ(duel.board->Model()->IsWordAlreadyFound("cats"), c.onBoard);
    // A repeat of an awarded word scores nothing more.
    if (!c.painted.empty()) {
      duel.Resolved("cats", c.resolver);
      duel.LandAll();
      EXPECT_EQ(duel.manager->Scores()[0] + duel.manager->Scores()[1], c.mine + c.theirs);
      EXPECT_EQ(duel.Painted.size(), 1u);
    }
    EXPECT_EQ(duel.fake->Calls.size(), c.sent ? 1u : 0u);  // the opponent's word is not sent back
  }
}

TEST(OnlineDuel, TheMatchEndsByTheServersWinner) {
  struct Case {
    std::string json;
    BoardResult result;
  };
  // A winner id of 0 means a draw, 77 is this player and 4242 the opponent. An "opponent_left" of
  // false has the same effect as leaving the key out.
  const std::vector<Case> cases = {
      {R"({"winner_user_id": 0})", BoardResult::Draw},
      {R"({"winner_user_id": 77})", BoardResult::Success},
      {R"({"winner_user_id": 4242})", BoardResult::Failure},
      {R"({"winner_user_id": 4242, "opponent_left": false})", BoardResult::Failure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    OnlineDuel duel;
    int finished = 0;
    auto sub = duel.manager->OnFinished.Subscribe([&] { ++finished; });
    duel.Notify(511, c.json);
    EXPECT_EQ(duel.match->Result, c.result);
    EXPECT_EQ(finished, 1);
    // The finished match must also be entered once in the player's duel state, and the later 511
    // must not count a second game.
    EXPECT_EQ(duel.world.duels->GameCount(), 1);
    // Later messages change nothing.
    duel.Notify(511, R"({"winner_user_id": 0})");
    duel.Resolved("cats", kOpponent);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(duel.Painted.empty());
  }
  ModelTest::ScopedLogCapture capture;
  OnlineDuel unreadable;
  // A field of the wrong type voids the whole message. The second one has a readable winner of 0,
  // but its "opponent_left" is text, so the match goes on instead of ending in a draw.
  unreadable.Notify(511, R"({"winner_user_id": "me"})");
  unreadable.Notify(511, R"({"winner_user_id": 0, "opponent_left": "yes"})");
  unreadable.Notify(512, R"({})");
  unreadable.Resolved("dogs", kOpponent);
  EXPECT_EQ(unreadable.match->Result, BoardResult::None);
  const auto& errors = capture.log->Errors;
  // The errors are searched rather than compared as a complete list, since the unreadable messages
  // before may add lines of their own.
  EXPECT_NE(std::find(errors.begin(), errors.end(), "[Multiplayer online] Notification 512  not supported"),
            errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Tried to set wrong word dogs"), errors.end());
}

TEST(OnlineDuel, AnOpponentWhoLeftIsToldAndTheMatchEndsOnceAnswered) {
  // Both ways out of the popup, the button and closing it, must end the match as a win. If one of
  // them did nothing, the player would be stuck in a duel without an opponent.
  for (bool confirm : {true, false}) {
    OnlineDuel duel;
    duel.Notify(511, R"({"winner_user_id": 77, "opponent_left": true})");
    EXPECT_EQ(duel.popups->Shown,
              std::vector<std::string>{"opponent_disconnect_title/connection_error_button"});
    EXPECT_EQ(duel.manager->QuitReason(), QuitReason::OPPONENT_QUIT);
    // The result waits for the answer although the winner is already known, so the match doesn't
    // end behind the open popup.
    EXPECT_EQ(duel.match->Result, BoardResult::None);
    (confirm ? duel.popups->PendingConfirm : duel.popups->PendingClose)();
    EXPECT_EQ(duel.match->Result, BoardResult::Success);
  }
}

TEST(OnlineDuel, AnErrorShowsOnePopupAndEndsInOneDrawAlsoWhenA511Follows) {
  OnlineDuel duel;
  int finished = 0;
  auto sub = duel.manager->OnFinished.Subscribe([&] { ++finished; });
  // The first error opens the popup and decides the outcome. The second error and the 511 that
  // follow find the match already ending, so they neither open another popup nor change the quit
  // reason.
  duel.fake->OnError().Raise(Lanternfold::Base::Error(7, "lost"));
  duel.fake->OnRPCError().Raise(Lanternfold::Base::Error(8, "again"));
  duel.Notify(511, R"({"winner_user_id": 77, "opponent_left": true})");
  EXPECT_EQ(duel.popups->Shown, std::vector<std::string>{"NiceErrorPopup"});
  EXPECT_EQ(duel.manager->QuitReason(), QuitReason::ERROR);
  // Words found now are not sent.
  duel.board->Validate("cats", true);
  EXPECT_TRUE(duel.fake->Calls.empty());
  duel.popups->PendingClose();
  // Even a message that names this player as the winner comes too late: the match stays a draw,
  // with one finish signal and one counted game.
  duel.Notify(511, R"({"winner_user_id": 77})");
  EXPECT_EQ(duel.match->Result, BoardResult::Draw);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(duel.world.duels->GameCount(), 1);
  // An empty error is none.
  OnlineDuel quiet;
  // A default-constructed error carries no failure, so raising it must not interrupt the duel.
  quiet.fake->OnError().Raise(Lanternfold::Base::Error());
  EXPECT_TRUE(quiet.popups->Shown.empty());
}

TEST(OnlineDuel, A511BeforeTheErrorEndsTheMatchOnceToo) {
  OnlineDuel duel;
  duel.Notify(511, R"({"winner_user_id": 4242})");
  // The reverse order of the test above: the result is already set, so the lost connection is of
  // no interest to the player and opens no popup.
  duel.fake->OnError().Raise(Lanternfold::Base::Error(7, "lost"));
  EXPECT_TRUE(duel.popups->Shown.empty());
  EXPECT_EQ(duel.match->Result, BoardResult::Failure);
}

TEST(OnlineDuel, LeavingAsksAndCallsTheServerOnlyWhenConnected) {
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    OnlineDuel duel;
    // Disconnects only after the controller was built, as when the connection drops during a
    // match. Leaving must still work then, just without the call to the server.
    if (!connected) duel.fake->SetJoined(false);
    int left = 0;
    // The callback runs only after the popup is confirmed, so the count is 0 right after this call
    // and 1 after PendingConfirm.
    duel.manager->QuitLevel(true, [&] { ++left; });
    EXPECT_EQ(duel.popups->Shown,
              std::vector<std::string>{"confirmation_leave_title/confirmation_leave_button"});
    EXPECT_EQ(left, 0);
    duel.popups->PendingConfirm();
    EXPECT_EQ(left, 1);
    EXPECT_EQ(duel.fake->Calls.size(), connected ? 1u : 0u);
    if (connected) {
      EXPECT_EQ(duel.fake->Calls[0].Procedure, "pvp.match.leave");
    }
    EXPECT_EQ(duel.manager->QuitReason(), QuitReason::PLAYER_QUIT);
  }
  // Once the result is known, leaving asks nothing.
  OnlineDuel ended;
  ended.Notify(511, R"({"winner_user_id": 0})");
  int left = 0;
  ended.manager->Leave([&] { ++left; });
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(ended.popups->Shown.empty());
}

TEST(OnlineDuel, TheBoardGoneWithAResolutionInFlightCallsNothingBack) {
  // Declared outside the inner block so that the callbacks and the fake outlive the duel. They can
  // then be used after the board and the controller are gone.
  std::vector<std::function<void()>> pending;
  std::shared_ptr<FakeConnectionManager> fake;
  {
    OnlineDuel duel;
    fake = duel.fake;
    duel.Resolved("cats", kOpponent);
    pending = duel.Alls;
    // The board was given the controller in the fixture's constructor, so the board's mode is
    // cleared before the fixture drops its own pointer.
    duel.board->ClearMode();
    duel.manager.reset();
  }
  // Each callback must find out for itself that its duel has ended. One that held a plain pointer
  // to the controller or the board would reach into freed memory here.
  for (auto& callback : pending) callback();
  fake->Notify(510, Json(R"({"word": "sun", "extra_points": 0, "resolver_user_id": 4242})"));
  // There is no value left to compare. Getting this far without a crash is what the test checks.
  SUCCEED();
}

}  // namespace
