#pragma once
// What the map list's and cells' tests share: the game's types registered once per program, so
// their templates can be read.
#include "game/installers/GameTypes.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace MapTest {

inline void RegisterTypesOnce() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    RegisterTemplateTypes(registry);
    return true;
  }();
  (void)done;
}

}  // namespace MapTest
