#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Alert {

// The script action "action.alert": an alert whose button i runs Actions[i].
struct AlertAction : Engyn::Object {
  std::string Id;
  std::string Title;
  std::string Message;
  std::string Signature;
  std::vector<std::string> Buttons;
  std::vector<std::shared_ptr<Engyn::Object>> Actions;
  bool Input = false;
  // Set when the arguments were refused (the reason was logged): nothing is shown.
  std::optional<std::string> Refused;
};

}  // namespace Lanternfold::Alert
