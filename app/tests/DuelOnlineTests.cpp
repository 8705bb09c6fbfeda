// Online duels through the real start-up against the local back end's duel service: the lobby's
// random match paired over the realtime connection, the board's words resolved by the back end
// for both sides, and the match's end as the back end decides it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/login/UserService.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Mossglyphs::Testing;
using namespace std::chrono_literals;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::JsonAttrParser;
using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

constexpr uint64_t kVirtualOpponent = 1;

std::string ShippedDuelLevels() {
  std::ifstream in(ShippedContent() / "Resources" / "en_multiplayer_bundle_data.json", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The frames the back end received and sent, read back from the peer's log.
struct PeerFrames {
  std::vector<Lanternfold::Attributes::AttrPtr<AttrList>> in, out;
  explicit PeerFrames(const ConnectionTests::ScriptedWampPeer& peer) {
    for (const std::string& line : peer.Log()) {
      const auto entry = JsonAttrParser().ParseString(line)->AsDic();
      for (const char* side : {"in", "out"})
        if (entry->ContainsKey(side)) {
          const auto frame = JsonAttrParser().ParseString(entry->GetValue(side)->ToString());
          if (frame && frame->IsList()) (side[0] == 'i' ? in : out).push_back(frame->AsList());
        }
    }
  }
  // The EVENTs of one notification type.
  std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>> Events(int type) const {
    std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>> events;
    for (const auto& frame : out)
      if (frame->Get(0)->AsValue()->ToInt() == 36 && frame->Count() > 5 && frame->Get(5)->IsDic() &&
          frame->Get(5)->AsDic()->GetValue("type")->ToInt() == type)
        events.push_back(frame->Get(5)->AsDic());
    return events;
  }
};

class OnlineDuel : public BackendGame {
 protected:
  OnlineDuel() {
    ConnectionTests::ScriptedWampPeerOptions options;
    options.AcceptToken = [this](uint64_t userId, const std::string& token) {
      auto account = login->Accounts().Find(std::to_string(userId));
      return account && account->token == token;
    };
    options.Duels = ConnectionTests::DuelServiceOptions{};
    options.Duels->Levels = {{"en", ShippedDuelLevels()}};
    options.Duels->VirtualOpponent = true;
    options.Duels->VirtualOpponentId = kVirtualOpponent;
    options.Duels->PairingTimeout = 300ms;
    options.Duels->StartAfter = 1s;
    options.Duels->VirtualClaimEvery = 1500ms;
    peer = std::make_shared<ConnectionTests::ScriptedWampPeer>(options);
    realtime = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    Serve(ShippedGameDocument(), realtime->Url());
  }
  ~OnlineDuel() override {
    game.reset();
    realtime.reset();
  }

  template <class T>
  Engyn::Ref<T> Top() {
    auto stack = Services::Resolve<UIStackController>();
    auto top = stack ? stack->Top() : nullptr;
    return top ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }

  // Frames until `done`, at most `seconds` of wall time (the back end's timers run on it), the
  // open duel tutorial closed on the way.
  bool Until(const std::function<bool()>& done, int seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    StepUntil(
        [&] {
          // Once each, once shown: a close while it appears is lost, a second one while it disappears
          // would wait on itself.
          if (auto tutorial = Top<MultiplayerTutorialPopupController>();
              tutorial && tutorial != closedTutorial &&
              tutorial->State() == UIViewController::ViewState::Shown) {
            closedTutorial = tutorial;
            tutorial->Close();
          }
          return done() || std::chrono::steady_clock::now() > deadline;
        },
        std::numeric_limits<int>::max());
    return done();
  }

  // From the title to the lobby with its buttons, a player past the forced bot games. (The booted
  // game's models are reached through its container, as in every app test: nothing else holds them.)
  Engyn::Ref<MultiplayerLobbyController> OpenLobby(FirstLevelDriver& driver) {
    auto connection = Services::Resolve<Lanternfold::Connection::ConnectionManager>();
    if (!connection || !StepUntil([&] { return connection->IsConnected(); })) return {};
    player = Services::Resolve<PlayerModel>();
    duels = Services::Resolve<PlayerMultiplayerModel>();
    if (!player || !duels) return {};
    player->SetHighestLevelNotCompleted(10);
    player->SetName("Moss");
    duels->SetGameCount(3);
    // Seen before: the lobby's explanation stays away.
    if (const auto& history = player->TutorialPopupsHistory())
      history->VisitPopup(MultiplayerTutorialPopupController::HistoryId);
    auto title = driver.WaitForTitle();
    if (!title) return {};
    auto button = title->GetTransform().Find("Middle/MultiplayerButton");
    if (!button) return {};
    button->GetSceneObject().GetComponent<MultiplayerButtonController>()->OnClick();
    Engyn::Ref<MultiplayerLobbyController> lobby;
    Until([&] {
      return static_cast<bool>(lobby = Top<MultiplayerLobbyController>()) && lobby->ButtonsActive();
    });
    return lobby && lobby->ButtonsActive() ? lobby : Engyn::Ref<MultiplayerLobbyController>();
  }

  std::string TopName() {
    auto stack = Services::Resolve<UIStackController>();
    auto top = stack ? stack->Top() : nullptr;
    return top && top->Controller ? top->Controller->GetSceneObject().Name() : "none";
  }

  // The peer's last frames, for a failure's message.
  std::string Tail() const {
    const auto log = peer->Log();
    std::string out;
    for (size_t i = log.size() > 12 ? log.size() - 12 : 0; i < log.size(); ++i)
      out += "\n" + log[i].substr(0, 300);
    return out;
  }

  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> realtime;
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<PlayerMultiplayerModel> duels;
  Engyn::Ref<MultiplayerTutorialPopupController> closedTutorial;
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
  ASSERT_TRUE(Until([&] {
    return popup && popup->State() == FriendlyMatchPopupController::PopupState::COUNTDOWN_MATCHMAKING;
  })) << "the back end's 500"
      << Tail();
  auto match = lobby->Matchmaking()->MatchInfo();
  ASSERT_TRUE(match);
  EXPECT_EQ(match->TypeOfOpponent(), MatchInfo::OpponentType::REAL);
  ASSERT_TRUE(match->OpponentData());
  EXPECT_EQ(match->OpponentData()->Id, std::to_string(kVirtualOpponent));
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
  for (const WordData& word : board->Model().Level()->Words()) {
    if (match->Result != BoardResult::None) break;
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    if (!driver.WaitForWheel(*screen)) break;
    driver.TraceWord(*screen, word.Word);
    Until([&] { return board->Model().IsWordAlreadyFound(word.Word) || match->Result != BoardResult::None; },
          600);
  }
  ASSERT_TRUE(Until([&] { return match->Result != BoardResult::None; })) << "the back end's 511" << Tail();

  const PeerFrames frames(*peer);
  int mine = 0, theirs = 0;
  for (const auto& resolved : frames.Events(510))
    (resolved->GetValue("resolver_user_id")->ToString() == std::to_string(self) ? mine : theirs)++;
  EXPECT_GT(mine, 0);
  EXPECT_GT(theirs, 0);
  const auto ends = frames.Events(511);
  ASSERT_EQ(ends.size(), 1u);
  const std::string winner = ends[0]->GetValue("winner_user_id")->ToString();
  EXPECT_EQ(match->Result, winner == "0"                    ? BoardResult::Draw
                           : winner == std::to_string(self) ? BoardResult::Success
                                                            : BoardResult::Failure);
  // Every call the game made carries keyword arguments only.
  int calls = 0;
  for (const auto& frame : frames.in) {
    if (frame->Get(0)->AsValue()->ToInt() != 48) continue;
    ++calls;
    ASSERT_GE(frame->Count(), 6) << "keyword arguments";
    EXPECT_EQ(frame->Get(4)->AsList()->Count(), 0) << "no positional ones";
    EXPECT_TRUE(frame->Get(5)->IsDic());
  }
  EXPECT_GT(calls, mine) << "the join and every claim";

  // The result popup settles the points of a real opponent.
  Engyn::Ref<MultiplayerEndLevelPopupController> result;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(result = Top<MultiplayerEndLevelPopupController>()); }));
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
  ASSERT_TRUE(Until([&] { return !PeerFrames(*peer).Events(510).empty(); })) << Tail();

  ASSERT_TRUE(peer->CutUser(self));
  Engyn::Ref<NiceErrorPopupController> error;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(error = Top<NiceErrorPopupController>()); }))
      << TopName() << Tail();
  // Some frames more: the error and the rejoin bring no second popup.
  Until([] { return false; }, 1);
  auto stack = Services::Resolve<UIStackController>();
  int errors = 0;
  for (const auto& node : stack->Stack())
    if (node && Engyn::RefCast<NiceErrorPopupController>(node->Controller)) ++errors;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(match->Result, BoardResult::None) << "the draw comes with the popup's close";
  error->Close();
  ASSERT_TRUE(Until([&] { return match->Result != BoardResult::None; }));
  EXPECT_EQ(match->Result, BoardResult::Draw);
  // The other side won by the leave: the back end ended the match.
  size_t matches = 1;
  peer->InspectDuels([&](const ConnectionTests::DuelService& duels) { matches = duels.Matches(); });
  EXPECT_EQ(matches, 0u);
  EXPECT_TRUE(PeerFrames(*peer).Events(511).empty()) << "nothing was left to send to the cut side";
}

}  // namespace
