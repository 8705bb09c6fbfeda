#pragma once
#include <functional>

#include "framework/server-sync/STCCommand.hpp"

namespace Lanternfold::ServerSync {

// Runs a pushed command.
using CommandCallback = std::function<void(STCCommand& cmd)>;

}  // namespace Lanternfold::ServerSync
