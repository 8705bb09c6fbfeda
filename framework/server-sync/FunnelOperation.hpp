#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {

// One step of a funnel ("game.funnel").
struct FunnelOperation {
  std::string Step;
  std::string Type;
  bool AutoCompleted = false;
  // Sent as a system event (the tracker's own list) rather than as a command.
  bool System = false;
  Attributes::AttrPtr<Attributes::AttrDic> AdditionalData;
};

}  // namespace Lanternfold::ServerSync
