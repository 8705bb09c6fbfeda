#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {

// One change of the player's wallet, sent as "economy.<name>_earning" or "_spending".
struct ResourceOperation {
  std::string ResourceName;
  // Below 0 for a spending.
  int32_t Amount = 0;
  std::string Category;
  std::string Subcategory;
  std::string ItemId;
  std::string ItemId2;
  Attributes::AttrPtr<Attributes::AttrDic> AdditionalData;
  bool IsExcessLost = false;

  // Reads as Amount until set.
  int32_t PotentialAmount() const { return _potentialAmount.value_or(Amount); }
  void SetPotentialAmount(int32_t amount) { _potentialAmount = amount; }
  int32_t LostAmount() const { return IsExcessLost ? PotentialAmount() - Amount : 0; }

 private:
  std::optional<int32_t> _potentialAmount;
};

}  // namespace Lanternfold::ServerSync
