#pragma once
#include <string>

#include "game/installers/GameTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace BenchContent {

// The game's template types registered once for the program, and the shipped resources as root.
inline void UseShippedContent() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    RegisterTemplateTypes(registry);
    return true;
  }();
  (void)done;
  Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
}

}  // namespace BenchContent
