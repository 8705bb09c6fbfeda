#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/network/HttpRequestPriority.hpp"
#include "framework/utils/EnumUtils.hpp"

namespace Lanternfold::Network {

#define ORLATH_HTTP_METHODS(X) \
  X(GET, 0)                    \
  X(POST, 1)                   \
  X(PUT, 2)                    \
  X(HEAD, 3)                   \
  X(DELETE, 4)

// One request to the back end. The caller makes it; the client keeps it until the answer is
// delivered, and a retry sends the same object again. Main thread only.
class HttpRequest {
 public:
  // The enumerator's name is the method token sent.
  ORLATH_DESCRIBED_NESTED_ENUM(MethodType, int32_t, ORLATH_HTTP_METHODS)

  static constexpr char AcceptEncodingSeparator = ',';
  static constexpr const char* AcceptHeader = "Accept";
  static constexpr const char* AcceptEncodingHeader = "Accept-Encoding";
  static constexpr const char* ContentTypeHeader = "Content-Type";
  static constexpr const char* ContentEncodingHeader = "Content-Encoding";
  static constexpr const char* ContentTypeUrlencoded = "application/x-www-form-urlencoded";
  static constexpr const char* ContentTypeJson = "application/json";

  // No URL, GET, and "Accept-Encoding" = "deflate,gzip,lz4".
  HttpRequest();
  // `url` must be absolute ("scheme:..."); otherwise a FormatError that does not repeat it, since
  // addresses may carry keys.
  explicit HttpRequest(std::string_view url, MethodType method = MethodType::GET);

  static bool IsAbsoluteUrl(std::string_view url);

  // Empty for none.
  const std::string& Url() const { return _url; }
  void SetUrl(std::string_view url);
  MethodType Method() const { return _method; }
  void SetMethod(MethodType method) { _method = method; }
  HttpRequestPriority Priority() const { return _priority; }
  void SetPriority(HttpRequestPriority priority) { _priority = priority; }
  const std::optional<std::vector<uint8_t>>& Body() const { return _body; }
  // Removes "Content-Encoding": a new body is not encoded yet.
  void SetBody(std::optional<std::vector<uint8_t>> body);
  // Seconds for the whole request; 0 for the client's default.
  float Timeout() const { return _timeout; }
  void SetTimeout(float seconds) { _timeout = seconds; }
  // Longest time without data moving; 0 for no limit.
  float ActivityTimeout() const { return _activityTimeout; }
  void SetActivityTimeout(float seconds) { _activityTimeout = seconds; }

  // Names compare exactly.
  const std::map<std::string, std::string>& Headers() const { return _headers; }
  // A name already present is an ArgumentError (check HasHeader first).
  void AddHeader(const std::string& name, std::string value);
  bool HasHeader(const std::string& name) const;
  std::optional<std::string> GetHeader(const std::string& name) const;
  void RemoveHeader(const std::string& name);

  // The method's parameters, in the order added (a name may repeat). A GET sends them as the URL's
  // query (QueryUrl); other methods as the transport sends that method's parameters.
  using Param = std::pair<std::string, Attributes::AttrPtr<Attributes::Attr>>;
  void AddParam(std::string name, std::string_view value);
  // A null value is sent as an empty one.
  void AddParam(std::string name, const Attributes::AttrPtr<Attributes::Attr>& value);
  const std::vector<Param>& Params() const { return _params; }
  // The text of a parameter's value ("" for a missing name; the first one of a repeated name).
  std::string GetParamText(std::string_view name) const;
  // "name=value&..." escaped, lists and dictionaries in bracket notation; "" without parameters.
  std::string QueryString() const;
  // The URL with QueryString() appended after "?" (or "&" when the URL has a query already).
  std::string QueryUrl() const;

  // "Accept-Encoding" split at ','; none without the header.
  std::optional<std::vector<std::string>> AcceptEncodings() const;
  bool AcceptCompressed() const;
  // true adds each of deflate, gzip and lz4 missing from the list; false removes them.
  void SetAcceptCompressed(bool accept);

 private:
  std::string _url;
  std::optional<std::vector<uint8_t>> _body;
  HttpRequestPriority _priority = HttpRequestPriority::Normal;
  MethodType _method = MethodType::GET;
  std::map<std::string, std::string> _headers;
  std::vector<Param> _params;
  float _timeout = 0;
  float _activityTimeout = 0;
};

}  // namespace Lanternfold::Network
