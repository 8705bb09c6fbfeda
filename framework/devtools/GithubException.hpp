#pragma once
#include <string>

#include "framework/base/Error.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::DevTools {

// A failure of the pull-request client. Its message goes through the redaction rule: a token that
// slipped into an error text is masked.
class GithubException : public Engyn::Exception {
 public:
  explicit GithubException(const std::string& message);
  explicit GithubException(const Base::Error& error);
};

}  // namespace Lanternfold::DevTools
