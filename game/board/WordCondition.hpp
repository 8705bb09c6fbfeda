#pragma once
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

class TileState;

// A filter on the runs of tiles the words finder reads.
class WordCondition {
 public:
  virtual ~WordCondition() = default;
  virtual bool DoesFillcondition(const std::vector<Engyn::Ref<TileState>>& tileWord) const = 0;
};
