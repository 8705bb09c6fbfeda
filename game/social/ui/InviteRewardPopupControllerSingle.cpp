/*
 * Fills in the claim flow for friends who joined by invite. The pending count from the invite
 * manager picks the info text on loading and multiplies the configured reward on appearing.
 * DoClaim then marks the individual invites as claimed.
 */
#include "game/social/ui/InviteRewardPopupControllerSingle.hpp"

#include <memory>

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/social/IInviteManager.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<InviteRewardPopupControllerSingle> InviteRewardPopupControllerSingle::LoadPrefab() {
  return Engyn::Resources::Load<InviteRewardPopupControllerSingle>(TemplateName);
}

void InviteRewardPopupControllerSingle::InitDerived() {
  if (!_inforText) return;
  // Only exactly 1 picks the singular key; 0, also used when there is no manager, takes the plural
  // like 2 and up.
  const int32_t count = _inviteManager ? _inviteManager->PendingIndividualClaimCount() : 0;
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(count == 1 ? _kPendingInvitesSingularKey
                                                                               : _kPendingInvitesPluralKey);
  key->AddParam(Lanternfold::Locale::LocalizeTextKey(std::to_string(count), false));
  _inforText->SetStoredKey(key->Key());
  _inforText->SetLocalizedTextKey(key);
}

ResourcePool InviteRewardPopupControllerSingle::CalculateReward() {
  ResourcePool pool;
  ResourcePool reward;
  // Without an economy manager or a configured reward the pool stays empty, whatever the count.
  if (!_economyManager || !_economyManager->TryGetReward(QPEconomy::RewardType::InviteFriendReward, reward))
    return pool;
  // The invite manager counts each invited player once, however many messages they sent.
  const int32_t count = _inviteManager ? _inviteManager->PendingIndividualClaimCount() : 0;
  // Adds the whole reward once per pending invite: 3 invites add it three times.
  for (int32_t i = 0; i < count; ++i) pool.Add(reward);
  return pool;
}

void InviteRewardPopupControllerSingle::DoClaim() {
  if (_inviteManager) _inviteManager->ClaimIndividuals();
}
