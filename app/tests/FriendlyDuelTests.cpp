// Friendly duels between two games on the local back end, each a child of this program: one
// sends a request to the other, whose toast opens the request's popup; the accept brings the
// countdown on both and both boards on one match. The second variant sends to a player who is
// not online: the request waits for the receiver's next join.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/tests/DuelGame.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/login/UserService.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/shell/ui/FriendlyMatchGameNotificationMessageController.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace Mossglyphs::Testing {

using Lanternfold::Dependency::Services;
using Popup = FriendlyMatchPopupController;

bool DuelPeer::PopupIn(FriendlyMatchPopupController::PopupState state, int seconds) {
  return Until(
      [&] {
        auto popup = Top<Popup>();
        return popup && popup->State() == state;
      },
      seconds);
}

void DuelPeer::SayTheBoard() {
  Engyn::Ref<BoardSceneController> screen;
  ASSERT_TRUE(Until([&] { return static_cast<bool>(screen = Top<BoardSceneController>()); }, 20))
      << TopName();
  auto board = std::dynamic_pointer_cast<MultiplayerBoardController>(screen->BaseBoardController());
  ASSERT_TRUE(board && board->MatchInfo());
  SideChannel::Say("BOARD " + board->MatchInfo()->MatchId());
}

void DuelPeer::SignInAndQuit() {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(ReadyForDuels());
  SideChannel::Say("USER " + std::to_string(Services::Resolve<Lanternfold::Login::UserService>()->UserId()));
  SideChannel::Say("DONE");
}

// Waits for "SEND <user id>", sends the request from the title and follows its popup.
void DuelPeer::PlayFriendlySender() {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(ReadyForDuels());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  SideChannel::Say("USER " + std::to_string(Services::Resolve<Lanternfold::Login::UserService>()->UserId()));
  std::string opponent;
  ASSERT_TRUE(Until(
      [&] {
        if (const auto line = channel.Line("SEND")) opponent = *line;
        return !opponent.empty();
      },
      50))
      << "the parent's send";
  auto friendly = Services::Resolve<FriendlyMatchManager>();
  ASSERT_TRUE(friendly);
  SocialData receiver;
  receiver.ID = opponent;
  receiver.Name = "Friend";
  friendly->SendMatchRequest(receiver, "friends", "");
  ASSERT_TRUE(PopupIn(Popup::PopupState::WAITING, 10)) << TopName();
  // The back end's answer names the request: it is pending from then on.
  std::string request;
  ASSERT_TRUE(Until(
      [&] {
        for (const auto& pending : friendly->GetPendingMatches())
          if (pending && !pending->RequestId.empty()) request = pending->RequestId;
        return !request.empty();
      },
      10))
      << "the back end's request id";
  SideChannel::Say("WAITING " + request);
  ASSERT_TRUE(PopupIn(Popup::PopupState::COUNTDOWN, 50)) << TopName();
  SideChannel::Say("COUNTDOWN");
  SayTheBoard();
  SideChannel::Say("DONE");
}

// Waits for the request's toast, opens its popup by the toast and accepts.
void DuelPeer::PlayFriendlyReceiver() {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(ReadyForDuels());
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  SideChannel::Say("USER " + std::to_string(Services::Resolve<Lanternfold::Login::UserService>()->UserId()));
  Engyn::Ref<FriendlyMatchGameNotificationMessageController> toast;
  ASSERT_TRUE(Until(
      [&] {
        // The toast made for the request: a template of it has none.
        for (const auto& shown :
             Engyn::SceneObject::FindComponents<FriendlyMatchGameNotificationMessageController>())
          if (shown && !shown->MatchInfo().RequestId.empty()) toast = shown;
        return static_cast<bool>(toast);
      },
      50))
      << "the request's toast";
  SideChannel::Say("TOAST " + toast->MatchInfo().RequestId);
  toast->OnPress();
  ASSERT_TRUE(PopupIn(Popup::PopupState::CONFIRM, 10)) << TopName();
  Top<Popup>()->OnPressAccept();
  ASSERT_TRUE(PopupIn(Popup::PopupState::COUNTDOWN, 20)) << TopName();
  SideChannel::Say("COUNTDOWN");
  SayTheBoard();
  SideChannel::Say("DONE");
}

namespace {

using namespace std::chrono_literals;

class FriendlyDuel : public DuelServer, public ::testing::WithParamInterface<bool> {
 protected:
  FriendlyDuel() { StartPeer(false); }
  bool Online(uint64_t user) {
    bool online = false;
    peer->InspectDuels([&](const ConnectionTests::DuelService& duels) { online = duels.Online(user); });
    return online;
  }
  std::string Pending(uint64_t user) {
    std::string pending;
    peer->InspectDuels(
        [&](const ConnectionTests::DuelService& duels) { pending = duels.PendingRequestsJson(user); });
    return pending;
  }
};

uint64_t IdOf(const SideProcess& side) {
  const auto text = side.Value("USER");
  return text ? std::stoull(*text) : 0;
}

// The parameter: the receiver is offline when the request is sent.
TEST_P(FriendlyDuel, SendAcceptCountdownBoard) {
  const bool offline = GetParam();
  Engyn::Testing::TempFolder senderFolder{"mg_friendly_a"}, receiverFolder{"mg_friendly_b"};
  // Within the test runner's minute.
  const auto deadline = std::chrono::steady_clock::now() + 50s;
  SideProcess sender(senderFolder.Path(), server->BaseUrl(), "friendly-sender");
  std::unique_ptr<SideProcess> receiver = std::make_unique<SideProcess>(
      receiverFolder.Path(), server->BaseUrl(), offline ? "sign-in" : "friendly-receiver");
  auto describe = [&] {
    return "\n" + sender.Describe() + "\n" + receiver->Describe() + "\nback end:" + Tail();
  };

  ASSERT_TRUE(SideProcess::PumpUntil(
      {&sender, receiver.get()}, [&] { return IdOf(sender) && IdOf(*receiver); }, deadline))
      << describe();
  const uint64_t to = IdOf(*receiver);
  if (offline) {
    // Gone from the back end before the request: the next join carries it.
    ASSERT_TRUE(SideProcess::PumpUntil(
        {&sender, receiver.get()}, [&] { return receiver->Ended() && !Online(to); }, deadline))
        << describe();
    EXPECT_EQ(receiver->Wait(), 0) << describe();
  }
  sender.Tell("SEND " + std::to_string(to));
  ASSERT_TRUE(SideProcess::PumpUntil(
      {&sender, receiver.get()}, [&] { return sender.Value("WAITING").has_value(); }, deadline))
      << describe();
  if (offline) {
    EXPECT_NE(Pending(to).find(*sender.Value("WAITING")), std::string::npos) << Pending(to);
    receiver = std::make_unique<SideProcess>(receiverFolder.Path(), server->BaseUrl(), "friendly-receiver");
  }
  SideProcess::PumpUntil(
      {&sender, receiver.get()}, [&] { return sender.Ended() && receiver->Ended(); }, deadline);

  EXPECT_EQ(receiver->Value("USER"), std::to_string(to)) << "the same account again" << describe();
  EXPECT_EQ(receiver->Value("TOAST"), sender.Value("WAITING")) << "the sent request's toast" << describe();
  for (const SideProcess* side : {&sender, receiver.get()})
    EXPECT_TRUE(side->Said("COUNTDOWN")) << describe();
  const auto board = sender.Value("BOARD");
  ASSERT_TRUE(board && !board->empty()) << describe();
  EXPECT_EQ(receiver->Value("BOARD"), board) << "one match on both boards" << describe();
  EXPECT_EQ(sender.Wait(), 0) << describe();
  EXPECT_EQ(receiver->Wait(), 0) << describe();
  // The request's notice went live to an online receiver, in the join to an offline one.
  EXPECT_EQ(PeerFrames(*peer).Events(700).size(), offline ? 0u : 1u);
  EXPECT_EQ(PeerFrames(*peer).Events(500).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Receiver, FriendlyDuel, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Offline") : std::string("Online");
                         });

}  // namespace

}  // namespace Mossglyphs::Testing
