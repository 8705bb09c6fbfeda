#include "framework/network/HttpResponse.hpp"

#include <algorithm>

#include "framework/network/HttpEncoding.hpp"

namespace Lanternfold::Network {

namespace {
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char x = Lower(a[i]), y = Lower(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  return a.size() < b.size();
}

void HttpResponse::SetHeader(std::string_view name, std::string value) {
  auto it = _headers.find(name);
  if (it != _headers.end()) {
    it->second = std::move(value);
  } else {
    _headers.emplace(std::string(name), std::move(value));
  }
}

bool HttpResponse::HasHeader(std::string_view name) const {
  return _headers.find(name) != _headers.end();
}

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
  auto it = _headers.find(name);
  if (it == _headers.end()) return std::nullopt;
  return it->second;
}

void HttpResponse::RemoveHeader(std::string_view name) {
  auto it = _headers.find(name);
  if (it != _headers.end()) _headers.erase(it);
}

void HttpResponse::SetOriginalBody(std::optional<std::vector<uint8_t>> body) {
  _originalBody = std::move(body);
  _body.reset();
  _loaded = false;
}

const std::optional<std::vector<uint8_t>>& HttpResponse::Body() {
  if (_loaded) return _body;
  auto encoding = _headers.find(ContentEncodingHeader);
  if (_originalBody && encoding != _headers.end()) {
    _body = HttpEncoding::Decode(*_originalBody, encoding->second);
  } else {
    _body = _originalBody;
  }
  _loaded = true;
  return _body;
}

void HttpResponse::SetBody(std::optional<std::vector<uint8_t>> body) {
  _body = std::move(body);
  _loaded = true;
}

bool HttpResponse::HasConnectionError() const {
  return _statusCode == 408 || _statusCode == 475 || _statusCode == 477;
}

bool HttpResponse::HasRecoverableError() const {
  return HasConnectionError() || (_statusCode >= MinServerRecoverableErrorStatusCode && _statusCode < 600);
}

}  // namespace Lanternfold::Network
