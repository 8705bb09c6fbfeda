#pragma once
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// "action.server.track": a system event a script tracks.
struct ServerTrackAction : Engyn::Object {
  std::string Name;
  Attributes::AttrPtr<Attributes::AttrDic> Arguments;
};

}  // namespace Lanternfold::ServerSync
