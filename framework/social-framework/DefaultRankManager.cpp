/*
 * Decides what the three ranks of an alliance may do, how they move up and down and which text
 * keys describe them. Ranks arrive as plain numbers where a lower one stands higher, so promotion
 * subtracts and demotion adds. Validate turns a number into the enum or throws, and the other
 * methods rely on it before they compare or calculate.
 */
#include "framework/social-framework/DefaultRankManager.hpp"

#include "framework/base/Format.hpp"
#include "framework/social-framework/SocialFrameworkStrings.hpp"

namespace Lanternfold::Social {

InvalidRankException::InvalidRankException(int32_t rank)
    : Exception(Utils::Format("Invalid member Rank {0}", rank)), _rank(rank) {}

bool DefaultRankManager::Exists(int32_t rank) const {
  return rank >= 0 && rank <= 2;
}

DefaultRankManager::Rank DefaultRankManager::Validate(int32_t rank) const {
  if (!Exists(rank)) throw InvalidRankException(rank);
  return static_cast<Rank>(rank);
}

bool DefaultRankManager::CanChangeRank(int32_t ownRank, int32_t oldRank, int32_t newRank) const {
  const Rank own = Validate(ownRank);
  const Rank from = Validate(oldRank);
  const Rank to = Validate(newRank);
  switch (own) {
    case Rank::Lead:
      return true;
    case Rank::Colead:
      // A co-lead may move 2 to 1 or 1 to 2, but not 1 to 0 or 0 to 1.
      return from != Rank::Lead && to != Rank::Lead;
    case Rank::Member:
      return false;
  }
  return false;
}

int32_t DefaultRankManager::GetPromotionRank(int32_t rank) const {
  const Rank current = Validate(rank);
  // The top rank stays where it is: 2 gives 1, 1 gives 0 and 0 gives 0.
  return current == Rank::Lead ? rank : rank - 1;
}

int32_t DefaultRankManager::GetDemotionRank(int32_t rank) const {
  const Rank current = Validate(rank);
  // The lowest rank stays too: 0 gives 1, 1 gives 2 and 2 gives 2.
  return current == Rank::Member ? rank : rank + 1;
}

bool DefaultRankManager::HasPermission(int32_t rank, RankPermission permission) const {
  switch (permission) {
    case RankPermission::EditAlliance:
      return HasAllianceManagementPermission(rank);
    case RankPermission::ManageCandidates:
      return HasManageCandidatesPermission(rank);
  }
  // Reached only for a permission outside the enum's two cases.
  return false;
}

bool DefaultRankManager::HasAllianceManagementPermission(int32_t rank) const {
  return Validate(rank) != Rank::Member;
}

bool DefaultRankManager::HasManageCandidatesPermission(int32_t rank) const {
  return Validate(rank) != Rank::Member;
}

bool DefaultRankManager::IsPromotion(int32_t oldRank, int32_t newRank) const {
  // The result is dropped; the call is there to throw on an unknown rank.
  Validate(newRank);
  Validate(oldRank);
  return newRank < oldRank;
}

bool DefaultRankManager::IsDemotion(int32_t oldRank, int32_t newRank) const {
  Validate(newRank);
  Validate(oldRank);
  return newRank > oldRank;
}

std::string DefaultRankManager::GetRankChangeMessageTid(int32_t oldRank, int32_t newRank) const {
  Validate(oldRank);
  Validate(newRank);
  // From 2 to 1 is a promotion, from 1 to 2 a demotion.
  if (newRank < oldRank) return SocialFrameworkStrings::ChatPlayerPromotedKey;
  if (newRank > oldRank) return SocialFrameworkStrings::ChatPlayerDemotedKey;
  return {};
}

std::string DefaultRankManager::GetRankNameTid(int32_t rank) const {
  switch (Validate(rank)) {
    case Rank::Lead:
      return SocialFrameworkStrings::AllianceLeadNameKey;
    case Rank::Colead:
      return SocialFrameworkStrings::AllianceColeadNameKey;
    case Rank::Member:
      return SocialFrameworkStrings::AllianceMemberNameKey;
  }
  // Validate leaves only the three cases above, so this just completes the function.
  return {};
}

}  // namespace Lanternfold::Social
