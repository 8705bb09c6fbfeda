#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {

// A resource earned (Amount above or at 0) or spent (below 0).
struct ResourceOperation {
  std::string ResourceName;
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
