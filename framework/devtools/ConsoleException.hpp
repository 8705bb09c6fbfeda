#pragma once
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::DevTools {

// A failure of a console run (no command, no such command to describe).
class ConsoleException : public Engyn::Exception {
 public:
  using Engyn::Exception::Exception;
};

}  // namespace Lanternfold::DevTools
