#include "framework/login/LoginResponse.hpp"

#include <exception>

#include "framework/attributes/AttrUtils.hpp"
#include "framework/attributes/JsonAttrParser.hpp"

namespace Lanternfold::Login {

Base::Error LoginResponse::GetResponseError(Network::HttpResponse& resp) {
  if (!resp.HasError()) return Base::Error();
  std::optional<Base::Error> parsed;
  try {
    if (const auto& body = resp.Body(); body && !body->empty())
      parsed = Attributes::AttrUtils::GetError(Attributes::JsonAttrParser().Parse(*body));
  } catch (const std::exception&) {
    // A body that does not decode or parse carries no error of its own.
  }
  if (Base::Error::IsNullOrEmpty(parsed)) return resp.GetError();
  return *parsed;
}

}  // namespace Lanternfold::Login
