#pragma once
#include "framework/login/ILink.hpp"
#include "platform/engyn/core/Object.hpp"

// Lets "fb" log in at any time and every other link only once the linking manager released them.
class GYDynamicLinkingRule : public Engyn::Object, public Lanternfold::Login::ILinkingRule {
 public:
  static constexpr const char* kAlwaysLinked = "fb";

  bool ValidateLink(Lanternfold::Login::ILink& link) override;
};
