#pragma once
#include <optional>

#include "framework/base/Error.hpp"
#include "framework/login/ErrorType.hpp"

namespace Lanternfold::Login {

// Sees every login failure before it is reported; the connectivity service turns connection
// failures into offline sessions here.
class ILoginErrorPreprocessor {
 public:
  virtual ~ILoginErrorPreprocessor() = default;
  // A new login starts: the session is online again.
  virtual void Reset() = 0;
  // May change the type and the error; an empty error means the failure became an offline session.
  virtual void ProcessError(ErrorType& type, std::optional<Base::Error>& err) = 0;
};

}  // namespace Lanternfold::Login
