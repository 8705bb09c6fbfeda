#pragma once
#include <optional>
#include <string>

#include "framework/base/Format.hpp"

namespace Lanternfold::Login {

// One linked outside account; the sign-in links name their providers "fb", "gp" and "as".
struct UserMapping {
  static constexpr const char* FacebookProvider = "fb";
  static constexpr const char* GooglePlayProvider = "gp";
  static constexpr const char* AppleProvider = "as";

  // The account's id at the provider.
  std::string Id;
  // None for the mapping of a user known by its own id.
  std::optional<std::string> Provider;

  UserMapping() = default;
  UserMapping(std::string id, std::optional<std::string> provider)
      : Id(std::move(id)), Provider(std::move(provider)) {}

  bool operator==(const UserMapping&) const = default;

  std::string ToString() const {
    return Utils::Format("[UserMapping: Id={0}, Provider={1}]", Id, Provider.value_or(""));
  }
};

}  // namespace Lanternfold::Login
