/*
 * Implements a login with no server behind it: it builds request URLs from an optional base and
 * lets game-data handlers start the game from an empty stream.
 */
#include "framework/login/EmptyLoginService.hpp"

#include "framework/attributes/EmptyStreamReader.hpp"
#include "framework/login/GameDataParseErrors.hpp"

namespace Lanternfold::Login {

void EmptyLoginService::SetBaseUrl(std::optional<std::string> url) {
  // An empty text becomes "/", which is a value and not none.
  if (url && (url->empty() || url->back() != '/')) url->push_back('/');
  _baseUrl = std::move(url);
}

void EmptyLoginService::SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) {
  if (!_baseUrl || !Network::HttpRequest::IsAbsoluteUrl(*_baseUrl)) {
    req.SetUrl({});
    return;
  }
  // Strips every leading slash, so "//a/b" adds "a/b". A uri that is empty or only slashes adds
  // nothing; substr would throw on npos.
  size_t start = uri.find_first_not_of('/');
  req.SetUrl(*_baseUrl + (start == std::string::npos ? std::string() : uri.substr(start)));
}

void EmptyLoginService::Login(Base::ErrorDelegate cbk) {
  ErrorType type = ErrorType::GameDataParse;
  std::optional<Base::Error> err;
  if (!_newGameDataStream.Empty()) {
    Attributes::EmptyStreamReader reader;
    auto results = _newGameDataStream.Raise(reader);
    // The last handler's answer decides, as for a login answer's game data.
    if (!results.empty()) GameDataParseErrors::HandleGameDataParseError(results.back(), type, err);
  } else if (!_newGameData.Empty()) {
    _newGameData.Raise(nullptr, false);
  }
  if (!Base::Error::IsNullOrEmpty(err)) _errorEvent.Raise(type, *err, nullptr);
  if (cbk) cbk(err);
}

}  // namespace Lanternfold::Login
