#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/net/WebRequestAsyncOperation.hpp"
#include "platform/engyn/net/WebRequestResult.hpp"

namespace Engyn {

class IWebTransport;
struct WebResponse;

// One HTTP(S) or file request: method, headers, body and time-out in; status, headers, body
// and error text out. Send it once, either asynchronously (ends during a later frame's poll of
// the web transport) or blocking (bounded by a time-out). Only http, https and file URLs.
class WebRequest final : public Object, public std::enable_shared_from_this<WebRequest> {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;
  // Given the server's leaf certificate (DER) after the usual chain check has passed; false
  // rejects the server. Runs inside the transport: it must not touch web requests.
  using CertificateCheck = std::function<bool(std::span<const uint8_t> leafCertificateDer)>;

  // Upper bound of a blocking send, and its default: a blocking call never waits unbounded.
  static constexpr double DefaultBlockingTimeout = 30.0;
  // Time-out of an asynchronous send that sets none.
  static constexpr double DefaultAsyncTimeout = 60.0;
  // Largest response body taken in, unless the request sets another.
  static constexpr size_t DefaultMaxBodySize = size_t{64} << 20;
  // The error text of a request that ran out of time (whole or activity limit).
  static constexpr const char* TimeoutError = "Request timeout";

  [[nodiscard]] static std::shared_ptr<WebRequest> Create(std::string url, std::string method = "GET");
  static std::shared_ptr<WebRequest> Get(std::string url) { return Create(std::move(url), "GET"); }
  static std::shared_ptr<WebRequest> Post(std::string url, std::vector<uint8_t> body,
                                          std::string_view contentType = {});
  static std::shared_ptr<WebRequest> Put(std::string url, std::vector<uint8_t> body,
                                         std::string_view contentType = {});
  static std::shared_ptr<WebRequest> Delete(std::string url) { return Create(std::move(url), "DELETE"); }
  static std::shared_ptr<WebRequest> Head(std::string url) { return Create(std::move(url), "HEAD"); }

  // Use Create.
  WebRequest(std::string url, std::string method);

  const std::string& Url() const { return _url; }
  const std::string& Method() const { return _method; }
  // Lower-case scheme of the URL ("https"), "" when it has none.
  std::string Scheme() const;

  // Replaces a header of the same name (any case). Throws ArgumentError for a malformed name or
  // value (CR, LF, NUL) and for the framing headers the transport writes itself.
  void SetRequestHeader(std::string_view name, std::string_view value);
  std::string GetRequestHeader(std::string_view name) const;
  const Headers& RequestHeaders() const { return _requestHeaders; }
  void SetBody(std::vector<uint8_t> body) { _body = std::move(body); }
  void SetBody(std::string_view body) { _body.assign(body.begin(), body.end()); }
  const std::vector<uint8_t>& Body() const { return _body; }
  // Whole-request limit in seconds; 0 = the transport's default for asynchronous sends.
  void SetTimeout(double seconds);
  double Timeout() const { return _timeout; }
  // A longer response body ends the request as a failure, with no body kept.
  void SetMaxBodySize(size_t bytes);
  size_t MaxBodySize() const { return _maxBodySize; }
  void SetCertificateCheck(CertificateCheck check) { _certificateCheck = std::move(check); }
  // Whether redirects are followed (the default). Off, a redirect is the answer itself: a URL
  // that carries a session must not be sent on to another host.
  void SetFollowRedirects(bool follow) { _followRedirects = follow; }
  bool FollowRedirects() const { return _followRedirects; }
  // Off: the body arrives as sent, whatever its Content-Encoding, and no Accept-Encoding is
  // added by the transport (the caller decodes it).
  void SetContentDecoding(bool decode) { _contentDecoding = decode; }
  bool ContentDecoding() const { return _contentDecoding; }
  // The proxy of this request, exactly: "" sends direct, ignoring the environment's proxy;
  // none leaves the transport's default. With a proxy set, loopback addresses never use it.
  void SetProxy(std::optional<std::string> proxy) { _proxy = std::move(proxy); }
  const std::optional<std::string>& Proxy() const { return _proxy; }
  // Seconds without data moving after which the request fails; 0 for no limit.
  void SetActivityTimeout(double seconds) { _activityTimeout = seconds > 0 ? seconds : 0; }
  double ActivityTimeout() const { return _activityTimeout; }
  const CertificateCheck& GetCertificateCheck() const { return _certificateCheck; }

  // Starts the request on the current web transport. Throws InvalidOperationError when sent before.
  std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
  // Sends and waits on the calling thread. The request's own time-out applies, capped at
  // `maxSeconds`; the wait never exceeds that.
  void SendAndWait(double maxSeconds = DefaultBlockingTimeout);
  // Ends a running request as a connection error "Request aborted".
  void Abort();
  // Aborts when running and frees the buffers.
  void Dispose();

  bool IsDone() const { return _state == State::Done; }
  WebRequestResult Result() const { return _result; }
  bool IsNetworkError() const { return _result == WebRequestResult::ConnectionError; }
  bool IsTimeout() const { return IsNetworkError() && _error == TimeoutError; }
  bool IsHttpError() const { return _result == WebRequestResult::ProtocolError; }
  long ResponseCode() const { return _responseCode; }
  // "" unless the request failed.
  const std::string& Error() const { return _error; }
  // In the order received; repeated names joined with ", ".
  const Headers& ResponseHeaders() const { return _responseHeaders; }
  // By name in any case; "" when absent.
  std::string GetResponseHeader(std::string_view name) const;
  const std::vector<uint8_t>& DownloadedBytes() const { return _downloaded; }
  std::string Text() const { return std::string(_downloaded.begin(), _downloaded.end()); }
  float DownloadProgress() const { return _downloadProgress; }
  float UploadProgress() const { return _uploadProgress; }

  std::string ToString() const override;

 private:
  friend class IWebTransport;
  enum class State { Created, Sent, Done };
  void CheckUnsent() const;
  bool RefuseScheme();
  void Finish(WebResponse response);
  void SetProgress(float download, float upload);

  std::string _url;
  std::string _method;
  Headers _requestHeaders;
  std::vector<uint8_t> _body;
  double _timeout = 0;
  size_t _maxBodySize = DefaultMaxBodySize;
  CertificateCheck _certificateCheck;
  bool _followRedirects = true;
  bool _contentDecoding = true;
  std::optional<std::string> _proxy;
  double _activityTimeout = 0;

  State _state = State::Created;
  std::weak_ptr<IWebTransport> _transport;  // while running; weak, as the transport holds the request
  std::shared_ptr<WebRequestAsyncOperation> _operation;  // while running
  WebRequestResult _result = WebRequestResult::InProgress;
  long _responseCode = 0;
  std::string _error;
  Headers _responseHeaders;
  std::vector<uint8_t> _downloaded;
  float _downloadProgress = 0;
  float _uploadProgress = 0;
};

}  // namespace Engyn
