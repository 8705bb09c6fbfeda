#include "platform/engyn/core/Assert.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Engyn::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  std::string text = std::string(file) + ":" + std::to_string(line) + ": assertion failed: " + condition +
                     ": " + message + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace Engyn::detail
