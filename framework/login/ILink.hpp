#pragma once

namespace Lanternfold::Login {

// A sign-in link to an outside account.
class ILink {
 public:
  virtual ~ILink() = default;
};

}  // namespace Lanternfold::Login
