/*
 * Turns an HttpRequest into a managed request, runs it, and hands the outcome to a delegate as an
 * HttpResponse. On the polled path a connection's Update drives the routines of WebAsync, which
 * start one exchange and then watch its flags frame by frame. On the blocking path Send performs
 * the exchange on its own stack. Both paths share the conversions of WebRequestUtils. Without an
 * answer, the polled path makes up a response with status 475, 408 or 600, while the blocking path
 * throws.
 */
#include "framework/network/WebRequestHttpClient.hpp"

#include <charconv>
#include <ctime>

#include "framework/base/Log.hpp"
#include "framework/network/Certificates.hpp"
#include "framework/network/Redaction.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

namespace {

constexpr const char* DefaultContentType = "application/x-www-form-urlencoded";

// The cast drops the fraction before scaling, so 2.9 gives 2000 and 0.5 gives 0. The negated
// comparison sends NaN to 0 along with zero and negative values.
int64_t WholeSecondsInMs(float seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(seconds) * 1000;
}

// Parsing ends after the seconds, so a trailing "GMT" is left unread; timegm takes the fields as
// UTC whatever the local zone is.
std::optional<int64_t> ParseHttpDate(const std::string& text) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S", &tm);
  if (!end) return std::nullopt;
  return static_cast<int64_t>(timegm(&tm));
}

}  // namespace

ManagedHttpRequest WebRequestUtils::ConvertRequest(const HttpRequest& request) {
  ManagedHttpRequest m;
  m.Url = request.Url();
  m.TimeoutMilliseconds = WholeSecondsInMs(request.Timeout());
  m.ReadWriteTimeoutMilliseconds = WholeSecondsInMs(request.ActivityTimeout());
  for (const auto& [name, value] : request.Headers()) {
    if (name == "Connection")
      m.Connection = value;
    else if (name == "Referer")
      m.Referer = value;
    else if (name == "Transfer-Encoding")
      m.TransferEncoding = value;
    else if (name == "Content-Type")
      m.ContentType = value;
    else if (name == "Expect")
      m.Expect = value;
    else if (name == "Accept")
      m.Accept = value;
    else if (name == "User-Agent")
      m.UserAgent = value;
    else if (name == "Content-Length") {
      // The value has to be one number up to its last character: "12" gives 12, while "12x", an
      // empty text or an overflowing number gives 0.
      int64_t length = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
      m.ContentLength = ec == std::errc() && ptr == value.data() + value.size() ? length : 0;
    } else if (name == "If-Modified-Since") {
      m.IfModifiedSince = ParseHttpDate(value);
    } else if (name == "Host" || name == "Date" || name == "Range" || name == "Proxy-Connection") {
      LogUnsupportedHeader(name);
    } else if (!ManagedHttpRequest::IsRestricted(name)) {
      m.Headers.emplace_back(name, value);
    }
  }
  // Also applies to a request without a body, and to a Content-Type header that was given with an
  // empty value.
  if (m.ContentType.empty()) m.ContentType = DefaultContentType;
  m.Method = std::string(Utils::EnumUtils<HttpRequest::MethodType>::GetName(request.Method()));
  m.Proxy = request.Proxy();
  return m;
}

// The body comes apart from the response because callers move it out first; from `response` itself
// just the status, description and headers are read.
std::shared_ptr<HttpResponse> WebRequestUtils::ConvertResponse(const ManagedHttpResponse& response,
                                                               std::vector<uint8_t> body) {
  auto r = std::make_shared<HttpResponse>(response.StatusCode);
  for (const auto& [name, value] : response.Headers) r->SetHeader(name, value);
  if (response.HasError()) r->SetError(Base::Error(response.StatusCode, response.StatusDescription));
  r->SetOriginalBody(std::move(body));
  return r;
}

// The first call wins. After SetPostData has started the exchange, the Start inside GetResponse
// returns here and its empty data is dropped, so a request with a body goes out once.
void WebAsync::Start(ManagedHttpRequest request, std::vector<uint8_t> data) {
  if (_exchange) return;
  // A positive limit replaces the request's own timeout: 2.0 becomes 2000. A limit of 0 leaves the
  // request as it came.
  if (_timeLimit > 0) request.TimeoutMilliseconds = static_cast<int64_t>(_timeLimit * 1000);
  _exchange = std::make_shared<ManagedHttpExchange>();
  StartManagedHttp(std::move(request), std::move(data), _exchange, _maxBodySize);
}

Engyn::Routine WebAsync::SetPostData(ManagedHttpRequest request, std::vector<uint8_t> data) {
  // Copied before the request is moved away, because the failure message below still needs it.
  const std::string url = request.Url;
  Start(std::move(request), std::move(data));
  while (!_exchange->Posted) co_yield nullptr;
  if (_exchange->Done && _exchange->PostingFailed) {
    // The URL may carry the session: logged redacted.
    Base::Log::e("WebAsync", "[WebAsync] Error message while getting stream from request '" +
                                 Redaction::Redact(url) + "': " + _exchange->Failure);
    ErrorMessage = _exchange->Failure;
  }
}

Engyn::Routine WebAsync::GetResponse(ManagedHttpRequest request) {
  IsResponseCompleted = false;
  Start(std::move(request), {});
  while (!_exchange->Done) co_yield nullptr;
  // Tested before the response, so an exchange that timed out never sets WebResponse, even if it
  // holds one.
  if (_exchange->TimedOut) {
    IsResponseTimeOut = true;
    ErrorMessage = _exchange->Failure;
  } else if (_exchange->Response) {
    WebResponse = _exchange->Response;
    IsResponseCompleted = true;
  }
  // A failure text can come along with a response. Both are then set, and Update still delivers
  // the response because it looks at WebResponse before it falls back to the error.
  if (!_exchange->TimedOut && !_exchange->Failure.empty())
    ErrorMessage = "From callback, " + _exchange->Failure;
}

Engyn::Routine WebAsync::GetResponseText() {
  co_yield nullptr;
  if (WebResponse) ResponseBody = std::move(WebResponse->Body);
}

// Raises a flag on the running exchange and returns at once; the routines go on waiting until the
// exchange reports its end. Before Start there is no exchange to flag.
void WebAsync::Abort() {
  if (_exchange) _exchange->Abort = true;
}

// The limit reads the member `_request`, not the moved-from parameter, which works because
// `_request` is declared before `_async`. The total timeout is preferred and the activity timeout
// stands in for it: 0 and 5000 give a limit of 5 seconds.
WebRequestHttpConnection::WebRequestHttpConnection(ManagedHttpRequest request, HttpResponseDelegate del,
                                                   std::vector<uint8_t> body)
    : BaseYieldHttpConnection(std::move(del)),
      _request(std::move(request)),
      _body(std::move(body)),
      _async((_request.TimeoutMilliseconds > 0 ? _request.TimeoutMilliseconds
                                               : _request.ReadWriteTimeoutMilliseconds) /
             1000.0f) {}

// Each path through this routine ends in one OnResponse. The inner routines are stepped by hand,
// one MoveNext per frame.
Engyn::Routine WebRequestHttpConnection::Update() {
  if (!_body.empty()) {
    Engyn::Routine post = _async.SetPostData(_request, _body);
    while (post.MoveNext()) co_yield nullptr;
    if (_async.ErrorMessage) {
      NotifyError(475, *_async.ErrorMessage);
      co_return;
    }
  }
  Engyn::Routine get = _async.GetResponse(_request);
  while (get.MoveNext()) co_yield nullptr;
  if (_async.IsResponseTimeOut) {
    NotifyError(408, _async.ErrorMessage.value_or(""));
    co_return;
  }
  if (_async.WebResponse) {
    Engyn::Routine read = _async.GetResponseText();
    while (read.MoveNext()) co_yield nullptr;
    OnResponse(WebRequestUtils::ConvertResponse(*_async.WebResponse, std::move(_async.ResponseBody)));
    co_return;
  }
  NotifyError(600, _async.ErrorMessage.value_or(""));
}

void WebRequestHttpConnection::Cancel() {
  _async.Abort();
}

// Status and error code carry the same number here, so a caller may test either one.
void WebRequestHttpConnection::NotifyError(int32_t status, const std::string& message) {
  auto response = std::make_shared<HttpResponse>(status);
  response->SetError(Base::Error(status, message));
  OnResponse(response);
}

std::shared_ptr<BaseYieldHttpConnection> WebRequestHttpClient::CreateConnection(
    std::shared_ptr<HttpRequest> request, HttpResponseDelegate del) {
  ManagedHttpRequest managed = WebRequestUtils::ConvertRequest(*request);
  // The pin is looked up when the connection is made, so a later SetConfig does not touch
  // connections that already exist.
  managed.PinnedPublicKey = Certificates::PlainPin(_config);
  std::vector<uint8_t> body;
  if (request->Body()) body.assign(request->Body()->begin(), request->Body()->end());
  return std::make_shared<WebRequestHttpConnection>(std::move(managed), std::move(del), std::move(body));
}

ImmediateWebRequestHttpClient::ImmediateWebRequestHttpClient() {
  // The proxy override is always none: the handler leaves the request as it is.
  _requestSetup +=
      HttpRequestDelegate::Handler::Keyed(this, "ImmediateWebRequestHttpClient.Setup", [](HttpRequest&) {});
}

void ImmediateWebRequestHttpClient::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // This lambda is a new object, so the removal depends on the same owner and key text as in the
  // constructor.
  _requestSetup -=
      HttpRequestDelegate::Handler::Keyed(this, "ImmediateWebRequestHttpClient.Setup", [](HttpRequest&) {});
}

std::shared_ptr<IHttpConnection> ImmediateWebRequestHttpClient::Send(std::shared_ptr<HttpRequest> request,
                                                                     HttpResponseDelegate del) {
  // The handlers run before the timeouts are cleared, so a timeout set by a handler has no effect.
  // The caller's own request object is changed by both steps.
  _requestSetup(*request);
  request->SetTimeout(0);
  request->SetActivityTimeout(0);
  ManagedHttpRequest managed = WebRequestUtils::ConvertRequest(*request);
  std::vector<uint8_t> body;
  if (request->Body()) {
    body.assign(request->Body()->begin(), request->Body()->end());
    // The real size replaces whatever a Content-Length header gave in ConvertRequest.
    managed.ContentLength = static_cast<int64_t>(body.size());
  }
  ManagedHttpExchange exchange;
  PerformManagedHttp(managed, body, exchange, 32 * 1024 * 1024);
  // An answer with an error status does not throw; it reaches the delegate with its error set.
  if (!exchange.Response) throw Engyn::IOError(exchange.Failure);
  auto response = WebRequestUtils::ConvertResponse(*exchange.Response, std::move(exchange.Response->Body));
  if (del) del(response);
  return std::make_shared<ImmediateWebRequestHttpConnection>();
}

}  // namespace Lanternfold::Network
