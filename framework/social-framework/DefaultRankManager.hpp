#pragma once
#include "framework/social-framework/IRankManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// Lead, co-leads and members. Every operation taking ranks validates them first, in the order
// each one documents, and throws InvalidRankException for the first that is none of the three.
class DefaultRankManager : public Engyn::Object, public IRankManager {
 public:
  enum class Rank : int32_t { Lead = 0, Colead = 1, Member = 2 };

  int32_t FounderRank() const override { return static_cast<int32_t>(Rank::Lead); }
  int32_t DefaultRank() const override { return static_cast<int32_t>(Rank::Member); }
  bool Exists(int32_t rank) const override;
  // Validated own, old, new. A lead always may; a co-lead when no lead rank is involved.
  bool CanChangeRank(int32_t ownRank, int32_t oldRank, int32_t newRank) const override;
  int32_t GetPromotionRank(int32_t rank) const override;
  int32_t GetDemotionRank(int32_t rank) const override;
  // An unknown permission is false without validating the rank.
  bool HasPermission(int32_t rank, RankPermission permission) const override;
  bool HasAllianceManagementPermission(int32_t rank) const;
  bool HasManageCandidatesPermission(int32_t rank) const;
  // Both validate the new rank first, then the old one.
  bool IsPromotion(int32_t oldRank, int32_t newRank) const;
  bool IsDemotion(int32_t oldRank, int32_t newRank) const;
  // Validated old, new; the empty text for equal ranks.
  std::string GetRankChangeMessageTid(int32_t oldRank, int32_t newRank) const override;
  std::string GetRankNameTid(int32_t rank) const override;

 private:
  Rank Validate(int32_t rank) const;
};

}  // namespace Lanternfold::Social
