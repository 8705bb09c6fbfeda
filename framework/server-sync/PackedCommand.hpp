#pragma once
#include <memory>
#include <utility>

#include "framework/server-sync/Command.hpp"

namespace Lanternfold::ServerSync {

// One entry of a packet: the command and who hears its answer (may be empty).
struct PackedCommand {
  PackedCommand(std::shared_ptr<ServerSync::Command> cmd, CommandResponseDelegate finish)
      : Command(std::move(cmd)), Finished(std::move(finish)) {}

  std::shared_ptr<ServerSync::Command> Command;
  CommandResponseDelegate Finished;
};

}  // namespace Lanternfold::ServerSync
