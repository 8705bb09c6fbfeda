// The road of a duel through the real start-up against the local back end: the title's duel
// button, the name editor a fresh player meets first, the lobby, a random match (one of the
// first bot games), its countdown, the board against the bot, the result, and back in the lobby
// with the milestones, the chest and its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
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
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using Lanternfold::GUIControl::UIStackController;

// Fixture that puts a scripted WAMP peer behind a local websocket server and hands that server's
// address to the game's back end. It adds the peer and the socket server to what BackendGame
// holds, and offers Top and TopName for polling the UI stack.
class DuelRoad : public Mossglyphs::Testing::BackendGame {
 protected:
  DuelRoad() {
    ConnectionTests::ScriptedWampPeerOptions options;
    // The lambda reads the login accounts when a client joins, not when the fixture is built, so
    // accounts made during the boot are found. An unknown id or a differing token is refused.
    options.AcceptToken = [this](uint64_t userId, const std::string& token) {
      auto account = login->Accounts().Find(std::to_string(userId));
      return account && account->token == token;
    };
    peer = std::make_shared<ConnectionTests::ScriptedWampPeer>(options);
    realtime = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    // The socket server has to exist by now, because the served document carries its URL.
    Serve(Mossglyphs::Testing::ShippedGameDocument(), realtime->Url());
  }
  // Members of this class are destroyed before those of the base, so without the explicit reset
  // the game would outlive the realtime server it is connected to. The game goes first, then the
  // server, and the peer last as a plain member.
  ~DuelRoad() override {
    game.reset();
    realtime.reset();
  }
  template <class T>
  Engyn::Ref<T> Top() {
    // The stack is resolved afresh on each call. With no stack or nothing on it the result is an
    // empty Ref, which the polling predicates below read as "not there yet".
    auto stack = Services::Resolve<UIStackController>();
    auto top = stack ? stack->Top() : nullptr;
    return top ? Engyn::RefCast<T>(top->Controller) : Engyn::Ref<T>();
  }

  std::string TopName() {
    auto stack = Services::Resolve<UIStackController>();
    auto top = stack ? stack->Top() : nullptr;
    return top && top->Controller ? top->Controller->GetSceneObject().Name() : "none";
  }

  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> realtime;
};

TEST_F(DuelRoad, TitleToBotDuelAndBackHeadless) {
  ASSERT_TRUE(BootAgainstBackend([&] { return peer->Joins() > 0; })) << terminal;
  FirstLevelDriver driver(game->Host());
  auto connection = Services::Resolve<Lanternfold::Connection::ConnectionManager>();
  ASSERT_TRUE(connection);
  // The peer counting a join and the client seeing itself connected are two conditions, so the
  // second is waited for on its own.
  ASSERT_TRUE(StepUntil([&] { return connection->IsConnected(); }));
  auto player = Services::Resolve<PlayerModel>();
  auto duels = Services::Resolve<PlayerMultiplayerModel>();
  ASSERT_TRUE(player && duels);
  player->SetHighestLevelNotCompleted(10);
  duels->CurrentGame.MinTimer = 4;
  duels->CurrentGame.MaxTimer = 6;
  auto title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  player->SetName("");

  // The duel button: a fresh player names themself first.
  auto button = title->GetTransform().Find("Middle/MultiplayerButton");
  ASSERT_TRUE(button);
  auto duelButton = button->GetSceneObject().GetComponent<MultiplayerButtonController>();
  ASSERT_TRUE(duelButton && duelButton->IsGameTypeActive() && duelButton->IsGameTypeUnlocked());
  duelButton->OnClick();
  Engyn::Ref<EditProfilePopupController> editor;
  // The predicate assigns and tests in one step: the poll that finds the editor on top also leaves
  // it in the variable for the lines after.
  ASSERT_TRUE(
      driver.WaitUntil([&] { return static_cast<bool>(editor = Top<EditProfilePopupController>()); }, 120));
  // A predicate that is never true turns WaitUntil into a fixed pause that uses up its whole
  // bound; the result is ignored on purpose.
  driver.WaitUntil([] { return false; }, 30);
  editor->InputField()->ActivateInputField();
  // Checked before typing, so that a missing focus is not mistaken for lost keystrokes.
  ASSERT_TRUE(editor->InputField()->IsFocused());
  game->Host().Input().Type("Moss");
  driver.WaitUntil([] { return false; }, 5);
  EXPECT_EQ(editor->InputField()->Text(), "Moss") << "typed";
  editor->ChangeName();
  EXPECT_EQ(player->Name(), "Moss");

  // The lobby, its tutorial once, then its buttons once the sequence has played.
  Engyn::Ref<MultiplayerLobbyController> lobby;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Top sees just the uppermost popup, so an open tutorial would hide the lobby. The lobby
        // is assigned before ButtonsActive is asked, and && keeps an empty Ref from being used.
        if (auto tutorial = Top<MultiplayerTutorialPopupController>()) tutorial->Close();
        return static_cast<bool>(lobby = Top<MultiplayerLobbyController>()) && lobby->ButtonsActive();
      },
      900))
      << "the lobby with its buttons enabled";
  EXPECT_TRUE(lobby->ConnectedDescription()->ActiveSelf());
  // Baseline for the check after the match. Counts of 0, 1 or 2 pass the next line; 3 stops the
  // test, as the forced bot expected below belongs to the first games.
  const int32_t gamesBefore = duels->GameCount();
  ASSERT_LT(gamesBefore, 3) << "one of the first bot games";
  lobby->StartRandomMatch();
  auto popup = Top<FriendlyMatchPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->State(), FriendlyMatchPopupController::PopupState::MATCHMAKING);
  EXPECT_EQ(lobby->Matchmaking()->MatchInfo()->TypeOfOpponent(), MatchInfo::OpponentType::FORCED_BOT);
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        return popup && popup->State() == FriendlyMatchPopupController::PopupState::COUNTDOWN_MATCHMAKING;
      },
      200));

  // The board replaces the popup after the countdown.
  Engyn::Ref<BoardSceneController> screen;
  // The duel's own tutorial comes over the first board.
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        // Left open, the tutorial would stay above the board and this wait would run out.
        if (auto tutorial = Top<MultiplayerTutorialPopupController>()) tutorial->Close();
        return static_cast<bool>(screen = Top<BoardSceneController>());
      },
      600))
      << "top: " << TopName() << ", level " << (lobby->Matchmaking()->MatchInfo()->LevelModel() != nullptr);
  // The cast gives null for a board controller of another kind, which the next line catches.
  auto board = std::dynamic_pointer_cast<MultiplayerBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board);
  ASSERT_TRUE(driver.WaitForWheel(*screen));
  auto match = lobby->Matchmaking()->MatchInfo();
  for (const WordData& word : board->Model().Level()->Words()) {
    if (match->Result != BoardResult::None) break;
    // The pause gives the bot time to play. The found check has to come after it, so that a word
    // taken during the pause is skipped instead of traced.
    driver.WaitUntil([] { return false; }, 90);
    if (board->Model().IsWordAlreadyFound(word.Word)) continue;
    if (!driver.WaitForWheel(*screen)) break;
    driver.TraceWord(*screen, word.Word);
  }
  // The loop can also end because the wheel did not come back or the words ran out, so the result
  // is awaited here. Win, loss and draw are all accepted.
  ASSERT_TRUE(driver.WaitUntil([&] { return match->Result != BoardResult::None; }, 3000));
  EXPECT_EQ(duels->GameCount(), gamesBefore + 1);

  // The result popup, then back in the lobby: milestones, chest, buttons.
  Engyn::Ref<MultiplayerEndLevelPopupController> result;
  ASSERT_TRUE(driver.WaitUntil(
      [&] { return static_cast<bool>(result = Top<MultiplayerEndLevelPopupController>()); }, 600));
  auto next = result->GetTransform().Find("Panel/Next");
  ASSERT_TRUE(next);
  ASSERT_TRUE(driver.WaitUntil([&] { return next->GetSceneObject().ActiveSelf(); }, 600));
  result->Exit();
  // Compared with the Ref from before the match: the same lobby must return, not a new one.
  ASSERT_TRUE(driver.WaitUntil([&] { return Top<MultiplayerLobbyController>() == lobby; }, 600))
      << "back in the lobby";
  ASSERT_TRUE(driver.WaitUntil([&] { return lobby->ButtonsActive(); }, 900))
      << "after the milestones and the chest";
  EXPECT_FALSE(lobby->CanShowInterstitial());
}

}  // namespace
