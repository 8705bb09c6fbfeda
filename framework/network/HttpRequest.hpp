#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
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
  static constexpr const char* EncodedTwiceMessage =
      "Request Body already encoded with {0}. It will not be encoded again!";

  using Bytes = std::vector<uint8_t>;
  using DicPtr = Attributes::AttrPtr<Attributes::AttrDic>;

  // No URL, GET, and "Accept-Encoding" = "deflate,gzip,lz4".
  HttpRequest();
  // `url` must be absolute ("scheme:..."); otherwise a FormatError that does not repeat it, since
  // addresses may carry keys.
  explicit HttpRequest(std::string_view url, MethodType method = MethodType::GET);
  // The default request, then FromAttr.
  explicit HttpRequest(const Attributes::AttrPtr<Attributes::Attr>& data);
  // The attribute form of `other` read into a new request, and its priority: the body encoding
  // and the encoded mark are not copied, and time-outs lose their fractions.
  HttpRequest(const HttpRequest& other);
  HttpRequest& operator=(const HttpRequest&) = delete;
  HttpRequest(HttpRequest&&) noexcept = default;
  HttpRequest& operator=(HttpRequest&&) noexcept = default;

  static bool IsAbsoluteUrl(std::string_view url);

  // Empty for none. Assigning drops the cached query parameters.
  const std::string& Url() const { return _url; }
  void SetUrl(std::string_view url);
  MethodType Method() const { return _method; }
  void SetMethod(MethodType method) { _method = method; }
  HttpRequestPriority Priority() const { return _priority; }
  void SetPriority(HttpRequestPriority priority) { _priority = priority; }
  const std::optional<Bytes>& Body() const { return _body; }
  // Drops the cached body parameters and the encoded mark, and removes "Content-Encoding": a new
  // body is not encoded yet.
  void SetBody(std::optional<Bytes> body);
  // Seconds for the whole request; 0 for the client's default.
  float Timeout() const { return _timeout; }
  void SetTimeout(float seconds) { _timeout = seconds; }
  // Longest time without data moving; 0 for no limit.
  float ActivityTimeout() const { return _activityTimeout; }
  void SetActivityTimeout(float seconds) { _activityTimeout = seconds; }
  // Empty for none.
  const std::string& Proxy() const { return _proxy; }
  void SetProxy(std::string proxy) { _proxy = std::move(proxy); }

  // "gzip", "deflate", "lz4", or empty for none: what BeforeSend applies to the body. Assigning
  // it once the body is encoded is an InvalidOperationError (EncodedTwiceMessage).
  const std::string& BodyEncoding() const { return _bodyEncoding; }
  void SetBodyEncoding(std::string encoding);
  bool CompressBody() const;
  // true: "gzip"; false: none.
  void SetCompressBody(bool compress);
  bool Encoded() const { return _encoded; }
  // Encodes the body once with BodyEncoding and sets "Content-Encoding"; called by the client
  // after its setup. Nothing while the body is encoded already.
  void BeforeSend();
  void ResetCalledEncode();

  // Names compare exactly. A name or value with CR, LF or NUL is an ArgumentError: it would split
  // the header on the wire.
  const std::map<std::string, std::string>& Headers() const { return _headers; }
  // A name already present is an ArgumentError (check HasHeader first).
  void AddHeader(const std::string& name, std::string value);
  bool HasHeader(const std::string& name) const;
  std::optional<std::string> GetHeader(const std::string& name) const;
  void RemoveHeader(const std::string& name);

  // A POST whose body is missing, empty or a form ("Content-Type" exactly the form type) sends
  // its parameters as the form body; every other request in the URL's query.
  bool ParamsInBody() const;
  // BodyParams or QueryParams by ParamsInBody; none without a URL (a body). The dictionary is
  // kept until the URL (the body) or the parameters are assigned; changes to it reach the request
  // when it is assigned back.
  DicPtr Params() const;
  void SetParams(DicPtr params);
  DicPtr QueryParams() const;
  // Rewrites the URL's query (no query for none or an empty dictionary). Without a URL the
  // parameters are only kept: the request stays unaddressed, and a client answers it with 400.
  void SetQueryParams(DicPtr params);
  DicPtr BodyParams() const;
  // The body becomes the form text of the parameters, and "Content-Type" the form type unless
  // one is set.
  void SetBodyParams(DicPtr params);

  // Each adds to (or replaces in) the dictionary of its kind and assigns it back at once.
  void AddParam(std::string_view key, std::string_view value);
  void AddParam(std::string_view key, const Attributes::AttrPtr<Attributes::Attr>& value);
  bool HasParam(std::string_view key) const;
  void RemoveParam(std::string_view key);
  void AddQueryParam(std::string_view key, std::string_view value);
  void AddQueryParam(std::string_view key, const Attributes::AttrPtr<Attributes::Attr>& value);
  bool HasQueryParam(std::string_view key) const;
  void RemoveQueryParam(std::string_view key);
  void AddBodyParam(std::string_view key, std::string_view value);
  void AddBodyParam(std::string_view key, const Attributes::AttrPtr<Attributes::Attr>& value);
  bool HasBodyParam(std::string_view key) const;
  void RemoveBodyParam(std::string_view key);
  // The text of a parameter's value ("" for a missing name or one that is not a value).
  std::string GetParamText(std::string_view name) const;

  // "Accept-Encoding" split at ','; none without the header.
  std::optional<std::vector<std::string>> AcceptEncodings() const;
  bool AcceptCompressed() const;
  // true adds each of deflate, gzip and lz4 missing from the list; false removes them.
  void SetAcceptCompressed(bool accept);

  // {"url", "method", "headers", "body" (Base64), "timeout", "activity_timeout", "proxy"}.
  Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
  // Reads that form: a missing or unknown method is a FormatError, a URL that is not absolute
  // too, a body that is not strict Base64 too, a header with CR, LF or NUL an ArgumentError.
  void FromAttr(const Attributes::AttrPtr<Attributes::Attr>& data);

  // Log text through the redaction rule: secrets in the URL and headers masked, the body as
  // "[N bytes]". Cut it with Engyn::LoggedText where a message carries it.
  std::string ToString() const;
  std::string ToStringHeaders() const;

 private:
  void SetHeaderChecked(const std::string& name, std::string value);
  static DicPtr OrNew(DicPtr dic);

  std::string _url;
  std::optional<Bytes> _body;
  mutable DicPtr _queryParams;
  mutable DicPtr _bodyParams;
  std::string _bodyEncoding;
  HttpRequestPriority _priority = HttpRequestPriority::Normal;
  MethodType _method = MethodType::GET;
  std::map<std::string, std::string> _headers;
  float _timeout = 0;
  float _activityTimeout = 0;
  std::string _proxy;
  bool _encoded = false;
};

}  // namespace Lanternfold::Network
