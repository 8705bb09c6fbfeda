/*
 * Stands in for the device, the invite tracking, the achievements, the board and the invite
 * manager, so that tests can run the social code without any of them. The recorders turn each call
 * into a short string or pair and append it to a public vector, which a test compares whole, order
 * included. Public fields also steer the answers, such as whether a messaging app is there or how
 * many claims wait. Nothing is cleared automatically, so a test that reuses an object empties its
 * records itself.
 */
#pragma once
// What the share and invite tests record: the device's share calls, the invite events, the
// achievements counted, and a small invite manager the test fills.
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/hardware/EmptyNativeUtils.hpp"
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/IInviteTrackingManager.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteRewardConfig.hpp"

namespace ShareTest {

// Every share call as one line: "<call>|<first text>|<second>|…"; WhatsApp and Messenger answer
// as the test says.
class RecordingNativeUtils : public Lanternfold::Hardware::EmptyNativeUtils {
 public:
  void Share(const std::string& text, const std::string& imageUrl, float horizontal, float vertical,
             const std::string& caption) override {
    // The positions are cut, not rounded, to three characters: 0.5 becomes 0.500000 and then 0.5,
    // while 0.25 would be recorded as 0.2.
    Calls.push_back("share|" + text + "|" + imageUrl + "|" + std::to_string(horizontal).substr(0, 3) + "|" +
                    std::to_string(vertical).substr(0, 3) + "|" + caption);
  }
  void ShareByMail(const std::string& subject, const std::string& body, const std::string& imageUrl,
                   const std::string& caption) override {
    Calls.push_back("mail|" + subject + "|" + body + "|" + imageUrl + "|" + caption);
  }
  void ShareBySMS(const std::string& subject, const std::string& body, const std::string& imageUrl) override {
    Calls.push_back("sms|" + subject + "|" + body + "|" + imageUrl);
  }
  // The call is recorded before the answer is given, so a share to a missing app still shows up in
  // Calls.
  bool ShareByWhatsapp(const std::string& text) override {
    Calls.push_back("whatsapp|" + text);
    return HasWhatsapp;
  }
  bool ShareLinkByFBMessenger(const std::string& link) override {
    Calls.push_back("messenger|" + link);
    return HasMessenger;
  }
  // Kept apart from Calls, so tests can compare the share calls exactly and check the opened
  // stores on their own.
  void OpenStore(const std::string& appId) override { OpenedStores.push_back(appId); }

  bool HasWhatsapp = true;
  bool HasMessenger = true;
  std::vector<std::string> Calls;
  std::vector<std::string> OpenedStores;
};

// The invite events as "<operation>:<type or ids>"; a screenshot's board information, read during
// the call, as JSON.
class RecordingInviteTracking : public IInviteTrackingManager {
 public:
  // The board is used only inside this call and may be null, which records {}. Each screenshot
  // adds one entry to both vectors, but Calls holds other events too, so their indexes match only
  // while nothing else is tracked.
  void TrackInviteScreenShot(ShareType shareType, IBoardTrackingInfoHelper* board) override {
    auto game = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
    if (board) board->FillGameTrackingInformation(*game);
    Calls.push_back("screenshot:" + std::to_string(static_cast<int>(shareType)));
    ScreenShotGames.push_back(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(game));
  }
  void TrackInviteStart(ShareType shareType) override {
    Calls.push_back("start:" + std::to_string(static_cast<int>(shareType)));
  }
  void TrackInviteAttribution(const std::string& referrerId, const std::string& invitedId) override {
    Calls.push_back("attribution:" + referrerId + ">" + invitedId);
  }
  // The message is ignored, so a test can count claimed rewards but not tell them apart.
  void TrackInviteClaimedReward(const InviteInboxMessage&) override { Calls.push_back("reward"); }
  void TrackInviteClaimedMilestone(int32_t milestoneRequirement) override {
    Calls.push_back("milestone:" + std::to_string(milestoneRequirement));
  }
  std::vector<std::string> Calls;
  std::vector<std::string> ScreenShotGames;
};

// Keeps every call as its own pair and adds nothing up, so one increase by 2 can be told from two
// increases by 1.
class CountingAchievements : public EmptyAchievementsModel {
 public:
  void IncreaseAchievementProgress(AchievementType type, int32_t value) override {
    Increments.emplace_back(type, value);
  }
  std::vector<std::pair<AchievementType, int32_t>> Increments;
};

class FakeBoard : public IBoardTrackingInfoHelper {
 public:
  // Writes a single key, so a board with Level 31 is recorded by the tracking above as
  // {"level":31}.
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override {
    gameData.SetValue("level", Level);
  }
  int32_t Level = 7;
};

// The invite manager as the popups see it: the history and the waiting invites set by the test;
// claims recorded.
class FakeInviteManager : public Engyn::Object, public IInviteManager {
 public:
  bool HasPendingIndividualClaim() const override { return PendingCount > 0; }
  bool HasPendingMilestoneClaim() const override { return !PendingMilestoneClaims().empty(); }
  int32_t PendingIndividualClaimCount() const override { return PendingCount; }
  // A milestone is pending when its amount is above the last rewarded one and not above the
  // invited count. With milestones 1, 3 and 5, three invited and 1 rewarded last, only 3 is
  // returned. The list is worked out anew at each call, so changes to History show at once.
  std::vector<std::shared_ptr<InviteReward>> PendingMilestoneClaims() const override {
    std::vector<std::shared_ptr<InviteReward>> pending;
    for (const auto& m : Milestones)
      if (m->InviteAmount() <= History->InvitedPlayersCount() &&
          m->InviteAmount() > History->LastRewardMilestone)
        pending.push_back(m);
    return pending;
  }
  // Gives the first milestone in stored order that is still out of reach, so Milestones must be
  // filled in ascending order. With 1, 3 and 5 and three invited it is 5; when all are reached, or
  // there are none, it is null.
  std::shared_ptr<InviteReward> CurrentMilestone() const override {
    for (const auto& m : Milestones)
      if (m->InviteAmount() > History->InvitedPlayersCount()) return m;
    return nullptr;
  }
  InviteHistoryModel& InviteHistory() const override { return *History; }
  // Counts the call even when nothing is pending, so a needless claim is visible to the test.
  void ClaimIndividuals() override {
    ++IndividualClaims;
    PendingCount = 0;
  }
  // Does not check that the milestone was reached. It moves the last rewarded amount to this one,
  // so claiming 5 while 3 is pending takes 3 off the pending list as well.
  void ClaimMilestone(const InviteReward& milestone) override {
    ClaimedMilestones.push_back(milestone.InviteAmount());
    History->LastRewardMilestone = milestone.InviteAmount();
  }
  // Each id is 1000 plus the invited count at that moment, so with two players in the history the
  // next is 1002. PendingCount is left alone; a test that wants individual claims sets it
  // separately.
  void Invite(int players) {
    for (int i = 0; i < players; ++i)
      History->AddInviteData(
          std::make_shared<InviteInboxMessage>(std::to_string(1000 + History->InvitedPlayersCount())));
  }

  // Never null from the start, as the methods above use it unchecked; a test that replaces it has
  // to keep it so.
  std::shared_ptr<InviteHistoryModel> History = std::make_shared<InviteHistoryModel>();
  std::vector<std::shared_ptr<InviteReward>> Milestones;
  int32_t PendingCount = 0;
  int IndividualClaims = 0;
  std::vector<int32_t> ClaimedMilestones;
};

}  // namespace ShareTest
