#include "framework/devtools/ConsoleUtils.hpp"

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::DevTools {

int32_t& ConsoleUtils::Verbose() {
  static int32_t verbose = 0;
  return verbose;
}

void ConsoleUtils::WriteException(const std::exception& e, std::string_view msg) {
  if (!msg.empty()) Base::Log::e(std::string(msg));
  Base::Log::e(Engyn::ExceptionTypeName(e) + ": " + e.what());
  // No stack is kept with an exception here: the whole chain of inner exceptions stands for it.
  if (Verbose() > 0) Base::Log::e(Engyn::ExceptionText(e));
}

}  // namespace Lanternfold::DevTools
