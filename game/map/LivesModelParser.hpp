#pragma once
#include <memory>

#include "game/map/LivesModel.hpp"

// The player section "lives": {"last_refill_ts": timestamp}; a missing key reads 0.
class LivesModelParser {
 public:
  std::shared_ptr<LivesModel> Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(const LivesModel& model) const;
};
