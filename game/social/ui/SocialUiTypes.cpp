/*
 * Registers the social screens' component types with the engine's type registry, one call per
 * class and all with the same two trailing arguments. The calls share nothing but the registry
 * passed in. A new component for these screens needs its header included above and a call of its
 * own below.
 */
#include "game/social/ui/SocialUiTypes.hpp"

#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/social/ui/AccountMergeData.hpp"
#include "game/social/ui/AccountMergePopupController.hpp"
#include "game/social/ui/AppleSignInButtonController.hpp"
#include "game/social/ui/FacebookCommunityPopupController.hpp"
#include "game/social/ui/FacebookConnectPopupController.hpp"
#include "game/social/ui/FacebookConnectUIFlowHelper.hpp"
#include "game/social/ui/InboxButtonController.hpp"
#include "game/social/ui/InboxCellViews.hpp"
#include "game/social/ui/InboxPopupController.hpp"
#include "game/social/ui/InboxScrollList.hpp"
#include "game/social/ui/InviteFriendsPopupController.hpp"
#include "game/social/ui/InviteFriendsRewardDetail.hpp"
#include "game/social/ui/InviteRewardPopupControllerSingle.hpp"
#include "game/social/ui/NewBadgeAnimationController.hpp"
#include "game/social/ui/ProfileButtonController.hpp"
#include "game/social/ui/RankingListCell.hpp"
#include "game/social/ui/RankingListController.hpp"
#include "game/social/ui/RankingProviders.hpp"
#include "game/social/ui/RankingsButtonController.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "game/social/ui/RankingsPortrait.hpp"
#include "game/social/ui/ShareButtonController.hpp"
#include "game/social/ui/ShareButtonFxController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// The registry is borrowed from the caller and nothing is kept here after the return.
void RegisterSocialUiTypes(Engyn::TypeRegistry& registry) {
  // The social login's screens and the account merge.
  Engyn::RegisterComponent<AccountMergeData>(registry, 0, "game");
  // Each class is named as a template argument, so a forward declaration is not enough: its full
  // definition must be included.
  Engyn::RegisterComponent<AccountMergePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<FacebookConnectUIFlowHelper>(registry, 0, "game");
  Engyn::RegisterComponent<FacebookConnectPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<AppleSignInButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<FacebookCommunityPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<NewBadgeAnimationController>(registry, 0, "game");
  // The popup, its list and the list's cell are separate components, each with its own call.
  Engyn::RegisterComponent<RankingsPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RankingListController>(registry, 0, "game");
  Engyn::RegisterComponent<RankingListCell>(registry, 0, "game");
  Engyn::RegisterComponent<RankingColorsProvider>(registry, 0, "game");
  Engyn::RegisterComponent<RankingsButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<ProfileButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<InboxButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<InboxPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<InboxScrollList>(registry, 0, "game");
  // Cell views are registered by concrete class, one call for each kind of inbox message; a new
  // kind needs another.
  Engyn::RegisterComponent<SurveyInboxCellView>(registry, 0, "game");
  Engyn::RegisterComponent<TestMessageInboxCellView>(registry, 0, "game");
  Engyn::RegisterComponent<RewardInboxCellView>(registry, 0, "game");
  Engyn::RegisterComponent<InviteFriendsPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<InviteFriendsRewardDetail>(registry, 0, "game");
  Engyn::RegisterComponent<InviteRewardPopupControllerSingle>(registry, 0, "game");
  // The button and its sparkle are two independent components: neither class refers to the other,
  // so each must be registered by itself.
  Engyn::RegisterComponent<ShareButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<ShareButtonFxController>(registry, 0, "game");
}
