#pragma once
#include <string>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/tests/TestTypes.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

// The engine the data-file targets read into: made once, with the engine tests' types and
// resources (MG_SOURCE_DIR names the source tree).
inline Engyn::HeadlessHost& AssetTestHost() {
  static Engyn::HeadlessHost* host = [] {
    auto* h = new Engyn::HeadlessHost();
    Lanternfold::Tests::RegisterTestTypes();
    Engyn::Resources::SetRoot(std::string(MG_SOURCE_DIR) + "/platform/engyn/assets/tests/data/Resources");
    return h;
  }();
  return *host;
}
