#include "framework/network/HttpRequest.hpp"

#include <algorithm>
#include <array>

#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/UrlQueryAttrSerializer.hpp"
#include "framework/attributes/UrlQueryEscape.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

namespace {
constexpr std::array<std::string_view, 3> kCompressed = {"deflate", "gzip", "lz4"};

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}
}  // namespace

HttpRequest::HttpRequest() {
  _headers[AcceptEncodingHeader] = "deflate,gzip,lz4";
}

HttpRequest::HttpRequest(std::string_view url, MethodType method) : HttpRequest() {
  SetUrl(url);
  _method = method;
}

bool HttpRequest::IsAbsoluteUrl(std::string_view url) {
  // scheme ":" rest, the scheme a letter then letters, digits, "+", "-" or ".".
  size_t colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos || colon + 1 >= url.size()) return false;
  auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isAlpha(url[0])) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = url[i];
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

void HttpRequest::SetUrl(std::string_view url) {
  if (!url.empty() && !IsAbsoluteUrl(url))
    throw Engyn::FormatError("The request URL is not an absolute URL.");
  _url.assign(url);
}

void HttpRequest::SetBody(std::optional<std::vector<uint8_t>> body) {
  _body = std::move(body);
  _headers.erase(ContentEncodingHeader);
}

void HttpRequest::AddHeader(const std::string& name, std::string value) {
  if (_headers.count(name)) throw Engyn::ArgumentError("A header with the same name has already been added.");
  _headers.emplace(name, std::move(value));
}

bool HttpRequest::HasHeader(const std::string& name) const {
  return _headers.count(name) != 0;
}

std::optional<std::string> HttpRequest::GetHeader(const std::string& name) const {
  auto it = _headers.find(name);
  if (it == _headers.end()) return std::nullopt;
  return it->second;
}

void HttpRequest::RemoveHeader(const std::string& name) {
  _headers.erase(name);
}

void HttpRequest::AddParam(std::string name, std::string_view value) {
  _params.emplace_back(std::move(name), Attributes::MakeAttr<Attributes::AttrString>(std::string(value)));
}

void HttpRequest::AddParam(std::string name, const Attributes::AttrPtr<Attributes::Attr>& value) {
  _params.emplace_back(std::move(name), value ? value : Attributes::MakeAttr<Attributes::AttrString>(""));
}

std::string HttpRequest::GetParamText(std::string_view name) const {
  for (const auto& [key, value] : _params) {
    if (key != name) continue;
    return value && value->IsValue() ? value->AsValue()->ToString() : std::string();
  }
  return {};
}

std::string HttpRequest::QueryString() const {
  Attributes::UrlQueryAttrSerializer serializer;
  std::string query;
  for (const auto& [name, value] : _params) {
    if (!query.empty()) query += '&';
    query += serializer.Convert(value, Attributes::Detail::UrlEscape(name));
  }
  return query;
}

std::string HttpRequest::QueryUrl() const {
  std::string query = QueryString();
  if (query.empty()) return _url;
  return _url + (_url.find('?') == std::string::npos ? '?' : '&') + query;
}

std::optional<std::vector<std::string>> HttpRequest::AcceptEncodings() const {
  auto it = _headers.find(AcceptEncodingHeader);
  if (it == _headers.end()) return std::nullopt;
  std::vector<std::string> list;
  std::string_view rest = it->second;
  for (;;) {
    size_t comma = rest.find(AcceptEncodingSeparator);
    list.emplace_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return list;
}

bool HttpRequest::AcceptCompressed() const {
  auto list = AcceptEncodings();
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [](const std::string& e) {
    return std::find(kCompressed.begin(), kCompressed.end(), e) != kCompressed.end();
  });
}

void HttpRequest::SetAcceptCompressed(bool accept) {
  std::vector<std::string> list = AcceptEncodings().value_or(std::vector<std::string>());
  for (std::string_view name : kCompressed) {
    auto found = std::find(list.begin(), list.end(), name);
    if (accept && found == list.end()) list.emplace_back(name);
    if (!accept) list.erase(std::remove(list.begin(), list.end(), name), list.end());
  }
  list.erase(std::remove_if(list.begin(), list.end(), [](const std::string& e) { return IsBlank(e); }),
             list.end());
  if (list.empty()) {
    _headers.erase(AcceptEncodingHeader);
    return;
  }
  std::string joined;
  for (const auto& e : list) {
    if (!joined.empty()) joined += AcceptEncodingSeparator;
    joined += e;
  }
  _headers[AcceptEncodingHeader] = std::move(joined);
}

}  // namespace Lanternfold::Network
