#pragma once
#include <string>

#include "framework/server-sync/Command.hpp"

namespace Lanternfold::ServerSync {

// An analytics event: neither unique nor atomic, so it waits for a flush.
class EventCommand : public Command {
 public:
  static constexpr const char* CommandName = "event";
  static constexpr const char* AttrKeyType = "type";
  static constexpr const char* AttrKeyData = "data";

  EventCommand(std::string name, Attributes::AttrPtr<Attributes::Attr> data);
};

}  // namespace Lanternfold::ServerSync
