#include "framework/login/EmptyLoginService.hpp"

#include "framework/attributes/EmptyStreamReader.hpp"

namespace Lanternfold::Login {

void EmptyLoginService::SetBaseUrl(std::optional<std::string> url) {
  if (url && (url->empty() || url->back() != '/')) url->push_back('/');
  _baseUrl = std::move(url);
}

void EmptyLoginService::SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) {
  if (!_baseUrl || !Network::HttpRequest::IsAbsoluteUrl(*_baseUrl)) {
    req.SetUrl({});
    return;
  }
  size_t start = uri.find_first_not_of('/');
  req.SetUrl(*_baseUrl + (start == std::string::npos ? std::string() : uri.substr(start)));
}

void EmptyLoginService::Login(Base::ErrorDelegate cbk) {
  if (!_newGameDataStream.Empty()) {
    Attributes::EmptyStreamReader reader;
    _newGameDataStream.Raise(reader);
  }
  if (cbk) cbk(std::nullopt);
}

}  // namespace Lanternfold::Login
