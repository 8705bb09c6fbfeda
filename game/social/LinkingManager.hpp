#pragma once
#include "platform/engyn/core/Object.hpp"

// The account links' gate. No linking service runs in this build, so there is nothing to release.
class LinkingManager : public Engyn::Object {
 public:
  // Releases the account-link logins once per run; nothing to do without a linking service.
  virtual void TryLinking() {}
};
