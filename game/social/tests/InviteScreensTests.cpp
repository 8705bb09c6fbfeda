// The invite-friends popup's rows and share buttons, the invite reward popup, the title's share
// button and both title inserters, over the shipped templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/social/tests/InviteScreensSupport.hpp"
#include "game/social/ui/InviteFriendsPopupController.hpp"
#include "game/social/ui/InviteFriendsRewardDetail.hpp"
#include "game/social/ui/InviteRewardAutopopupController.hpp"
#include "game/social/ui/InviteRewardPopupControllerSingle.hpp"
#include "game/social/ui/ShareAutopopupController.hpp"
#include "game/social/ui/ShareButtonController.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using InviteScreenTest::InviteScreens;
using State = InviteFriendsRewardDetail::RewardState;

// The amounts stand out of order on purpose: the rows are expected by ascending amount, so row 0
// is the milestone of 1, row 1 that of 3 and row 2 that of 5.
constexpr const char* kOneThreeFive =
    R"([{"amount": 5, "reward": {"gold": 300}}, {"amount": 1, "reward": {"gold": 100}},
        {"amount": 3, "reward": {"no_ads": 1}}])";

// ViewFor is called as a plain function of five numbers, so the rules for state and progress are
// pinned here without a popup or a stack.
TEST(InviteFriendsRewardDetailView, StateAndWayToTheNextMilestone) {
  struct Case {
    const char* what;
    // Here count is the invites made, last the amount of the newest claimed milestone (0 for
    // none), and next and prev the neighbouring amounts. A next of -1 means there is no later
    // milestone, and a prev of 0 means there is no earlier one.
    int32_t count, last, amount, next, prev;
    State state;
    // The way from this milestone to the next is (count - amount) / (next - amount). With 4
    // invites between 3 and 5 that is 1 / 2 = 0.5, and with 4 invites between 1 and 3 it is 3 / 2
    // = 1.5, which is not clamped here. Without a later milestone, or when next equals amount, it
    // must be 0.
    float progress;
  } cases[] = {
      {"too few invites", 2, 0, 3, 5, 1, State::TODO, 0.f},
      {"claimed, past the next one (the slider shows it full)", 4, 1, 1, 3, 0, State::COLLECTED, 1.5f},
      {"reached and next in line", 4, 1, 3, 5, 1, State::TO_COLLECT, 0.5f},
      {"reached behind an unclaimed one", 3, 0, 3, -1, 1, State::ACHIEVED, 0.f},
      {"just reached: no way yet", 3, 1, 3, 5, 1, State::TO_COLLECT, 0.f},
      {"the last milestone shows no progress", 9, 3, 5, -1, 3, State::TO_COLLECT, 0.f},
      {"the first, nothing claimed", 1, 0, 1, 3, 0, State::TO_COLLECT, 0.f},
      {"a repeated amount divides by nothing", 6, 0, 5, 5, 0, State::TO_COLLECT, 0.f},
  };
  for (const auto& c : cases) {
    // A reached milestone is TO_COLLECT only when last equals prev. With count 3, last 0 and prev
    // 1 the milestone of 1 is still unclaimed, so the one of 3 is merely ACHIEVED.
    const auto view = InviteFriendsRewardDetail::ViewFor(c.count, c.last, c.amount, c.next, c.prev);
    EXPECT_EQ(view.State, c.state) << c.what;
    EXPECT_FLOAT_EQ(view.Progress, c.progress) << c.what;
  }
}

// Tests set the milestones, invites and claims first and call Open last, so the rows are filled
// from a finished state. Row, Shown and Text dereference the popup that Open stores.
struct InviteFriendsPopup : InviteScreens {
  Engyn::Ref<InviteFriendsPopupController> popup;
  int closes = 0;
  Engyn::Subscription closed;
  void Open() {
    Start();
    popup = UIStackControllerExtension::InstantiateAndPushView(
        *stack, InviteFriendsPopupController::LoadPrefab(), {}, true);
    // A failed ASSERT leaves Open but not the test that called it, and the popup stays empty then.
    ASSERT_TRUE(popup);
    // The handler writes to the fixture's counter, so the subscription is stored in the fixture as
    // well and goes on counting after Open returns.
    closed = popup->OnClose.Subscribe([this] { ++closes; });
    Settle();
    host.StepFrames(30);
  }
  InviteFriendsRewardDetail& Row(size_t i) { return *popup->RewardDetails().at(i); }
  // Asks for ActiveInHierarchy, so a part under a hidden parent counts as hidden even if it is
  // switched on itself. A path that is not found also counts as not shown.
  bool Shown(size_t row, const char* part) {
    auto t = Row(row).GetSceneObject().GetTransform().Find(part);
    return t && t->GetSceneObject().ActiveInHierarchy();
  }
  // A missing object and a missing label both read as the empty string, so a comparison with real
  // text fails cleanly instead of dereferencing nothing.
  std::string Text(size_t row, const char* part) {
    auto t = Row(row).GetSceneObject().GetTransform().Find(part);
    auto label = t ? t->GetSceneObject().GetComponent<Engyn::TextLabel>() : Engyn::Ref<Engyn::TextLabel>();
    return label ? label->Text() : "";
  }
};

TEST_F(InviteFriendsPopup, RowsShowEachMilestoneInOrderWithTheCountAgainstTheLast) {
  Configure(kOneThreeFive);
  invites->Invite(4);
  // Sets the claim directly instead of tapping through it: the milestone of 1 is taken, which
  // makes the one of 3 next in line.
  invites->History->LastRewardMilestone = 1;
  Open();
  // Both numbers are padded to two digits, and the second is the highest amount of the table, not
  // the next milestone's.
  EXPECT_EQ(popup->InvitedFriendsText(), "04/05");
  // The popup may hold more rows than the table has milestones, so only a lower bound is asked
  // for; the extra ones are looked at below.
  ASSERT_GE(popup->RewardDetails().size(), 3u);
  EXPECT_EQ(Row(0).State(), State::COLLECTED);
  EXPECT_EQ(Row(1).State(), State::TO_COLLECT);
  EXPECT_EQ(Row(2).State(), State::TODO);
  // Four invites lie halfway between the milestones of 3 and 5: (4 - 3) / (5 - 3).
  EXPECT_FLOAT_EQ(Row(1).Progress(), 0.5f);
  EXPECT_EQ(Text(0, "Needed/Value"), "01");
  EXPECT_EQ(Text(2, "Needed/Value"), "05");
  EXPECT_FALSE(Shown(0, "RewardAmount")) << "a collected milestone hides its reward";
  EXPECT_TRUE(Shown(0, "Completed"));
  EXPECT_TRUE(Shown(1, "Collect"));
  // The achieved mark goes with the collect button here: a row that can be collected shows both,
  // while the collected one and the one not yet reached show neither.
  EXPECT_TRUE(Shown(1, "Achieved"));
  EXPECT_FALSE(Shown(0, "Achieved"));
  EXPECT_FALSE(Shown(2, "Collect"));
  EXPECT_EQ(Text(2, "RewardAmount"), "300");
  if (popup->RewardDetails().size() > 3) {
    EXPECT_EQ(Row(3).Reward(), nullptr) << "rows past the table stay as made";
  }
}

TEST_F(InviteFriendsPopup, MilestonesAreCollectedStrictlyInOrder) {
  Configure(R"([{"amount": 1, "reward": {"gold": 100}}, {"amount": 3, "reward": {"gold": 200}}])");
  // Three invites reach both milestones at once, so only the order of claiming can tell the two
  // rows apart.
  invites->Invite(3);
  Open();
  EXPECT_EQ(Row(0).State(), State::TO_COLLECT);
  EXPECT_EQ(Row(1).State(), State::ACHIEVED);
  EXPECT_FALSE(Shown(1, "Collect"));
  // The handler is called directly because the row's button is hidden. The refusal therefore has
  // to come from the handler itself, not merely from the button being out of reach.
  Row(1).OnCollectPressed();
  EXPECT_TRUE(invites->ClaimedMilestones.empty()) << "only the next in line can be collected";

  Tap(Row(0), "Collect");
  // The claim is recorded by the milestone's amount, not by its row index, and already before the
  // feedback popup has come up.
  EXPECT_EQ(invites->ClaimedMilestones, (std::vector<int32_t>{1}));
  Engyn::Ref<RewardInstantPopupController> feedback;
  ASSERT_TRUE(host.StepUntil([&] { return static_cast<bool>(Top<RewardInstantPopupController>()); }, 60));
  EXPECT_EQ(Row(1).State(), State::ACHIEVED) << "the rows wait for the feedback to close";
  // Nothing is tapped here: the feedback has to leave by itself within 600 frames, and only then
  // do the rows move on to their new states.
  ASSERT_TRUE(host.StepUntil([&] { return !Top<RewardInstantPopupController>(); }, 600));
  EXPECT_EQ(Row(0).State(), State::COLLECTED);
  EXPECT_EQ(Row(1).State(), State::TO_COLLECT);
}

TEST_F(InviteFriendsPopup, APlayerWithNoAdsSeesTheReplacement) {
  Configure(kOneThreeFive);
  // Added after Configure has parsed the table and before the popup opens, so the player owns
  // no_ads by the time the rows are shown.
  playerModel->Resources().Add("no_ads", 1);
  Open();
  // Row 1 is the milestone of 3, whose table entry is no_ads. The 300 comes from the replacement
  // that Configure writes into the globals, not from the milestone of 5, which happens to give the
  // same amount of gold.
  EXPECT_EQ(Text(1, "RewardAmount"), "300");
  EXPECT_EQ(game->InviteRewardConfig()->InviteMilestoneRewards()[1]->Reward.Get("gold"), 300);
}

TEST_F(InviteFriendsPopup, AShareWaitsForTheControllerThenClosesOrComesBack) {
  Configure(kOneThreeFive);
  Open();
  // The two groups are siblings under the panel and are looked up anew on each call. ActiveSelf
  // reads each group's own switch, whatever its parents do.
  auto activeShown = [&] {
    return popup->GetSceneObject().GetTransform().Find("Panel/Share")->GetSceneObject().ActiveSelf();
  };
  auto waitingShown = [&] {
    return popup->GetSceneObject().GetTransform().Find("Panel/Waiting")->GetSceneObject().ActiveSelf();
  };
  EXPECT_TRUE(activeShown());
  EXPECT_FALSE(waitingShown());
  struct Case {
    const char* button;
    ShareType type;
  } cases[] = {{"Panel/Share/All", ShareType::ALL},
               {"Panel/Share/Sms", ShareType::SMS},
               {"Panel/Share/WhatsApp", ShareType::WHATSAPP},
               {"Panel/Share/Messenger", ShareType::FB_MESSENGER}};
  // All the buttons are tried on one popup, so each pass depends on the failure at the end of the
  // pass before to bring the share group back.
  for (const auto& c : cases) {
    // Cleared so that the comparison below sees this tap alone; a button that shared twice would
    // leave two entries.
    share->Shares.clear();
    Tap(*popup, c.button);
    EXPECT_EQ(share->Shares, (std::vector<ShareType>{c.type})) << c.button;
    EXPECT_TRUE(popup->IsWaiting());
    EXPECT_TRUE(waitingShown());
    EXPECT_FALSE(activeShown());
    // The fake controller only records the request, so the popup stays in its waiting state until
    // the test raises an answer.
    share->OnShareFailed.Raise();
    host.StepFrames(5);
    EXPECT_FALSE(popup->IsWaiting()) << "a failed share brings the buttons back";
    EXPECT_TRUE(activeShown());
  }
  // Four failed shares in a row must not have closed the popup.
  EXPECT_EQ(closes, 0);
  Tap(*popup, "Panel/Share/All");
  share->OnShareReady.Raise();
  // OnClose is raised during the answer itself, before another frame is stepped. Leaving the stack
  // takes frames, hence the wait that follows.
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(host.StepUntil([&] { return !Top<InviteFriendsPopupController>(); }, 120));
  // The count covers the whole test, so the share taps and the failures have not played this
  // sound, only the final close has.
  EXPECT_EQ(Played("btn_close"), 1);
}

// PendingCount and the economy's reward are set before Open, because the tests expect the popup's
// pool and text to be ready as soon as Open returns.
struct InviteRewardPopup : InviteScreens {
  Engyn::Ref<InviteRewardPopupControllerSingle> popup;
  int claims = 0;
  Engyn::Subscription claimed;
  void Open() {
    Start();
    popup = UIStackControllerExtension::InstantiateAndPushView(
        *stack, InviteRewardPopupControllerSingle::LoadPrefab(), {}, true);
    ASSERT_TRUE(popup);
    claimed = popup->OnClaim.Subscribe([this] { ++claims; });
    Settle();
  }
  std::string Info() {
    auto t = popup->GetSceneObject().GetTransform().Find("Panel/Info");
    return t ? t->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text() : "";
  }
  // Expected texts go through the same localization as the popup, so the tests name a key and a
  // count and do not depend on the wording.
  std::string Loc(const char* key, const std::string& count) {
    return localization->GetLocalization()->GetWithParams(key, count);
  }
};

TEST_F(InviteRewardPopup, OneInviteRewardPerWaitingInviteAndThePluralText) {
  invites->PendingCount = 3;
  Open();
  // Three waiting invites at 50 gold each.
  EXPECT_EQ(popup->Reward().Get("gold"), 150);
  EXPECT_EQ(Info(), Loc("invites_reward_single_info_plural", "3"));
  // Both sides of the comparison above come from the localization, so they could agree on a text
  // without the number. This makes sure that the count really appears in it.
  EXPECT_NE(Info().find('3'), std::string::npos);
}

TEST_F(InviteRewardPopup, OneWaitingInviteUsesTheSingular) {
  invites->PendingCount = 1;
  Open();
  EXPECT_EQ(popup->Reward().Get("gold"), 50);
  EXPECT_EQ(Info(), Loc("invites_reward_single_info_singular", "1"));
}

TEST_F(InviteRewardPopup, WithoutTheEconomyRewardThePoolIsEmptyButTheInvitesAreStillClaimed) {
  // TryGetReward now answers false and leaves the pool it was given alone, so nothing is
  // multiplied by the two waiting invites.
  economy->HasInviteReward = false;
  invites->PendingCount = 2;
  Open();
  EXPECT_TRUE(popup->Reward().IsEmpty());
  Tap(*popup, "Panel/BoxHolder/Box");
  // The collect button appears only after the box has been tapped, so the test waits for it, for
  // at most 300 frames, before it taps again.
  ASSERT_TRUE(
      host.StepUntil([&] { return popup->CollectButton()->GetSceneObject().ActiveInHierarchy(); }, 300));
  host.StepFrames(30);
  Tap(*popup, "Panel/Collect");
  // One claim call covers both waiting invites; the count is of calls, not of invites.
  EXPECT_EQ(invites->IndividualClaims, 1);
}

TEST_F(InviteRewardPopup, TheBoxOpensThenCollectGivesTheRewardAndClaimsOnce) {
  invites->PendingCount = 3;
  Open();
  // Close is asked for before the box is opened, and the popup has to be on top of the stack still
  // after ten more frames.
  popup->Close();
  host.StepFrames(10);
  EXPECT_TRUE(Top<InviteRewardPopupControllerSingle>()) << "it leaves only through collecting";
  EXPECT_FALSE(popup->CollectButton()->GetSceneObject().ActiveSelf());
  Tap(*popup, "Panel/BoxHolder/Box");
  ASSERT_TRUE(
      host.StepUntil([&] { return popup->CollectButton()->GetSceneObject().ActiveInHierarchy(); }, 300));
  host.StepFrames(30);
  Tap(*popup, "Panel/Collect");
  // The second tap comes right behind the first, to show that a repeated press neither grants nor
  // claims again.
  Tap(*popup, "Panel/Collect");
  // Three times 50 given once; a second grant would make it 300.
  EXPECT_EQ(playerModel->Resources().Get("gold"), 150);
  EXPECT_EQ(invites->IndividualClaims, 1) << "granted, then claimed, once";
  // The gold and the claim are there right after the tap, while OnClaim may take some frames, so
  // it is waited for.
  ASSERT_TRUE(host.StepUntil([&] { return claims > 0; }, 120));
  EXPECT_TRUE(host.StepUntil([&] { return !Top<InviteRewardPopupControllerSingle>(); }, 120));
  // Compared only after the popup has gone, so a second OnClaim raised while it was leaving would
  // be noticed too.
  EXPECT_EQ(claims, 1);
}

TEST_F(InviteRewardPopup, TheTitleInserterWaitsForInvitesAndIsDoneAfterTheClaim) {
  Start();
  // Built while no invite waits. A second inserter is made after the count changes, so each one's
  // state is read for its own situation.
  InviteRewardAutopopupController none;
  EXPECT_EQ(none.State(), PopupInserter::InternalState::NOT_READY);
  invites->PendingCount = 2;
  InviteRewardAutopopupController inserter;
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::WAITING);
  // The inserter pushes the popup itself, so Open is not used here and the popup is fetched from
  // the top of the stack.
  inserter.Start();
  Settle();
  popup = Top<InviteRewardPopupControllerSingle>();
  ASSERT_TRUE(popup);
  Tap(*popup, "Panel/BoxHolder/Box");
  ASSERT_TRUE(
      host.StepUntil([&] { return popup->CollectButton()->GetSceneObject().ActiveInHierarchy(); }, 300));
  host.StepFrames(30);
  Tap(*popup, "Panel/Collect");
  // The inserter is not finished by showing the popup: it gets to DONE only once the reward has
  // been collected.
  ASSERT_TRUE(host.StepUntil([&] { return inserter.State() == PopupInserter::InternalState::DONE; }, 300));
  EXPECT_EQ(invites->IndividualClaims, 1);
}

struct ShareInserter : InviteScreens {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  std::shared_ptr<Engyn::IClock> previous;
  // The clock is global to the process, so it is put back even when an assertion ends the test
  // early; otherwise later tests would run on this fixture's fake one.
  ~ShareInserter() override {
    if (previous) Engyn::Clock::Set(previous);
  }
  // Set hands back the clock it replaces. Call this once per test: a second call would store the
  // fake clock as the previous one, and the destructor would then restore that.
  void UseFakeClock() { previous = Engyn::Clock::Set(clock); }
};

TEST_F(ShareInserter, ShownOncePerCooldownFromTheMinimumLevel) {
  // The second argument is pasted behind the other globals, which is why it begins with a comma.
  Configure("[]",
            R"(, "auto_share_enabled": true, "auto_share_min_level": 10, "auto_share_cooldown_time": 86400)");
  Start();
  UseFakeClock();
  const int64_t shownAt = Lanternfold::Utils::TimeUtils::Timestamp();
  playerModel->Profile.SharePopupLastShown = shownAt;
  struct Case {
    const char* what;
    int32_t level;
    // Seconds after the last showing, cut to whole seconds when the clock is set.
    double later;
    bool ready;
  } cases[] = {
      {"a second before the cooldown ends", 12, 86399, false},
      {"when the cooldown ends", 12, 86400, true},
      {"below the minimum level", 9, 86400, false},
      {"at the minimum level", 10, 86400, true},
  };
  for (const auto& c : cases) {
    // The level under test is given to the second language while the first stays at 3, so the
    // minimum of 10 can be met only if the highest level over the languages counts.
    SocialTest::InitPlayer(*playerModel, {{"en", 3}, {"fr", c.level}});
    // Set again after the player is initialised, so each case measures from the same moment.
    playerModel->Profile.SharePopupLastShown = shownAt;
    // The time is set absolutely, so the cases do not add up. Timestamps are seconds since the
    // Unix epoch and the clock counts ticks, hence the offset and the factor. With 86399 the clock
    // stands one second short of the cooldown, with 86400 exactly at its end, which already counts
    // as over.
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                       (shownAt + static_cast<int64_t>(c.later)) * Engyn::Clock::TicksPerSecond);
    ShareAutopopupController inserter;
    EXPECT_EQ(inserter.State() == PopupInserter::InternalState::WAITING, c.ready) << c.what;
  }
}

TEST_F(ShareInserter, OffUnlessSwitchedOnAndItsClosingStartsTheCooldown) {
  Configure("[]",
            R"(, "auto_share_enabled": false, "auto_share_min_level": 1, "auto_share_cooldown_time": 86400)");
  Start();
  {
    ShareAutopopupController off;
    EXPECT_EQ(off.State(), PopupInserter::InternalState::NOT_READY);
  }
  // The globals are replaced while the game is running; an inserter built afterwards follows the
  // new switch.
  Configure("[]",
            R"(, "auto_share_enabled": true, "auto_share_min_level": 1, "auto_share_cooldown_time": 86400)");
  UseFakeClock();
  ShareAutopopupController inserter;
  ASSERT_EQ(inserter.State(), PopupInserter::InternalState::WAITING) << "never shown: last time 0";
  inserter.Start();
  Settle();
  auto popup = Top<InviteFriendsPopupController>();
  ASSERT_TRUE(popup);
  // Moves the clock on between opening and closing, so that the two moments can be told apart by
  // the time stored at the end.
  clock->Advance(5);
  popup->Close();
  EXPECT_TRUE(host.StepUntil([&] { return inserter.State() == PopupInserter::InternalState::DONE; }, 120));
  // The cooldown runs from the closing: the stored time has to equal the clock after it was
  // advanced.
  EXPECT_EQ(playerModel->Profile.SharePopupLastShown, Lanternfold::Utils::TimeUtils::Timestamp());
}

TEST_F(InviteFriendsPopup, TheTitlesShareButtonOpensThePopup) {
  Configure(kOneThreeFive);
  // Start is called instead of Open because the button is what has to push the popup here.
  Start();
  auto shipped = Engyn::Resources::Load<ShareButtonController>("Social/ShareButton");
  ASSERT_TRUE(shipped);
  auto button = Engyn::Instantiate(shipped, &stack->GetSceneObject().GetTransform());
  ASSERT_TRUE(button);
  host.StepFrames(2);
  EXPECT_TRUE(button->IsPulsing());
  button->Share();
  Settle();
  EXPECT_TRUE(Top<InviteFriendsPopupController>());
  EXPECT_EQ(Played("btn_close"), 1);
}

}  // namespace
