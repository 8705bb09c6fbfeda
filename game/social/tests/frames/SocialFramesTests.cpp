// The local rankings and the inbox drawn off-screen for a person to look at, on a phone and on a
// tall phone. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/model/QPResourcesUtils.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/social/tests/InviteScreensSupport.hpp"
#include "game/social/tests/LinkingSupport.hpp"
#include "game/social/tests/SocialScreensSupport.hpp"
#include "game/social/ui/AccountMergePopupController.hpp"
#include "game/social/ui/AccountMergePopupPresenter.hpp"
#include "game/social/ui/FacebookCommunityPopupController.hpp"
#include "game/social/ui/FacebookConnectPopupController.hpp"
#include "game/social/ui/InboxPopupController.hpp"
#include "game/social/ui/InviteFriendsPopupController.hpp"
#include "game/social/ui/InviteRewardPopupControllerSingle.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace SocialScreenTest;
namespace fs = std::filesystem;

// The parameter is the width and height of the off-screen picture. The host belongs to a base
// class and is therefore constructed before sdl, which needs its engine.
struct SocialFrames : SocialScreens, ::testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  SocialFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {}
  // Keeps the two sizes from overwriting each other's files: a width of 540 gives
  // "rankings-local", 1080 gives "rankings-local-tall". Any further width would also end in
  // "-tall" and need a suffix of its own.
  std::string Suffix() const { return GetParam().first == 540 ? "" : "-tall"; }
};

TEST_P(SocialFrames, TheLocalRankingsAroundThePlayer) {
  // Without the font the test is skipped, not failed, and this comes first so that nothing is set
  // up in vain.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  AddFriend("Ada", 900);
  // The answer has to be registered before the rankings are asked for, as the scripted client
  // replies from what it already knows.
  http->On(kLocalUrl, 200, Answer(30, 6));
  Start();
  auto popup = UIStackControllerExtension::InstantiateAndPushView(
      *stack, RankingsPopupController::LoadPrefab(), {}, true);
  ASSERT_TRUE(popup);
  Settle();
  // Called on the popup once it is on the stack and settled. The frames that follow let the screen
  // move on before the picture is written.
  popup->DisplayLocalRankings();
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "rankings-local" + Suffix());
  ASSERT_FALSE(file.empty());
  // The checks stop at a file of more than 1000 bytes. A wrong layout passes, so after a change to
  // the screen somebody has to look at the picture.
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_P(SocialFrames, TheInboxWithOneMessageOfEachKind) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start();
  // One message for each type, with falling creation times 300, 200 and 100. The reward carries
  // four different items, and the third message brings its title and subject as plain text where
  // the others name text keys.
  inbox->ParseMessages(*Json(R"([
      {"message_id": "r", "creation_ts": 300, "payload": {"message_type": "REWARD", "title_key": "inbox_reward_title",
       "subject_key": "inbox_reward_body", "accept_button_key": "inbox_reward_claim",
       "rewards": {"gold": 250, "hint_power_up": 3, "lives": 2, "star": 5}}},
      {"message_id": "s", "creation_ts": 200, "payload": {"message_type": "SURVEY", "title_key": "inbox_survey_title",
       "subject_key": "inbox_survey_body", "accept_button_key": "inbox_survey_button", "url": "https://survey.test/?u={0}"}},
      {"message_id": "t", "creation_ts": 100, "payload": {"message_type": "TEST", "title": "Welcome to the grove",
       "subject": "A plain message from the team."}}])")
                            ->AsList());
  auto popup = UIStackControllerExtension::InstantiateAndPushView(*stack, InboxPopupController::LoadPrefab(),
                                                                  {}, true);
  ASSERT_TRUE(popup);
  Settle();
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "inbox" + Suffix());
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// The same arrangement as SocialFrames, on the fixture of the invite screens.
struct InviteFrames : InviteScreenTest::InviteScreens, ::testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  InviteFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {}
  // Must keep telling apart the widths listed for this suite, or the second run replaces the
  // pictures of the first.
  std::string Suffix() const { return GetParam().first == 540 ? "" : "-tall"; }
};

// Four of five friends brought in: the first milestone collected, the second to collect, the
// third on its way, the last two ahead; then the same popup waiting for a share.
TEST_P(InviteFrames, TheInviteFriendsPopupWithEachRowState) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // With four friends joined, the milestones at 1 and 3 are reached, the one at 5 lacks a single
  // friend, and 10 and 20 lie further off. Changing an amount or the count below changes which row
  // states appear in the picture.
  Configure(R"([{"amount": 1, "reward": {"gold": 100}}, {"amount": 3, "reward": {"hint_power_up": 3}},
                {"amount": 5, "reward": {"gold": 300}}, {"amount": 10, "reward": {"no_ads": 1}},
                {"amount": 20, "reward": {"gold": 1000}}])");
  invites->Invite(4);
  // Marks the first milestone as collected. The one at 3 is reached but not yet marked, which
  // gives the row that can be collected.
  invites->History->LastRewardMilestone = 1;
  Start();
  // Pushed before the popup so that it lies beneath it in the picture.
  PushMossScreen();
  auto popup = UIStackControllerExtension::InstantiateAndPushView(
      *stack, InviteFriendsPopupController::LoadPrefab(), {}, true);
  ASSERT_TRUE(popup);
  Settle();
  host.StepFrames(30);
  // Written before Share is called, because the same popup changes its look from then on.
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "invite-friends" + Suffix());
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  // A share asked for and not answered yet: the waiting look.
  popup->Share();
  // Checked before drawing, so the waiting picture cannot be written from a popup that is in its
  // ordinary state.
  ASSERT_TRUE(popup->IsWaiting());
  host.StepFrames(30);
  const std::string waiting = Engyn::WriteReviewFrame(sdl, host, "invite-friends-waiting" + Suffix());
  ASSERT_FALSE(waiting.empty());
  EXPECT_GT(fs::file_size(waiting), 1000u) << waiting;
}

// Three friends joined: the gift box before it is opened.
TEST_P(InviteFrames, TheInviteRewardPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // Set before Start, so the three friends are already pending when the popup is created.
  invites->PendingCount = 3;
  Start();
  PushMossScreen();
  // The popup is only pushed and drawn. Nothing here opens the box, so the picture shows its first
  // state.
  auto popup = UIStackControllerExtension::InstantiateAndPushView(
      *stack, InviteRewardPopupControllerSingle::LoadPrefab(), {}, true);
  ASSERT_TRUE(popup);
  Settle();
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "invite-reward" + Suffix());
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// Runs each test of the suite once per size. The 540 must stay in step with Suffix, which
// recognises the smaller phone by that width.
INSTANTIATE_TEST_SUITE_P(Phones, InviteFrames,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(1080, 2340)));

// The prefix may repeat the one above because the suite it belongs to is a different one.
INSTANTIATE_TEST_SUITE_P(Phones, SocialFrames,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(1080, 2340)));

// The account merge and the connect popup over the map's moss.
struct LinkingFrames : LinkingTest::LinkingScreens, ::testing::WithParamInterface<std::pair<int, int>> {
  // Made from the host of the base fixture, so it is constructed after it and destroyed before it.
  Engyn::SdlHost sdl;
  LinkingFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {}
  std::string Suffix() const { return GetParam().first == 540 ? "" : "-tall"; }
};

TEST_P(LinkingFrames, TheAccountMergePopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // This player is one side of the merge, and the user_info below is the other. Every value
  // differs, level 42 against 118 and gold 1250 against 20480, so swapped sides would be noticed
  // in the picture.
  SocialTest::InitPlayer(*playerModel, {{"en", 42}}, "Moss");
  using Type = QPResourcesUtils::ResourceType;
  QPResourcesUtils::SetResource(*playerModel, Type::GOLD, 1250);
  QPResourcesUtils::SetResource(*playerModel, Type::TRAVEL_POINTS, 340);
  QPResourcesUtils::SetResource(*playerModel, Type::MULTI_PLAYER_TROPHIES, 17);
  QPResourcesUtils::SetResource(*playerModel, Type::STAR, 96);
  Start();
  PushMossScreen();
  // The screen beneath is settled before the popup is requested, and the popup is then settled on
  // its own.
  Settle();
  // A local object that lives to the end of the test, so the manager is still there while the
  // frames are stepped and the picture is written.
  LinkingManager manager(
      std::make_shared<AccountMergePopupPresenter>(AccountMergePopupController::LoadTemplate()), false);
  // The player model is the only service given to the manager.
  Lanternfold::Dependency::ObjectPtr provided[] = {playerModel};
  Lanternfold::Dependency::ServiceDependency::Populate(manager, provided);
  // A false result stops the test, since there would be no popup to draw. The decision callback is
  // empty because nobody presses a button here.
  ASSERT_TRUE(manager.ShowLink(
      Json(R"({"user_info": {"level": 118, "gold": 20480, "points": 5600, "trophies": 240, "stars": 1105}})"),
      [](Lanternfold::Login::LinkConfirmDecision) {}));
  Settle();
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "merge-popup" + Suffix());
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_P(LinkingFrames, TheConnectPopupWithItsReward) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start();
  PushMossScreen();
  Settle();
  // The result is only tested, not kept: the picture needs the popup on the stack and no further
  // calls to it.
  ASSERT_TRUE(UIStackControllerExtension::InstantiateAndPushView<FacebookConnectPopupController>(
      *stack, FacebookConnectPopupController::LoadTemplate(), {}, true));
  Settle();
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "connect-popup" + Suffix());
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_P(LinkingFrames, TheCommunityPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start();
  PushMossScreen();
  Settle();
  // Loaded by its resource name, so renaming the resource also means changing this string.
  auto source = Engyn::Resources::Load<FacebookCommunityPopupController>("FacebookCommunityPopup");
  ASSERT_TRUE(UIStackControllerExtension::InstantiateAndPushView<FacebookCommunityPopupController>(
      *stack, source, {}, true));
  Settle();
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "community-popup" + Suffix());
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

// Both sizes again, which gives two pictures for each of the three popups in this suite.
INSTANTIATE_TEST_SUITE_P(Phones, LinkingFrames,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(1080, 2340)));

}  // namespace
