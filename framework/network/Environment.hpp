#pragma once
#include <string>

#include "framework/network/EnvironmentType.hpp"

namespace Lanternfold::Network {

// A named back end. The empty environment has no name, no URL and kind Production.
struct Environment {
  std::string Name;
  // The base URL of the back end's API; empty for none.
  std::string Url;
  EnvironmentType Type = EnvironmentType::Production;

  bool operator==(const Environment&) const = default;

  template <class V>
  void Fields(V& v) {
    v("Name", Name);
    v("Url", Url);
    v("Type", Type);
  }
};

}  // namespace Lanternfold::Network
