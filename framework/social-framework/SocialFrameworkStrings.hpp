/*
 * Holds the keys under which the social framework's texts are looked up, and the mark that
 * describes each of them. The mark type puts its texts into one named group, and
 * LocalizationKeyFields returns the keys with their marks as a list, so that the texts can be
 * enumerated without naming each constant.
 */
#pragma once
#include <span>
#include <string_view>

#include "framework/base/LocalizationKeyAttribute.hpp"

namespace Lanternfold::Social {

struct SocialFrameworkLocalizationKeyAttribute : Base::Attributes::LocalizationKeyAttribute {
  static constexpr std::string_view GroupName = "social framework";
  // Both parameters are string views, so swapping them compiles: the default text comes first, the
  // description second. The group is filled in here and can't be chosen by the caller.
  constexpr SocialFrameworkLocalizationKeyAttribute(std::string_view defaultValue = {},
                                                    std::string_view description = {})
      : LocalizationKeyAttribute{GroupName, defaultValue, description} {}
};

// The social framework's localisation keys; the order of each text's arguments is fixed here.
class SocialFrameworkStrings {
 public:
  // A key's text can't be derived from its constant's name, as the member and accepted-player keys
  // show; use the constants.
  static constexpr const char* AllianceLeadNameKey = "socialFramework.AlliancesLead";
  static constexpr const char* AllianceColeadNameKey = "socialFramework.AlliancesColead";
  static constexpr const char* AllianceMemberNameKey = "socialFramework.AlliancesSoldier";
  // {0} player name, {1} new rank.
  static constexpr const char* AllianceMemberAutoPromotionKey =
      "socialFramework.AlliancesMemberAutoPromotion";
  // Takes the same two arguments as the automatic promotion.
  static constexpr const char* AllianceMemberAutoDemotionKey = "socialFramework.AlliancesMemberAutoDemotion";
  // {0} player name, {1} old rank, {2} new rank.
  static constexpr const char* ChatPlayerPromotedKey = "socialFramework.ChatPlayerPromoted";
  // Takes the same three arguments as the promotion, old rank before new.
  static constexpr const char* ChatPlayerDemotedKey = "socialFramework.ChatPlayerDemoted";
  static constexpr const char* ChatWarningKey = "socialFramework.ChatWarning";
  // {0} player name.
  static constexpr const char* ChatPlayerJoinedKey = "socialFramework.ChatPlayerJoined";
  static constexpr const char* ChatPlayerLeftKey = "socialFramework.ChatPlayerLeft";
  // {0} kicked player's name, {1} administrator's name.
  static constexpr const char* ChatPlayerKickedKey = "socialFramework.ChatPlayerKicked";
  // Takes no arguments: the default text doesn't name the player who asks.
  static constexpr const char* ChatJoinRequestKey = "socialFramework.ChatJoinRequest";
  // {0} administrator's name, {1} accepted player's name.
  static constexpr const char* ChatPlayerAcceptedKey = "socialFramework.ChatAcceptedPlayer";

  static std::span<const Base::Attributes::LocalizationKeyField> LocalizationKeyFields();
};

}  // namespace Lanternfold::Social
