// Online duels through the real start-up against the local back end's duel service: the lobby's
// random match paired over the realtime connection, the board's words resolved by the back end
// for both sides, and the match's end as the back end decides it. Two-sided runs start this
// program again as two children, each a game of its own on the same back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/DuelGame.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/login/UserService.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Mossglyphs::Testing;
using namespace std::chrono_literals;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::JsonAttrParser;
using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;

// Fixture for the online runs. The constructor starts the peer with true before each test body;
// the two-client test starts it again with false before it launches its sides.
class OnlineDuel : public DuelServer {
 protected:
  OnlineDuel() { StartPeer(true); }
};

TEST_F(OnlineDuel, AgainstTheVirtualOpponent) {
  ASSERT_TRUE(BootAgainstBackend([&] { return peer->Joins() > 0; })) << terminal;
  FirstLevelDriver driver(game->Host());
  auto lobby = OpenLobby(driver);
  ASSERT_TRUE(lobby) << "the lobby with its buttons";
  const uint64_t self = Services::Resolve<Lanternfold::Login::UserService>()->UserId();

  lobby->StartRandomMatch();
  auto popup = Top<FriendlyMatchPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->State(), FriendlyMatchPopupController::PopupState::MATCHMAKING);
  // The countdown state is the first sign in the popup that an opponent was paired. The opponent's
  // type and id are read only after it.
  ASSERT_TRUE(Until([&] {
    return popup && popup->State() == FriendlyMatchPopupController::PopupState::COUNTDOWN_MATCHMAKING;
  })) << "the back end's 500"
      << Tail();
  auto match = lobby->Matchmaking()->MatchInfo();
  ASSERT_TRUE(match);
  EXPECT_EQ(match->TypeOfOpponent(), MatchInfo::OpponentType::REAL);
  ASSERT_TRUE(match->OpponentData());
  EXPECT_EQ(match->OpponentData()->Id, std::to_string(kVirtualOpponent));
  // Taken after pairing and before any result, since the sum at the end of the test is measured
  // from this point and not from the points held in the lobby.
  const int32_t pointsAtSetUp = duels->MatchMakingPoints;

  Engyn::Ref<BoardSceneController> screen;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(screen = Top<BoardSceneController>()); }))
      << TopName() << Tail();
  auto board = std::dynamic_pointer_cast<MultiplayerBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  driver.WaitUntil([] { return false; }, 120);
  // The opponent's first word comes before the player's, so both sides claim.
  ASSERT_TRUE(Until([&] { return !PeerFrames(*peer).Events(510).empty(); }))
      << "the virtual opponent's claim" << Tail();
  // Words are tried in the level's order. One that is already found is passed over, and a result
  // or a wheel that does not return ends the loop; the wait after it then decides whether the
  // match really finished.
  for (const WordData& word : board->Model().Level()->Words()) {
    if (match->Result != BoardResult::None) break;
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    if (!driver.WaitForWheel(*screen)) break;
    driver.TraceWord(*screen, word.Word);
    // The claim is answered over the connection, so the next word waits until the board counts
    // this one as found or the match ends. The outcome is ignored: an unanswered word costs its
    // bound and the loop goes on.
    Until([&] { return board->Model().IsWordAlreadyFound(word.Word) || match->Result != BoardResult::None; },
          600);
  }
  ASSERT_TRUE(Until([&] { return match->Result != BoardResult::None; })) << "the back end's 511" << Tail();

  // Read after the result is in, so that the tallies cover the claims of the whole match.
  const PeerFrames frames(*peer);
  int mine = 0, theirs = 0;
  // The conditional picks one of the two counters and the increment applies to it. Resolvers self,
  // other, self give mine 2 and theirs 1. Ids are compared as text.
  for (const auto& resolved : frames.Events(510))
    (resolved->GetValue("resolver_user_id")->ToString() == std::to_string(self) ? mine : theirs)++;
  EXPECT_GT(mine, 0);
  EXPECT_GT(theirs, 0);
  const auto ends = frames.Events(511);
  // Just one game is connected here, so one end event is expected; the two-client test expects
  // two. The assert also guards the index on the next line.
  ASSERT_EQ(ends.size(), 1u);
  const std::string winner = ends[0]->GetValue("winner_user_id")->ToString();
  // A winner id of "0" stands for a draw, so it is tested before the comparison with the player's
  // own id.
  EXPECT_EQ(match->Result, winner == "0"                    ? BoardResult::Draw
                           : winner == std::to_string(self) ? BoardResult::Success
                                                            : BoardResult::Failure);
  // Every call the game made carries keyword arguments only.
  int calls = 0;
  for (const auto& frame : frames.in) {
    // The first element of a WAMP message is its type, and 48 is CALL. Its positional arguments
    // are element 4 and its keyword arguments element 5.
    if (frame->Get(0)->AsValue()->ToInt() != 48) continue;
    ++calls;
    // An assert and not an expect, because elements 4 and 5 are read right after.
    ASSERT_GE(frame->Count(), 6) << "keyword arguments";
    EXPECT_EQ(frame->Get(4)->AsList()->Count(), 0) << "no positional ones";
    EXPECT_TRUE(frame->Get(5)->IsDic());
  }
  // Each word won took a call of its own and the join took one more, so 3 words won mean at least
  // 4 calls. Claims lost to the opponent only raise the number.
  EXPECT_GT(calls, mine) << "the join and every claim";

  // The result popup settles the points of a real opponent.
  Engyn::Ref<MultiplayerEndLevelPopupController> result;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(result = Top<MultiplayerEndLevelPopupController>()); }));
  // The sums hold when the possible loss was already taken off at set-up. With 100 points, a loss
  // of 10 and a gain of 15, set-up leaves 90: a win adds 25 and gives 115, a draw adds 10 and
  // gives back 100, a defeat adds nothing and stays at 90.
  const int64_t settled = match->Result == BoardResult::Success
                              ? int64_t{match->MatchMakingPointLoss()} + match->MatchMakingPointGain()
                          : match->Result == BoardResult::Draw ? int64_t{match->MatchMakingPointLoss()}
                                                               : 0;
  EXPECT_EQ(duels->MatchMakingPoints, pointsAtSetUp + settled);
  EXPECT_EQ(duels->GameCount(), 4);
}

TEST_F(OnlineDuel, CutSocketMidMatch) {
  ASSERT_TRUE(BootAgainstBackend([&] { return peer->Joins() > 0; })) << terminal;
  FirstLevelDriver driver(game->Host());
  auto lobby = OpenLobby(driver);
  ASSERT_TRUE(lobby) << "the lobby with its buttons";
  const uint64_t self = Services::Resolve<Lanternfold::Login::UserService>()->UserId();
  lobby->StartRandomMatch();
  Engyn::Ref<BoardSceneController> screen;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(screen = Top<BoardSceneController>()); }))
      << TopName() << Tail();
  auto match = lobby->Matchmaking()->MatchInfo();
  // A resolved word proves that the match is running on the back end, so the cut falls in the
  // middle of it and not during the pairing.
  ASSERT_TRUE(Until([&] { return !PeerFrames(*peer).Events(510).empty(); })) << Tail();

  ASSERT_TRUE(peer->CutUser(self));
  Engyn::Ref<NiceErrorPopupController> error;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(error = Top<NiceErrorPopupController>()); }))
      << TopName() << Tail();
  // Some frames more: the error and the rejoin bring no second popup.
  Until([] { return false; }, 1);
  auto stack = Services::Resolve<UIStackController>();
  int errors = 0;
  // The whole stack is walked, not just its top, since a second error popup could lie under the
  // first.
  for (const auto& node : stack->Stack())
    if (node && Engyn::RefCast<NiceErrorPopupController>(node->Controller)) ++errors;
  EXPECT_EQ(errors, 1);
  // Together with the check after Close this fixes the order: no result while the popup is open, a
  // draw once it is closed.
  EXPECT_EQ(match->Result, BoardResult::None) << "the draw comes with the popup's close";
  error->Close();
  ASSERT_TRUE(Until([&] { return match->Result != BoardResult::None; }));
  EXPECT_EQ(match->Result, BoardResult::Draw);
  // The other side won by the leave: the back end ended the match.
  size_t matches = 1;
  // The count starts at 1, so the check below fails if the callback never runs as well as if a
  // match is left over.
  peer->InspectDuels([&](const ConnectionTests::DuelService& duels) { matches = duels.Matches(); });
  EXPECT_EQ(matches, 0u);
  EXPECT_TRUE(PeerFrames(*peer).Events(511).empty()) << "nothing was left to send to the cut side";
}

// Entry point of a child process. In an ordinary run no side is set and the test is skipped; in a
// child the role picks the script. An unknown role fails, which the parent can see in the exit
// code.
TEST_F(DuelPeer, PlaysItsSide) {
  if (!side) GTEST_SKIP() << "started by the two-sided duel runs";
  if (role == "random") return PlayRandomMatch();
  if (role == "friendly-sender") return PlayFriendlySender();
  if (role == "friendly-receiver") return PlayFriendlyReceiver();
  if (role == "sign-in") return SignInAndQuit();
  FAIL() << "no side " << role;
}

TEST_F(OnlineDuel, TwoClientsOneMatch) {
  StartPeer(false);
  // Declared before the processes and therefore destroyed after them, so the folders are still
  // there while the children are being shut down.
  Engyn::Testing::TempFolder folderA{"mg_side_a"}, folderB{"mg_side_b"};
  // Within the test runner's minute: the bound's failure still prints both traces.
  const auto deadline = std::chrono::steady_clock::now() + 50s;
  SideProcess a(folderA.Path(), server->BaseUrl(), "random");
  SideProcess b(folderB.Path(), server->BaseUrl(), "random");
  const std::vector<SideProcess*> sides{&a, &b};
  auto both = [&](const std::string& line) { return a.Said(line) && b.Said(line); };
  // A lambda streamed into the assertions, so the files and the process output are read only when
  // a check fails, and as they stand at that moment.
  auto traces = [&] {
    return "\ntrace a: " + ReadText(folderA.Path() / kSideTraceFile) +
           "\ntrace b: " + ReadText(folderB.Path() / kSideTraceFile) + "\n" + a.Describe() + "\n" +
           b.Describe() + "\nback end:" + Tail();
  };

  // A side that ends early also stops the pumping, so a failed boot is reported at once instead of
  // after the full deadline. The next line tells the two outcomes apart.
  ASSERT_TRUE(SideProcess::PumpUntil(
      sides, [&] { return both("READY") || a.Ended() || b.Ended(); }, deadline));
  ASSERT_TRUE(both("READY")) << traces();
  // Both race for the first word from here.
  a.Tell("GO");
  b.Tell("GO");
  // The deadline is shared with the wait for READY: if that took 20 of the 50 seconds, 30 are left
  // for the match.
  SideProcess::PumpUntil(
      sides, [&] { return a.Ended() && b.Ended(); }, deadline);
  ASSERT_TRUE(both("DONE")) << "the 60 s bound or a side's failure" << traces();
  // The exit code is checked besides DONE because a child can still fail after saying it, for
  // example while tearing down.
  EXPECT_EQ(a.Wait(), 0) << traces();
  EXPECT_EQ(b.Wait(), 0) << traces();

  const auto traceA = JsonAttrParser().ParseString(ReadText(folderA.Path() / kSideTraceFile))->AsDic();
  const auto traceB = JsonAttrParser().ParseString(ReadText(folderB.Path() / kSideTraceFile))->AsDic();
  // Values are compared in serialized form, so one helper serves strings, numbers and nested
  // lists. The order inside a list counts, which is wanted for the placement.
  auto text = [](const AttrPtr<AttrDic>& trace, const char* key) {
    return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(trace->Get(key));
  };
  const std::string userA = traceA->GetValue("user_id")->ToString();
  const std::string userB = traceB->GetValue("user_id")->ToString();
  // With equal ids the checks on who resolved a word or won the match would prove nothing, so the
  // test stops here.
  ASSERT_NE(userA, userB) << traces();
  for (const char* key : {"match_id", "seed", "placement", "winner_user_id", "first_word"})
    EXPECT_EQ(text(traceA, key), text(traceB, key)) << key << traces();
  // The same words to the same players on both sides; two claims answered in one frame may be taken
  // in either order on a side (its own claim's answer and the other's event come apart).
  auto claims = [&](const AttrPtr<AttrDic>& trace) {
    // Sorting the serialized claims drops their order but keeps duplicates: A, B on one side and
    // B, A on the other compare equal, while A, A, B does not.
    std::vector<std::string> out;
    for (const auto& entry : *trace->Get("resolved")->AsList())
      out.push_back(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(entry));
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(claims(traceA), claims(traceB)) << traces();
  // Two empty lists would have passed the comparison above, so at least one item is required.
  EXPECT_GT(traceA->Get("placement")->AsList()->Count(), 0) << "the seeded extra-score items" << traces();

  // Every word went once, to one of the two, the first (claimed by both) as on the back end.
  const auto resolved = traceA->Get("resolved")->AsList();
  // The count and the duplicate check in the loop belong together. With 5 words in the level, 4
  // distinct claims plus a repeat would pass this line and fail the loop.
  EXPECT_EQ(resolved->Count(), static_cast<size_t>(traceA->GetValue("words")->ToInt())) << traces();
  std::vector<std::string> seen;
  for (const auto& entry : *resolved) {
    const auto claim = entry->AsList();
    const std::string word = claim->Get(0)->AsValue()->ToString();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), word), 0) << word << traces();
    seen.push_back(word);
    const std::string resolver = claim->Get(1)->AsValue()->ToString();
    EXPECT_TRUE(resolver == userA || resolver == userB) << resolver << traces();
  }
  std::map<std::string, std::string> onTheBackEnd;
  // The same word may turn up in several events; the map keeps the resolver of the last one.
  for (const auto& event : PeerFrames(*peer).Events(510))
    onTheBackEnd[event->GetValue("word")->ToString()] = event->GetValue("resolver_user_id")->ToString();
  // A word missing from the map gets an empty entry from operator[], so it shows as a mismatch and
  // does not throw.
  for (const auto& entry : *resolved)
    EXPECT_EQ(entry->AsList()->Get(1)->AsValue()->ToString(),
              onTheBackEnd[entry->AsList()->Get(0)->AsValue()->ToString()])
        << traces();

  // One winner, as each side's popup took it.
  const std::string winner = traceA->GetValue("winner_user_id")->ToString();
  // Side A's winner serves for both, since the two traces were already compared on it. If it is
  // userA, A must say "won" and B "lost"; with "0" both must say "draw".
  for (const auto& [trace, user] : {std::pair{traceA, userA}, std::pair{traceB, userB}})
    EXPECT_EQ(trace->GetValue("result")->ToString(), winner == "0"    ? "draw"
                                                     : winner == user ? "won"
                                                                      : "lost")
        << user << traces();
  EXPECT_EQ(PeerFrames(*peer).Events(511).size(), 2u) << "one end to each side";
}

}  // namespace

namespace Mossglyphs::Testing {

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Dependency::Services;

// The random match: both sides race through the level's words in the same order, the first
// of them at once on "GO", so the back end settles a claim made by both.
void DuelPeer::PlayRandomMatch() {
  // From here on the child keeps step with its parent through lines of text: it says USER and
  // READY, waits for GO, plays, writes its trace and says DONE.
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  auto lobby = OpenLobby(driver);
  ASSERT_TRUE(lobby) << "the lobby with its buttons";
  const uint64_t self = Services::Resolve<Lanternfold::Login::UserService>()->UserId();
  SideChannel::Say("USER " + std::to_string(self));
  auto connection = Services::Resolve<Lanternfold::Connection::ConnectionManager>();
  ASSERT_TRUE(connection);
  std::vector<std::string> resolved;
  std::string winner;
  // Subscribed before the match is requested, so no event can slip by. The handler writes to
  // locals by reference; they are declared before the subscription and so outlive it.
  auto heard = connection->OnNotificationReceived().Subscribe(
      [&](int32_t type, const std::string&, const AttrPtr<AttrDic>& kwargs) {
        // Each claim is stored as ready JSON text such as ["MOSS","12",3], with word and resolver
        // quoted and the extra points bare. Entries keep the order of arrival on this side.
        if (type == 510)
          resolved.push_back("[" + Quoted(kwargs->GetValue("word")->ToString()) + "," +
                             Quoted(kwargs->GetValue("resolver_user_id")->ToString()) + "," +
                             kwargs->GetValue("extra_points")->ToString() + "]");
        else if (type == 511)
          winner = kwargs->GetValue("winner_user_id")->ToString();
      });

  lobby->StartRandomMatch();
  Engyn::Ref<BoardSceneController> screen;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(screen = Top<BoardSceneController>()); }, 50))
      << TopName();
  auto match = lobby->Matchmaking()->MatchInfo();
  ASSERT_TRUE(match);
  auto board = std::dynamic_pointer_cast<MultiplayerBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  driver.WaitUntil([] { return false; }, 120);
  std::string placement;
  // Without the adder the placement stays empty, and the parent's check for at least one item
  // reports it.
  if (auto adder = Services::Resolve<MultiplayerCollectibleAdder>())
    for (const auto& placed : adder->Placed()) {
      if (!placed.Tile || !placed.Item) continue;
      // Each item becomes x, y, modifier function and modifier value, as in [2,3,1,5],[0,4,1,2].
      // The comma goes in front of each entry but the first. Both sides must build this text in
      // the same way, because the parent compares the lists in order.
      placement += std::string(placement.empty() ? "" : ",") + "[" +
                   std::to_string(placed.Tile->BoardPosition().x) + "," +
                   std::to_string(placed.Tile->BoardPosition().y) + "," +
                   std::to_string(static_cast<int32_t>(placed.Item->ModifierFunction)) + "," +
                   std::to_string(placed.Item->ModifierValue) + "]";
    }
  const auto& words = board->Model().Level()->Words();
  // The trace reads the first word below, so an empty level has to stop here.
  ASSERT_FALSE(words.empty());
  SideChannel::Say("READY");
  ASSERT_TRUE(Until([&] { return channel.Heard("GO"); }, 50)) << "the parent's go";

  for (const WordData& word : words) {
    if (match->Result != BoardResult::None) break;
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    if (!driver.WaitForWheel(*screen)) break;
    driver.TraceWord(*screen, word.Word);
    Until([&] { return board->Model().IsWordAlreadyFound(word.Word) || match->Result != BoardResult::None; },
          10);
  }
  // The match's result and the winner heard by the subscription are set in different places, so
  // both are awaited. A draw still gives a non-empty winner, "0".
  ASSERT_TRUE(Until([&] { return match->Result != BoardResult::None && !winner.empty(); }, 30))
      << "the back end's 511";
  std::string joined;
  for (const std::string& entry : resolved) joined += (joined.empty() ? "" : ",") + entry;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // DONE is said. Ids are quoted, while seed and word count stay bare numbers. None was ruled out
  // by the wait above, so whatever is neither success nor failure is written as a draw.
  std::ofstream(folder / kSideTraceFile)
      << "{\"role\":" << Quoted(role) << ",\"user_id\":" << Quoted(std::to_string(self))
      << ",\"match_id\":" << Quoted(match->MatchId()) << ",\"seed\":" << match->RandomSeed()
      << ",\"words\":" << words.size() << ",\"first_word\":" << Quoted(words.front().Word)
      << ",\"placement\":[" << placement << "],\"resolved\":[" << joined
      << "],\"winner_user_id\":" << Quoted(winner) << ",\"result\":"
      << Quoted(match->Result == BoardResult::Success   ? "won"
                : match->Result == BoardResult::Failure ? "lost"
                                                        : "draw")
      << "}\n";
  SideChannel::Say("DONE");
}

}  // namespace Mossglyphs::Testing
