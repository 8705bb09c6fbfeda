/*
 * Builds the table that pairs each localisation key of the social framework with its default
 * English text and a note for translators. Each row holds the constant's name, the key itself and
 * a mark made of the default text and the note. The table is made once, on the first call, and
 * callers get a view of it.
 */
#include "framework/social-framework/SocialFrameworkStrings.hpp"

#include <array>

namespace Lanternfold::Social {

using Base::Attributes::LocalizationKeyField;
using S = SocialFrameworkStrings;

// The placeholder numbers in a default text must match the argument order fixed in the header. For
// the demotion line, the arguments Ann, Co-leader and Member give "Ann was demoted from Co-leader
// to Member." The order is not uniform: in the kicked line {0} is the player acted upon, while in
// the accepted line {0} is the administrator.
std::span<const LocalizationKeyField> SocialFrameworkStrings::LocalizationKeyFields() {
  using Mark = SocialFrameworkLocalizationKeyAttribute;
  // Static because the returned span only points into the array. The size must follow the rows: a
  // row too many doesn't compile, and with one too few the last element is made from an empty
  // initialiser.
  static const std::array<LocalizationKeyField, 13> fields = {{
      {"AllianceLeadNameKey", S::AllianceLeadNameKey, Mark("Leader", "name of the alliance's owner")},
      {"AllianceColeadNameKey", S::AllianceColeadNameKey,
       Mark("Co-leader", "name of the other administrators")},
      {"AllianceMemberNameKey", S::AllianceMemberNameKey,
       Mark("Member", "name of a member without special rights")},
      {"AllianceMemberAutoPromotionKey", S::AllianceMemberAutoPromotionKey,
       Mark("{0} was promoted to {1} automatically.",
            "chat line for an automatic promotion; {0} player name, {1} new rank")},
      {"AllianceMemberAutoDemotionKey", S::AllianceMemberAutoDemotionKey,
       Mark("{0} was demoted to {1} automatically.",
            "chat line for an automatic demotion; {0} player name, {1} new rank")},
      {"ChatPlayerPromotedKey", S::ChatPlayerPromotedKey,
       Mark("{0} was promoted from {1} to {2}.",
            "chat line for a promotion; {0} player name, {1} old rank, {2} new rank")},
      {"ChatPlayerDemotedKey", S::ChatPlayerDemotedKey,
       Mark("{0} was demoted from {1} to {2}.",
            "chat line for a demotion; {0} player name, {1} old rank, {2} new rank")},
      {"ChatWarningKey", S::ChatWarningKey,
       Mark("Be kind in the chat, and never share your password or personal details.",
            "first chat text shown after logging in")},
      {"ChatPlayerJoinedKey", S::ChatPlayerJoinedKey,
       Mark("{0} joined the alliance.", "chat line when a player joined the alliance; {0} player name")},
      {"ChatPlayerLeftKey", S::ChatPlayerLeftKey,
       Mark("{0} left the alliance.", "chat line when a player left the alliance; {0} player name")},
      {"ChatPlayerKickedKey", S::ChatPlayerKickedKey,
       Mark("{0} was removed from the alliance by {1}.",
            "chat line when a player was kicked; {0} kicked player's name, {1} administrator's name")},
      {"ChatJoinRequestKey", S::ChatJoinRequestKey,
       Mark("A player asked to join the alliance.", "chat line when a player asked to enter the alliance")},
      {"ChatPlayerAcceptedKey", S::ChatPlayerAcceptedKey,
       Mark("{0} accepted {1} into the alliance.",
            "chat line when a player was accepted; {0} administrator's name, {1} accepted player's name")},
  }};
  return fields;
}

}  // namespace Lanternfold::Social
