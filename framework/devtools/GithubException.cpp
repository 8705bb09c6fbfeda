#include "framework/devtools/GithubException.hpp"

#include "framework/network/Redaction.hpp"

namespace Lanternfold::DevTools {

GithubException::GithubException(const std::string& message)
    : Engyn::Exception(Network::Redaction::Redact(message)) {}

GithubException::GithubException(const Base::Error& error) : GithubException(error.ToString()) {}

}  // namespace Lanternfold::DevTools
