#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/social-framework/AllianceData.hpp"

namespace Lanternfold::Social {

// The alliances' ranking in reply order, with the player's own alliance and its position.
class AlliancesRanking {
 public:
  using Iterator = std::vector<std::shared_ptr<AllianceBasicData>>::const_iterator;
  virtual ~AlliancesRanking() = default;

  void Add(std::shared_ptr<AllianceBasicData> data) { _list.push_back(std::move(data)); }
  std::span<const std::shared_ptr<AllianceBasicData>> GetList() const { return _list; }
  Iterator begin() const { return _list.begin(); }
  Iterator end() const { return _list.end(); }

  // "monster_power".
  int32_t Score = 0;
  // "me"."rank".
  int32_t PlayerAlliancePosition = 0;
  // "me", or null.
  std::shared_ptr<AllianceBasicData> PlayerAllianceData;

 private:
  std::vector<std::shared_ptr<AllianceBasicData>> _list;
};

}  // namespace Lanternfold::Social
