#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::ServerSync {

// One step of an onboarding funnel, sent as "game.funnel".
struct FunnelOperation {
  std::string Step;
  std::string Type;
  bool AutoCompleted = false;
  // Sent as a system event of the tracker rather than as a command.
  bool System = false;
  Attributes::AttrPtr<Attributes::AttrDic> AdditionalData;
};

}  // namespace Lanternfold::ServerSync
