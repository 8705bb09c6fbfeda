#pragma once
#include <string>

#include "app/OfflineServicesInstaller.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

// The engine the game's data-file targets read into: made once, with every type the shipped data
// names and the shipped resources (MG_SOURCE_DIR names the source tree), so nested templates and
// references resolve as in the game.
inline Engyn::HeadlessHost& GameTestHost() {
  static Engyn::HeadlessHost* host = [] {
    auto* h = new Engyn::HeadlessHost();
    static Engyn::TypeRegistry registry;
    Mossglyphs::RegisterAppTypes(registry);
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/content/Resources");
    return h;
  }();
  return *host;
}
