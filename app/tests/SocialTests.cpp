// The social login's friends on the saga map, through the real start-up against the local back
// end: with the desktop sign-in profile's three friends, the connection controller logs in, the
// account is linked, the friends' social data is asked for by their social-login ids, and each
// friend stands on their level's node with their name and their avatar, or the default portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/marketing/IMarketingTracker.hpp"
#include "framework/marketing/MarketingInstallers.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/SocialFriendsRoute.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/model/ui/RewardPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/IShareController.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/ui/FacebookConnectPopupController.hpp"
#include "game/social/ui/InboxCellViews.hpp"
#include "game/social/ui/InboxPopupController.hpp"
#include "game/social/ui/InboxScrollList.hpp"
#include "game/social/ui/InviteFriendsPopupController.hpp"
#include "game/social/ui/InviteRewardPopupControllerSingle.hpp"
#include "game/social/ui/RankingsButtonController.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "game/social/ui/ShareButtonController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;
namespace Backend = Lanternfold::Network::Testing;

// Drives the social features through the real game: each test boots it against the local back end,
// acts through its controllers and popups, then compares the models, the screens and the requests
// the server saw. The fixture's link and friends routes sit on the base class's server and must be
// there before a boot. Anything a test feeds the game, such as a profile path, an extra route or a
// remove recorder, is likewise set up first. Answers arrive over later frames, so tests step the
// game until a condition holds before reading a result.
class Social : public Mossglyphs::Testing::BackendGame {
 protected:
  // The base class is constructed first, so server can already be dereferenced here. Both routes
  // are therefore registered before a test body can boot the game.
  Social()
      : links(*server),
        friendsRoute(*server, Backend::SocialFriendsRoute::ReadFixture(
                                  Fixtures() + Backend::SocialFriendsRoute::FileName)) {}
  // This body runs before links, friendsRoute and the recorder's members are destroyed, while the
  // base destructor runs after them. Leaving the shutdown to the base would let a late request
  // reach a destroyed route, or the responder of RecordRemoves write to a destroyed vector.
  ~Social() override {
    game.reset();
    server->Stop();  // nothing reaches the routes once they go
  }
  static std::string Fixtures() { return std::string(MG_SOURCE_DIR) + "/app/tests/data/local-backend/"; }
  // Compares the whole path and keeps the order of the server's log, so front() is the earliest
  // such request. The entries are copied, so a result does not change when more requests arrive.
  std::vector<Backend::BackendRequest> Requests(const std::string& path) const {
    std::vector<Backend::BackendRequest> out;
    for (const auto& r : server->Log())
      if (r.path == path) out.push_back(r);
    return out;
  }

  // The controller of that type on the screens' stack, if any.
  template <class T>
  static Engyn::Ref<T> Stacked() {
    // A missing stack and a missing controller both give an empty reference. That lets the waits
    // poll this from the first frame, and also wait for a popup to go away by negating it.
    auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    Engyn::Ref<T> found;
    return stack && UIStackControllerExtension::TryGetStackedController(*stack, found) ? found
                                                                                       : Engyn::Ref<T>();
  }
  // The "inbox.message.remove" commands the back end receives, counted.
  void RecordRemoves() {
    // Call this before booting, so that removes sent early in the run are counted too. Commands
    // are counted as they come, without looking at their message ids: the same remove sent twice
    // counts as two. The lock lets the responder and Removed run on different threads.
    packets->SetResponder("inbox.message.remove", [this](const std::string&, const std::string& command) {
      std::lock_guard lock(_removesMutex);
      _removes.push_back(command);
      return std::string("{}");
    });
  }
  size_t Removed() {
    std::lock_guard lock(_removesMutex);
    return _removes.size();
  }
  // Booted once to save a named player past the first map cell (so the title shows its columns
  // rather than playing on), then booted again on that save.
  bool BootAsReturningPlayer() {
    // Returns false if either boot fails or the first title never shows. The caller still has to
    // build its own FirstLevelDriver and wait for the title, because the driver used in here
    // belongs to the first game.
    if (!BootAgainstBackend()) return false;
    {
      // The inner block ends the driver and the player reference before the game they came from is
      // reset.
      FirstLevelDriver first(game->Host());
      if (!first.WaitForTitle()) return false;
      auto player = Services::Resolve<PlayerModel>();
      // Progress and name have to be set before SaveGame, because the save is what carries them
      // into the second boot.
      player->SetHighestLevelNotCompleted(25);
      player->SetName("Moss");
      Services::Resolve<IGameSaver>()->SaveGame();
    }
    game.reset();
    return BootAgainstBackend();
  }

  // Built on the base's server in this order and destroyed in reverse, after the destructor body
  // has stopped that server.
  Backend::LinkRoutes links;
  Backend::SocialFriendsRoute friendsRoute;

 private:
  // Guards _removes; take it for every read as well as every write.
  std::mutex _removesMutex;
  std::vector<std::string> _removes;
};

TEST_F(Social, FriendsStandOnTheMapHeadless) {
  devSignIn = Fixtures() + "facebook-profile.json";
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());

  // Logs in through the connection controller directly, without the map's button or the connect
  // popup, and does so before a map is opened. The nodes can then be checked on the first map the
  // test opens.
  auto controller = Services::Resolve<IGameSocialConnectionController>();
  auto friends = Services::Resolve<FriendsManager>();
  ASSERT_TRUE(controller && friends);
  ASSERT_FALSE(controller->IsConnected());
  controller->Login(FacebookActionSource::Map);
  // Waits for the connection and the friends together, as being connected does not by itself mean
  // the list is filled. The message prints the count reached when the wait gave up.
  ASSERT_TRUE(StepUntil([&] { return controller->IsConnected() && friends->Friends().size() == 3; }))
      << friends->Friends().size() << " friends";

  const auto linked = Requests(Backend::LinkRoutes::LinkPath);
  ASSERT_FALSE(linked.empty()) << "the \"fb\" link reaches the back end";
  EXPECT_TRUE(links.Owner("fb", "100001")) << "the profile's account is tied to the player";
  const auto asked = Requests(Backend::SocialFriendsRoute::Path);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front().method, "GET");
  // One request asks for all three friends, with the ids joined by commas. The player's own id,
  // 100001, is not among them. The comparison is on the whole string, so the order of the ids
  // matters too.
  EXPECT_EQ(asked.front().queryParams.at("external_ids"), "100002,100003,100004");
  EXPECT_EQ(asked.front().queryParams.at("provider"), "fb");

  // The map opened now binds its nodes with the friends in place.
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 12);
  ASSERT_TRUE(map);
  game->Host().StepFrames(10);
  // Keyed by level number; if two controllers report the same level, the later one replaces the
  // earlier. Hidden nodes are not filtered out here, so each check below has to look at
  // ActiveInHierarchy itself.
  std::map<int32_t, Engyn::Ref<NodeUserPortraitController>> byLevel;
  for (const auto& node : map->GetSceneObject().GetComponentsInChildren<NodeUserPortraitController>(true))
    byLevel[node->LevelNumber()] = node;
  struct Case {
    int32_t level;
    const char* name;
    const char* portrait;  // the avatar's picture, or the default portrait
  };
  // Each row is a level, a name and the sprite expected there. Cedar Bloom on level 9 is the
  // friend who gets the default portrait; the other two show their own avatars.
  for (const Case& c : {Case{3, "Ash Lichen", "avatar_fox"}, Case{6, "Birch Fern", "avatar_owl"},
                        Case{9, "Cedar Bloom", "avatar_default"}}) {
    SCOPED_TRACE(c.name);
    // Stops the test on a missing node, so the at() below cannot throw. The assertions on
    // UserName, UserPhoto and the sprite protect the dereferences after them in the same way.
    ASSERT_TRUE(byLevel.count(c.level)) << "no node bound at level " << c.level;
    const auto& node = byLevel.at(c.level);
    EXPECT_TRUE(node->GetSceneObject().ActiveInHierarchy()) << "the friend's portrait is shown";
    ASSERT_TRUE(node->UserName());
    EXPECT_TRUE(node->UserName()->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(node->UserName()->Text(), c.name);
    ASSERT_TRUE(node->UserPhoto());
    ASSERT_TRUE(node->UserPhoto()->GetSprite()) << "a portrait in the frame";
    EXPECT_EQ(node->UserPhoto()->GetSprite()->Name(), c.portrait);
  }
  ASSERT_TRUE(byLevel.count(12));
  EXPECT_TRUE(byLevel.at(12)->GetSceneObject().ActiveInHierarchy()) << "the player's own node";
  // Level 4 has no friend. The check fails only if a node is bound there, is shown and displays a
  // made-up user, all at once; an unbound or hidden node passes.
  EXPECT_FALSE(byLevel.count(4) && byLevel.at(4)->GetSceneObject().ActiveInHierarchy() &&
               byLevel.at(4)->DisplayingFakeUser())
      << "no made-up player once friends are in";
}

// The map's connect button: a first connection goes through the connect popup and its reward, the
// account is linked without its token reaching a log, the friends stand on their levels and in the
// rankings' friends tab, and the save keeps the link across a restart.
TEST_F(Social, ConnectsFromTheMapHeadless) {
  devSignIn = Fixtures() + "facebook-profile.json";
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  {
    // The block holds everything taken from the first game: the driver, the models, the map and
    // the popups. All of it is released before game.reset() below, and the names can be used again
    // for the second boot.
    FirstLevelDriver driver(game->Host());
    ASSERT_TRUE(driver.WaitForTitle());
    auto player = Services::Resolve<PlayerModel>();
    auto controller = Services::Resolve<IGameSocialConnectionController>();
    auto friends = Services::Resolve<FriendsManager>();
    ASSERT_TRUE(player && controller && friends);
    // The reward container, the reward popup and the 100 gold checked below all depend on this
    // being a first connection, so a save that already holds a link would make the test
    // meaningless.
    ASSERT_FALSE(controller->HasConnectedBefore());

    Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 12);
    ASSERT_TRUE(map);
    auto button = map->GetSceneObject().GetComponentInChildren<FacebookButtonController>();
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->GetSceneObject().ActiveInHierarchy()) << "the map shows its connect button";
    EXPECT_TRUE(button->DisconnectedContainer()->ActiveSelf());
    EXPECT_TRUE(button->RewardContainer()->ActiveSelf()) << "a first connection is rewarded";
    EXPECT_TRUE(button->Pulsing());

    driver.TapObject(button->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Stacked<FacebookConnectPopupController>()); }, 300))
        << "the connect popup";
    auto popup = Stacked<FacebookConnectPopupController>();
    game->Host().StepFrames(20);
    ASSERT_TRUE(popup->CoinAmountText());
    EXPECT_EQ(popup->CoinAmountText()->Text(), "+100");
    // Read just before Connect, so the difference measured later covers the connection and nothing
    // earlier.
    const int64_t gold = player->Resources().Get("gold");
    popup->Connect();
    ASSERT_TRUE(StepUntil([&] { return controller->IsConnected() && friends->Friends().size() == 3; }))
        << friends->Friends().size() << " friends";

    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Stacked<RewardPopupController>()); }, 300))
        << "the reward popup after the first connection";
    // Checked while the reward popup is open and before its claim button is pressed: the gold is
    // already in the wallet by then, and the claim is not what pays it. The exact comparison also
    // catches a double payment, as 500 has to become 600 and not 700.
    EXPECT_EQ(player->Resources().Get("gold"), gold + 100) << "the connect reward, given once";
    auto reward = Stacked<RewardPopupController>();
    ASSERT_TRUE(reward && reward->ClaimButton());
    game->Host().StepFrames(20);
    reward->ClaimButton()->OnClick().Invoke();
    game->Host().StepFrames(60);
    EXPECT_TRUE(button->ConnectedContainer()->ActiveSelf());
    EXPECT_FALSE(button->RewardContainer()->ActiveSelf());

    ASSERT_FALSE(Requests(Backend::LinkRoutes::LinkPath).empty()) << "\"user/link\" posted";
    EXPECT_TRUE(links.Owner("fb", "100001"));
    // Joins the terminal output and the game's own log so one search covers both. It has to happen
    // while the game exists, as the log is read from its host.
    const std::string log = terminal + game->Host().Log().Text();
    EXPECT_EQ(log.find("dev-facebook-token"), std::string::npos) << "no token in the log";

    // The map opened next binds its nodes with the friends in place.
    map->Close();
    // This map was opened before the login, so its nodes were bound without friends. It is closed
    // and given frames to go before another is opened for the name checks.
    game->Host().StepFrames(60);
    map = OpenMapAtLevel(driver, 12);
    ASSERT_TRUE(map);
    game->Host().StepFrames(10);
    // Only nodes whose portrait and name are both visible are entered. For a level that is absent,
    // names[3] creates an empty string, so the comparison fails with a readable message and
    // nothing is dereferenced.
    std::map<int32_t, std::string> names;
    for (const auto& node : map->GetSceneObject().GetComponentsInChildren<NodeUserPortraitController>(true))
      if (node->GetSceneObject().ActiveInHierarchy() && node->UserName() &&
          node->UserName()->GetSceneObject().ActiveInHierarchy())
        names[node->LevelNumber()] = node->UserName()->Text();
    EXPECT_EQ(names[3], "Ash Lichen");
    EXPECT_EQ(names[6], "Birch Fern");
    EXPECT_EQ(names[9], "Cedar Bloom");

    // Pushes the rankings popup straight onto the stack from its prefab, so this part does not
    // depend on the title's rankings button, which another test covers.
    auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
    auto rankings = UIStackControllerExtension::InstantiateAndPushView(
        *stack, RankingsPopupController::LoadPrefab(), {}, true);
    ASSERT_TRUE(rankings);
    game->Host().StepFrames(10);
    rankings->DisplayFriendsRankings();
    // Ranking stays null until the tab's data is there, so this wait is also what makes the
    // dereference below valid.
    ASSERT_TRUE(StepUntil([&] { return rankings->Ranking(RankingType::Friends) != nullptr; }, 300));
    std::vector<std::string> rows;
    for (const auto& row : rankings->Ranking(RankingType::Friends)->GeneralRankingData)
      rows.push_back(row.RankingUserData->Name);
    // Only presence is checked: the order of the rows is free, and further rows such as the
    // player's own do not fail the test.
    for (const char* name : {"Ash Lichen", "Birch Fern", "Cedar Bloom"})
      EXPECT_NE(std::find(rows.begin(), rows.end(), name), rows.end()) << name << " in the friends tab";

    ASSERT_TRUE(player->Links());
    // Compares the whole list, so a second entry fails as well as a missing one; linking the same
    // account twice must not store 100001 twice.
    EXPECT_EQ(player->Links()->GetFacebookLinksEnumerator(), std::vector<std::string>{"100001"});
    // The explicit save has to come after the link is in the model and before the reset below,
    // since the second boot knows the player only from what was saved.
    Services::Resolve<IGameSaver>()->SaveGame();
  }
  game.reset();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto player = Services::Resolve<PlayerModel>();
  // The test makes no login after this second boot, so the link and HasConnectedBefore are checked
  // on what the start-up itself brings back.
  ASSERT_TRUE(player && player->Links());
  EXPECT_EQ(player->Links()->GetFacebookLinksEnumerator(), std::vector<std::string>{"100001"})
      << "the save holds the \"fb\" link";
  EXPECT_TRUE(Services::Resolve<IGameSocialConnectionController>()->HasConnectedBefore());
}

// The title's rankings button opens the friends tab (the connect invitation, no friends yet) and
// the local tab with the back end's entries and the player's own row; the inbox query fills the
// inbox, and a claimed reward reaches the wallet and its remove command the back end.
TEST_F(Social, RankingsAndInboxHeadless) {
  // Each path serves both as the route and as the fixture's file name, with ".json" added. A file
  // that cannot be opened gives an empty body without an error here, and the failure shows up
  // later as a wait that runs out.
  for (const char* path : {"query/leaderboard.local", "query/inbox.message.get_all"}) {
    std::ifstream in(Fixtures() + path + ".json", std::ios::binary);
    const std::string answer((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The handler captures the text by copy, because answer is gone at the end of this loop pass
    // while the route goes on serving requests through both boots.
    server->AddRoute(
        path,
        [answer](const Backend::BackendRequest&) {
          return Backend::BackendReply{200, "OK", answer};
        },
        true, true);
  }
  RecordRemoves();
  // devSignIn is left alone in this test, so no friends come from a sign-in profile and the
  // friends tab can show its invitation.
  ASSERT_TRUE(BootAsReturningPlayer()) << terminal;
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(player);

  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(stack);
  Engyn::Ref<RankingsButtonController> button;
  // Looks the button up again on every pass, as the title may not have built it yet. The lambda
  // captures button by reference, so the last one found is what gets tapped below.
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        button = Engyn::SceneObject::FindFirstComponent<RankingsButtonController>();
        return button && button->GetSceneObject().ActiveInHierarchy();
      },
      600))
      << "the title's side column shows the rankings button";
  driver.TapObject(button->GetSceneObject());
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Stacked<RankingsPopupController>()); }));
  auto rankings = Stacked<RankingsPopupController>();
  game->Host().StepFrames(5);
  EXPECT_TRUE(rankings->ConnectArea()->ActiveSelf()) << "no friends: the connect invitation";
  rankings->DisplayLocalRankings();
  ASSERT_TRUE(StepUntil([&] { return rankings->Ranking(RankingType::Local) != nullptr; }));
  // A reference into the popup's data, not a copy: use it only before rankings->Close() below.
  const RankingData& local = *rankings->Ranking(RankingType::Local);
  ASSERT_EQ(local.GeneralRankingData.size(), 7u) << "six entries and the player's own row";
  EXPECT_EQ(local.GeneralRankingData[0].RankingUserData->Name, "Fern");
  // A row's index is not its rank. With seven rows the last is at index 6, yet its Position is 57,
  // so the list skips the places in between.
  EXPECT_EQ(local.GeneralRankingData.back().RankingUserData->Position, 57);
  rankings->Close();
  game->Host().StepFrames(60);

  auto inbox = Services::Resolve<InboxManager>();
  ASSERT_TRUE(inbox);
  inbox->RequestAllMessages();
  // The number comes from the inbox fixture, so the two have to change together.
  ASSERT_TRUE(StepUntil([&] { return inbox->Messages().Count() == 3; }));
  EXPECT_EQ(inbox->Invites().Count(), 1u);
  EXPECT_EQ(inbox->Friendship().Count(), 0u) << "the invite manager accepts the friendship and deletes it";
  EXPECT_TRUE(Services::Resolve<FriendsManager>()->IsCustomFriend("78"));
  // The waiting invite: the title queues its reward popup, collected here.
  ASSERT_TRUE(
      StepUntil([&] { return static_cast<bool>(Stacked<InviteRewardPopupControllerSingle>()); }, 1200));
  auto invite = Stacked<InviteRewardPopupControllerSingle>();
  // The result is ignored on purpose of the flow: this only gives the popup time to receive its
  // reward, and running out of frames does not end the test here. The waits after it do the
  // asserting.
  StepUntil([&] { return !invite->Reward().IsEmpty(); }, 600);
  invite->ChoiceButton()->SelectButton()->OnClick().Invoke();
  // The collect button appears only after a choice has been made, so it must be waited for before
  // its click is invoked.
  ASSERT_TRUE(StepUntil([&] { return invite->CollectButton()->GetSceneObject().ActiveInHierarchy(); }, 600));
  invite->CollectButton()->OnClick().Invoke();
  // The invite popup has to be off the stack before the inbox popup is pushed onto the same one.
  ASSERT_TRUE(StepUntil([&] { return !Stacked<InviteRewardPopupControllerSingle>(); }, 600));
  auto popup = UIStackControllerExtension::InstantiateAndPushView(*stack, InboxPopupController::LoadPrefab(),
                                                                  {}, true);
  ASSERT_TRUE(popup);
  game->Host().StepFrames(30);
  Engyn::Ref<RewardInboxCellView> reward;
  // Goes through the cells currently on screen only. FromObject gives an empty reference for the
  // other kinds of cell, which the condition skips; with several reward cells the last one would
  // be used.
  for (InboxCellViewsHolder* holder : popup->List()->VisibleHolders())
    if (auto cell = Engyn::Ref<RewardInboxCellView>::FromObject(holder->Cell().Owner())) reward = cell;
  ASSERT_TRUE(reward);
  // Read after the invite reward has been collected, so the 250 below is the inbox reward alone.
  // No frame is stepped between accepting and checking, which means the payment has to happen
  // inside OnAcceptPressed.
  const int64_t gold = player->Resources().Get("gold");
  reward->OnAcceptPressed();
  EXPECT_EQ(player->Resources().Get("gold"), gold + 250);
  // Sends the queued commands now, so the wait below does not depend on when the queue would have
  // sent them by itself.
  Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send(nullptr);
  // The reward's, the accepted friendship's and the claimed invite's.
  EXPECT_TRUE(StepUntil([&] { return Removed() == 3; })) << "the remove commands reach the back end";
}

// The title's invite button opens the invite-friends popup; an invite asks the attribution tracker
// for the player's link (the desktop's tracker leaves the answer to the test, as the service would
// give it) and hands the text with that link to the device's share function, which on the desktop
// logs it; two invite messages for one invited player pay one invite reward and are both removed.
TEST_F(Social, InviteFriendsPopupHeadless) {
  // The fixture is a static setting shared by the whole test program, so it is set here before the
  // boot and cleared by the destructor. A destructor also runs when a failed ASSERT returns early,
  // which keeps the setting from leaking into the next test.
  struct Attribution {
    explicit Attribution(const std::string& fixture) {
      Lanternfold::Marketing::AppsFlyerInstaller::SetDesktopFixture(fixture);
    }
    ~Attribution() { Lanternfold::Marketing::AppsFlyerInstaller::SetDesktopFixture(std::nullopt); }
  } attribution(Fixtures() + "attribution-organic.json");
  // The two messages differ in id and creation time but name the same invited player, 77. That
  // shared id is what should turn two messages into one reward.
  server->AddRoute(
      "query/inbox.message.get_all",
      [](const Backend::BackendRequest&) {
        return Backend::BackendReply{
            200, "OK",
            R"([{"message_id": "invite-a", "creation_ts": 90, "payload": {"message_type": "INVITE", "invited_user_id": "77"}},
                {"message_id": "invite-b", "creation_ts": 95, "payload": {"message_type": "INVITE", "invited_user_id": "77"}}])"};
      },
      true, true);
  RecordRemoves();
  ASSERT_TRUE(BootAsReturningPlayer()) << terminal;
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());
  auto player = Services::Resolve<PlayerModel>();
  ASSERT_TRUE(player);

  // The invite: the title's button, the popup, the link, the share.
  Engyn::Ref<ShareButtonController> button;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        button = Engyn::SceneObject::FindFirstComponent<ShareButtonController>();
        // Started: its click is bound.
        return button && button->GetSceneObject().ActiveInHierarchy() && button->IsPulsing();
      },
      600))
      << "the title's social column shows the invite button";
  // The title's own popups (an offer) first: the button is tapped on the bare title.
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  ASSERT_TRUE(stack);
  game->Host().StepFrames(60);
  // Closes from the top of the stack and leaves the bottom entry in place. The limit of five keeps
  // the loop from running forever if popups refuse to close or new ones keep coming; the
  // visibility check below then decides whether the title is clear.
  for (int i = 0; i < 5 && stack->Stack().size() > 1; ++i) {
    stack->Stack().back()->Controller->Close();
    game->Host().StepFrames(60);
  }
  ASSERT_TRUE(Engyn::testkit::IsVisible(button->GetSceneObject()));
  driver.TapObject(button->GetSceneObject());
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Stacked<InviteFriendsPopupController>()); }));
  auto popup = Stacked<InviteFriendsPopupController>();
  game->Host().StepFrames(30);
  auto share = Services::Resolve<IShareController>();
  auto tracker = Services::Resolve<Lanternfold::Marketing::IMarketingTracker>();
  ASSERT_TRUE(share && tracker);
  // Declared before the two subscriptions whose callbacks refer to them, so they are destroyed
  // after those. Both subscriptions are held in locals to the end of the test.
  int ready = 0, failed = 0;
  auto readySub = share->OnShareReady.Subscribe([&] { ++ready; });
  auto failedSub = share->OnShareFailed.Subscribe([&] { ++failed; });
  // Found by its path inside the popup, so renaming or moving one of these objects in the prefab
  // makes the lookup fail.
  auto all = popup->GetSceneObject().GetTransform().Find("Panel/Share/All");
  ASSERT_TRUE(all);
  driver.TapObject(all->GetSceneObject());
  game->Host().StepFrames(5);
  EXPECT_TRUE(popup->IsWaiting()) << "the popup waits for the link";
  EXPECT_EQ(failed, 0);
  const std::string link = "https://mossglyphs.test/invite/Xy12";
  // The test plays the attribution service's part here. The counters are read with no frame
  // stepped in between, so the link, the share and its OnShareReady all have to run within this
  // Raise call.
  tracker->UserInviteLinkGenerated().Raise(link);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(failed, 0) << "the desktop's share function took the invite";
  ASSERT_TRUE(StepUntil([&] { return !Stacked<InviteFriendsPopupController>(); }, 600))
      << "a share sent closes the popup";

  // Two invite messages for one invited player: one reward.
  auto inbox = Services::Resolve<InboxManager>();
  auto invites = Services::Resolve<IInviteManager>();
  ASSERT_TRUE(inbox && invites);
  inbox->RequestAllMessages();
  ASSERT_TRUE(StepUntil([&] { return inbox->Invites().Count() == 2; }));
  // Claims are counted by invited player, not by message: two messages for player 77 leave one
  // claim pending.
  EXPECT_EQ(invites->PendingIndividualClaimCount(), 1);
  // The title, shown again once the invite popup has gone, queues the invite reward popup.
  ASSERT_TRUE(
      StepUntil([&] { return static_cast<bool>(Stacked<InviteRewardPopupControllerSingle>()); }, 1200));
  auto reward = Stacked<InviteRewardPopupControllerSingle>();
  StepUntil([&] { return !reward->Reward().IsEmpty(); }, 600);
  // The expected amount is read from the economy, so a changed reward setting does not break the
  // test. The check that it is above zero keeps the comparison from passing as 0 against 0.
  ResourcePool one;
  ASSERT_TRUE(
      Services::Resolve<IEconomyManager>()->TryGetReward(QPEconomy::RewardType::InviteFriendReward, one));
  EXPECT_EQ(reward->Reward().Get("gold"), one.Get("gold")) << "one invited player, one invite reward";
  EXPECT_GT(one.Get("gold"), 0);
  const int64_t gold = player->Resources().Get("gold");
  // Tapped through the driver, unlike the invite reward in the rankings and inbox test, where the
  // click events are invoked directly.
  driver.TapObject(reward->ChoiceButton()->GetSceneObject());
  ASSERT_TRUE(StepUntil([&] { return reward->CollectButton()->GetSceneObject().ActiveInHierarchy(); }, 600));
  game->Host().StepFrames(30);
  driver.TapObject(reward->CollectButton()->GetSceneObject());
  game->Host().StepFrames(5);
  // The second message must add nothing: with a reward of 50, a wallet of 200 has to read 250 and
  // not 300.
  EXPECT_EQ(player->Resources().Get("gold"), gold + one.Get("gold"));
  EXPECT_EQ(invites->PendingIndividualClaimCount(), 0);
  // Pushes the queued removes out at once. Although only one reward was paid, both messages must
  // go, or the unpaid one would still be in the inbox at the next query.
  Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send(nullptr);
  EXPECT_TRUE(StepUntil([&] { return Removed() == 2; })) << "both messages are removed on the back end";
}

}  // namespace
