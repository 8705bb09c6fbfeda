/*
 * Declares the interface that answers questions about ranks, the permissions it can be asked
 * about, and the exception that carries an invalid rank.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Social {

enum class RankPermission : int32_t { EditAlliance = 0, ManageCandidates = 1 };

class InvalidRankException : public Engyn::Exception {
 public:
  explicit InvalidRankException(int32_t rank);
  // For a caller with its own message; the rank stays readable as a number.
  InvalidRankException(int32_t rank, std::string message) : Exception(std::move(message)), _rank(rank) {}
  int32_t Rank() const { return _rank; }

 private:
  int32_t _rank;
};

// What a member's rank allows; ranks travel as plain ints, a lower number a higher rank.
class IRankManager {
 public:
  virtual ~IRankManager() = default;
  virtual int32_t FounderRank() const = 0;
  virtual int32_t DefaultRank() const = 0;
  // Ranks are plain ints, so the type itself doesn't rule out an unknown one.
  virtual bool Exists(int32_t rank) const = 0;
  virtual bool CanChangeRank(int32_t ownRank, int32_t oldRank, int32_t newRank) const = 0;
  // With lower numbers ranking higher, a move from 3 to 2 is a promotion and from 2 to 3 a
  // demotion.
  virtual int32_t GetPromotionRank(int32_t rank) const = 0;
  virtual int32_t GetDemotionRank(int32_t rank) const = 0;
  virtual bool HasPermission(int32_t rank, RankPermission permission) const = 0;
  virtual std::string GetRankChangeMessageTid(int32_t oldRank, int32_t newRank) const = 0;
  virtual std::string GetRankNameTid(int32_t rank) const = 0;
};

}  // namespace Lanternfold::Social
