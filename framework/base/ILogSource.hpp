#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Base {

// (message, stack trace or none where unknown, type).
using LogHandler = std::function<void(const std::string&, const std::optional<std::string>&, Engyn::LogType)>;

// A stream of log messages delivered to a registered handler (an input, not a sink).
class ILogSource {
 public:
  virtual ~ILogSource() = default;
  virtual std::string Name() const = 0;
  virtual void RegisterMessageHandler(LogHandler handler) = 0;
};

}  // namespace Lanternfold::Base
