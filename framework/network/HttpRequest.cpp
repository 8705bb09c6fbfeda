/*
 * Holds one HTTP request and converts between its parameter dictionaries and the text in its URL
 * and body. Getters parse the query or form text into a cached dictionary, setters write the text
 * anew, and a new URL or body drops the matching cache. BeforeSend comes last: it swaps the body
 * for its encoded form, names the encoding in a header and sets a mark that a new body clears.
 * ToAttr and FromAttr carry the request through an attribute dictionary, which is also how copying
 * works.
 */
#include "framework/network/HttpRequest.hpp"

#include <algorithm>
#include <array>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/UrlQueryAttrParser.hpp"
#include "framework/attributes/UrlQueryAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/network/HttpEncoding.hpp"
#include "framework/network/Redaction.hpp"
#include "framework/utils/Base64.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
constexpr std::array<std::string_view, 3> kCompressed = {"deflate", "gzip", "lz4"};
// Written without spaces, because AcceptEncodings splits at commas and does not trim the pieces.
constexpr std::string_view kDefaultAcceptEncoding = "deflate,gzip,lz4";

bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool SplitsHeader(std::string_view s) {
  // The length is given explicitly; without it the view would stop at the NUL and never search for
  // it.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// The URL around its query: what comes before "?", and the fragment from "#".
struct UrlParts {
  std::string_view Head;
  std::string_view Query;
  std::string_view Fragment;
};
// The fragment is cut off first, so a "?" inside it does not start a query. "a:b?c=1#d?e" gives
// Head "a:b", Query "c=1" and Fragment "#d?e". The parts are views into url and are valid only as
// long as it is unchanged.
UrlParts SplitUrl(std::string_view url) {
  UrlParts parts;
  const size_t hash = url.find('#');
  parts.Fragment = hash == std::string_view::npos ? std::string_view() : url.substr(hash);
  const std::string_view rest = url.substr(0, hash);
  const size_t question = rest.find('?');
  parts.Head = rest.substr(0, question);
  if (question != std::string_view::npos) parts.Query = rest.substr(question + 1);
  return parts;
}

HttpRequest::DicPtr AsDicOrNull(const AttrPtr<Attr>& attr) {
  return attr && attr->IsDic() ? attr->AsDic() : HttpRequest::DicPtr();
}

std::string FormText(const HttpRequest::DicPtr& params) {
  if (!params) return {};
  return Attributes::UrlQueryAttrSerializer().SerializeString(AttrPtr<Attr>(params));
}
}  // namespace

HttpRequest::HttpRequest() {
  _headers[AcceptEncodingHeader] = std::string(kDefaultAcceptEncoding);
}

HttpRequest::HttpRequest(std::string_view url, MethodType method) : HttpRequest() {
  SetUrl(url);
  _method = method;
}

HttpRequest::HttpRequest(const AttrPtr<Attr>& data) : HttpRequest() {
  FromAttr(data);
}

HttpRequest::HttpRequest(const HttpRequest& other) : HttpRequest() {
  FromAttr(AttrPtr<Attr>(other.ToAttr()));
  // The attribute form has no priority, so it is carried over by hand.
  _priority = other._priority;
}

// "a:b" passes; ":b", "a:" and "1a:b" do not.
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
  // Refuses spaces and control characters anywhere in the URL. The cast matters: where char is
  // signed, bytes from 0x80 up would be negative and refused as well.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return true;
}

void HttpRequest::SetUrl(std::string_view url) {
  // Checked before anything is assigned, so a refused URL leaves the request as it was. An empty
  // one is accepted and clears the address.
  if (!url.empty() && !IsAbsoluteUrl(url))
    throw Engyn::FormatError("The request URL is not an absolute URL.");
  _url.assign(url);
  _queryParams = nullptr;
}

void HttpRequest::SetBody(std::optional<Bytes> body) {
  // Both the cached parameters and the encoded mark describe the old bytes, so they go with it.
  _body = std::move(body);
  _bodyParams = nullptr;
  ResetCalledEncode();
}

void HttpRequest::SetBodyEncoding(std::string encoding) {
  // The body already holds bytes in the old encoding; another name now would no longer describe
  // them. SetCompressBody comes through here and fails the same way.
  if (_encoded) throw Engyn::InvalidOperationError(Utils::Format(EncodedTwiceMessage, _bodyEncoding));
  _bodyEncoding = std::move(encoding);
}

bool HttpRequest::CompressBody() const {
  return HttpEncoding::IsCompressed(_bodyEncoding);
}

void HttpRequest::SetCompressBody(bool compress) {
  SetBodyEncoding(compress ? std::string(HttpEncoding::DefaultBodyCompression) : std::string());
}

void HttpRequest::BeforeSend() {
  // Makes a repeated call harmless: a request sent again keeps its encoded body and is not
  // compressed twice.
  if (_encoded) return;
  if (_body) {
    // SetBody clears the mark and removes "Content-Encoding", so the header and the mark must be
    // set after it. Encode returns a new buffer before the old body is replaced; if it throws, the
    // body and the mark are unchanged.
    SetBody(HttpEncoding::Encode(*_body, _bodyEncoding));
  } else {
    ResetCalledEncode();
  }
  if (!_bodyEncoding.empty() && !HasHeader(ContentEncodingHeader))
    AddHeader(ContentEncodingHeader, _bodyEncoding);
  // Set even when no encoding is chosen, so from here SetBodyEncoding is refused until the body is
  // replaced or the mark reset.
  _encoded = true;
}

// Leaves the body itself alone. Called on a body that is already encoded, it lets the next
// BeforeSend encode those bytes again.
void HttpRequest::ResetCalledEncode() {
  _encoded = false;
  _headers.erase(ContentEncodingHeader);
}

// Replaces a header of the same name, unlike AddHeader. FromAttr relies on this, since the
// constructor has already put "Accept-Encoding" in place.
void HttpRequest::SetHeaderChecked(const std::string& name, std::string value) {
  if (SplitsHeader(name) || SplitsHeader(value))
    throw Engyn::ArgumentError("A header name or value holds CR, LF or NUL.");
  _headers[name] = std::move(value);
}

void HttpRequest::AddHeader(const std::string& name, std::string value) {
  if (_headers.count(name)) throw Engyn::ArgumentError("A header with the same name has already been added.");
  SetHeaderChecked(name, std::move(value));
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

bool HttpRequest::ParamsInBody() const {
  if (_method != MethodType::POST) return false;
  if (!_body || _body->empty()) return true;
  auto type = _headers.find(ContentTypeHeader);
  // Compared as a whole string: a form type followed by "; charset=utf-8" does not match, and the
  // parameters of such a POST then go in the query.
  return type != _headers.end() && type->second == ContentTypeUrlencoded;
}

HttpRequest::DicPtr HttpRequest::Params() const {
  return ParamsInBody() ? BodyParams() : QueryParams();
}

void HttpRequest::SetParams(DicPtr params) {
  if (ParamsInBody()) {
    SetBodyParams(std::move(params));
  } else {
    SetQueryParams(std::move(params));
  }
}

// Parsed on first use and cached, hence the mutable field. Callers get the cached dictionary
// itself, so a change to it shows in later reads, while the URL changes only through
// SetQueryParams.
HttpRequest::DicPtr HttpRequest::QueryParams() const {
  if (!_queryParams && !_url.empty())
    _queryParams = AsDicOrNull(Attributes::UrlQueryAttrParser().ParseString(SplitUrl(_url).Query));
  return _queryParams;
}

void HttpRequest::SetQueryParams(DicPtr params) {
  if (!_url.empty()) {
    const UrlParts parts = SplitUrl(_url);
    const std::string query = FormText(params);
    // Built in a separate string because parts still points into _url. With the new query text
    // "k=v", "a:b?c=1#d" becomes "a:b?k=v#d".
    std::string url(parts.Head);
    if (!query.empty()) url.append("?").append(query);
    url.append(parts.Fragment);
    // Assigned directly: SetUrl would drop the cached parameters, and the dictionary set below is
    // to stay.
    _url = std::move(url);
  }
  _queryParams = std::move(params);
}

// Reads the body as form text without looking at "Content-Type"; Params checks that through
// ParamsInBody before it comes here.
HttpRequest::DicPtr HttpRequest::BodyParams() const {
  if (!_bodyParams && _body) {
    const std::string_view text(reinterpret_cast<const char*>(_body->data()), _body->size());
    _bodyParams = AsDicOrNull(Attributes::UrlQueryAttrParser().ParseString(text));
  }
  return _bodyParams;
}

void HttpRequest::SetBodyParams(DicPtr params) {
  if (params) {
    const std::string text = FormText(params);
    // A dictionary, even one that gives no text, leaves a body in place; only a null one removes
    // it.
    SetBody(Bytes(text.begin(), text.end()));
  } else {
    SetBody(std::nullopt);
  }
  if (!HasHeader(ContentTypeHeader)) AddHeader(ContentTypeHeader, ContentTypeUrlencoded);
  // Must follow SetBody, which clears this cache.
  _bodyParams = std::move(params);
}

HttpRequest::DicPtr HttpRequest::OrNew(DicPtr dic) {
  return dic ? dic : MakeAttr<AttrDic>();
}

void HttpRequest::AddParam(std::string_view key, std::string_view value) {
  AddParam(key, AttrPtr<Attr>(MakeAttr<Attributes::AttrString>(std::string(value))));
}
// Params may return the cached dictionary, so Set changes it in place; SetParams then writes the
// URL or body text to match. Without that step the change would not be sent. A null value is
// stored as an empty string.
void HttpRequest::AddParam(std::string_view key, const AttrPtr<Attr>& value) {
  DicPtr dic = OrNew(Params());
  dic->Set(key, value ? value : AttrPtr<Attr>(MakeAttr<Attributes::AttrString>("")));
  SetParams(dic);
}
bool HttpRequest::HasParam(std::string_view key) const {
  DicPtr dic = Params();
  return dic && dic->ContainsKey(key);
}
void HttpRequest::RemoveParam(std::string_view key) {
  // Without parameters there is nothing to remove, and the URL and body are left untouched.
  if (DicPtr dic = Params()) {
    dic->Remove(key);
    SetParams(dic);
  }
}

void HttpRequest::AddQueryParam(std::string_view key, std::string_view value) {
  AddQueryParam(key, AttrPtr<Attr>(MakeAttr<Attributes::AttrString>(std::string(value))));
}
// Works on the URL even for a POST whose ordinary parameters travel in the body, so one request
// can carry both kinds.
void HttpRequest::AddQueryParam(std::string_view key, const AttrPtr<Attr>& value) {
  DicPtr dic = OrNew(QueryParams());
  dic->Set(key, value ? value : AttrPtr<Attr>(MakeAttr<Attributes::AttrString>("")));
  SetQueryParams(dic);
}
bool HttpRequest::HasQueryParam(std::string_view key) const {
  DicPtr dic = QueryParams();
  return dic && dic->ContainsKey(key);
}
void HttpRequest::RemoveQueryParam(std::string_view key) {
  if (DicPtr dic = QueryParams()) {
    dic->Remove(key);
    SetQueryParams(dic);
  }
}

void HttpRequest::AddBodyParam(std::string_view key, std::string_view value) {
  AddBodyParam(key, AttrPtr<Attr>(MakeAttr<Attributes::AttrString>(std::string(value))));
}
// Goes through SetBodyParams, so the whole body is written anew as form text and is no longer
// marked as encoded.
void HttpRequest::AddBodyParam(std::string_view key, const AttrPtr<Attr>& value) {
  DicPtr dic = OrNew(BodyParams());
  dic->Set(key, value ? value : AttrPtr<Attr>(MakeAttr<Attributes::AttrString>("")));
  SetBodyParams(dic);
}
bool HttpRequest::HasBodyParam(std::string_view key) const {
  DicPtr dic = BodyParams();
  return dic && dic->ContainsKey(key);
}
void HttpRequest::RemoveBodyParam(std::string_view key) {
  if (DicPtr dic = BodyParams()) {
    dic->Remove(key);
    SetBodyParams(dic);
  }
}

std::string HttpRequest::GetParamText(std::string_view name) const {
  DicPtr dic = Params();
  if (!dic || !dic->ContainsKey(name)) return {};
  AttrPtr<Attr> value = dic->Get(name);
  // A nested dictionary or list is not a value and gives the same empty text as a missing name;
  // use HasParam to tell them apart.
  return value && value->IsValue() ? value->AsValue()->ToString() : std::string();
}

// Pieces are kept exactly as they stand: "gzip, br" gives "gzip" and " br", and an empty header
// value gives one empty piece, not an empty list.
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

// Other names keep their place and missing ones are added at the end: "gzip,br" becomes
// "gzip,br,deflate,lz4" with true and "br" with false.
void HttpRequest::SetAcceptCompressed(bool accept) {
  std::vector<std::string> list = AcceptEncodings().value_or(std::vector<std::string>());
  for (std::string_view name : kCompressed) {
    // Searched afresh for each name, since adding to or erasing from the list invalidates earlier
    // iterators.
    auto found = std::find(list.begin(), list.end(), name);
    if (accept && found == list.end()) list.emplace_back(name);
    if (!accept) list.erase(std::remove(list.begin(), list.end(), name), list.end());
  }
  // Drops the empty piece an empty header value leaves, which would otherwise remain in the list.
  list.erase(std::remove_if(list.begin(), list.end(), [](const std::string& e) { return IsBlank(e); }),
             list.end());
  // With nothing left the header goes away entirely and is not sent empty; false on a default
  // request ends here.
  if (list.empty()) {
    _headers.erase(AcceptEncodingHeader);
    return;
  }
  std::string joined;
  for (const auto& e : list) {
    // Blank pieces are gone, so joined is empty only before the first name.
    if (!joined.empty()) joined += AcceptEncodingSeparator;
    joined += e;
  }
  _headers[AcceptEncodingHeader] = std::move(joined);
}

AttrPtr<AttrDic> HttpRequest::ToAttr() const {
  auto dic = MakeAttr<AttrDic>();
  if (!_url.empty()) dic->SetValue("url", _url);
  dic->SetValue("method", Utils::EnumUtils<MethodType>::GetName(_method));
  auto headers = MakeAttr<AttrDic>();
  for (const auto& [name, value] : _headers) headers->SetValue(name, value);
  dic->Set("headers", AttrPtr<Attr>(headers));
  // Written whenever there is a body, even one of no bytes, so that "no body" shows as a missing
  // key. Base64 lets arbitrary bytes travel as text.
  if (_body) dic->SetValue("body", Utils::Base64::Encode(*_body));
  dic->SetValue("timeout", _timeout);
  dic->SetValue("activity_timeout", _activityTimeout);
  if (!_proxy.empty()) dic->SetValue("proxy", _proxy);
  return dic;
}

// Fields are assigned as they are read, so an exception leaves the earlier ones changed. Null data
// counts as an empty dictionary: it clears the URL, then fails for want of a method.
void HttpRequest::FromAttr(const AttrPtr<Attr>& data) {
  const DicPtr dic = data ? data->AsDic() : MakeAttr<AttrDic>();
  SetUrl(dic->ContainsKey("url") ? dic->GetValue("url")->ToString() : std::string());

  const std::string method = dic->ContainsKey("method") ? dic->GetValue("method")->ToString() : std::string();
  bool known = false;
  for (const auto& entry : Utils::EnumUtils<MethodType>::Entries()) {
    // Names compare exactly, so "get" is unknown.
    if (entry.Name == method) {
      _method = entry.Value;
      known = true;
    }
  }
  if (!known) throw Engyn::FormatError("The request's method is missing or unknown.");

  if (dic->ContainsKey("headers")) {
    const DicPtr headers = dic->Get("headers")->AsDic();
    for (const auto& [name, value] : *headers)
      SetHeaderChecked(std::string(name), value ? value->AsValue()->ToString() : std::string());
  }
  if (dic->ContainsKey("body")) {
    SetBody(Utils::Base64::Decode(dic->GetValue("body")->ToString()));
  } else {
    SetBody(std::nullopt);
  }
  // A missing time-out is read as 0, which replaces the value the request had.
  _timeout = static_cast<float>(dic->ContainsKey("timeout") ? dic->GetValue("timeout")->ToInt() : 0);
  _activityTimeout = static_cast<float>(
      dic->ContainsKey("activity_timeout") ? dic->GetValue("activity_timeout")->ToInt() : 0);
  if (dic->ContainsKey("proxy")) _proxy = dic->GetValue("proxy")->ToString();
}

std::string HttpRequest::ToStringHeaders() const {
  std::string text;
  for (const auto& [name, value] : _headers) text.append(name).append(": ").append(value).append("\n");
  // The redaction runs over the joined lines, so it sees each value next to its header name.
  return Redaction::Redact(text);
}

std::string HttpRequest::ToString() const {
  std::string text = Utils::EnumUtils<MethodType>::GetName(_method);
  text += ' ';
  text += _url.empty() ? std::string("[null]") : Redaction::Redact(_url);
  text += '\n';
  if (!_headers.empty()) text.append(ToStringHeaders()).append("\n");
  // Only the size is logged, never the content, and an empty body is not mentioned.
  if (_body && !_body->empty()) text.append(Redaction::BodyText(_body->size())).append("\n");
  return text;
}

}  // namespace Lanternfold::Network
