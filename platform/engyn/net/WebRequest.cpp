/*
 * Carries a request through its single pass from Created over Sent to Done. Both send methods mark
 * it Sent first, refuse unsupported schemes without asking a transport, and otherwise hand it to
 * the current transport. Refusal, transport answer, early return and abort all end in Finish,
 * which fills in the result and completes the asynchronous operation if there is one. Text that
 * goes into the request line or headers is checked when it is set.
 */
#include "platform/engyn/net/WebRequest.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/net/IWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace Engyn {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 0x61. '@' and '[' become 0x60
// and 0x7B, just outside the letters, and bytes from 0x80 up stay above 'z', so non-ASCII is
// refused.
bool IsTokenChar(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

// Returns a copy; an absent header and one with an empty value both give "".
std::string Find(const WebRequest::Headers& headers, std::string_view name) {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return {};
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
  // Being a token rules out spaces and line breaks, which would split the request line. The case
  // is kept as given.
  if (!IsToken(method)) throw ArgumentError("Invalid HTTP method");
  return std::make_shared<WebRequest>(std::move(url), std::move(method));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<uint8_t> body,
                                             std::string_view contentType) {
  auto r = Create(std::move(url), "POST");
  r->SetBody(std::move(body));
  if (!contentType.empty()) r->SetRequestHeader("Content-Type", contentType);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<uint8_t> body,
                                            std::string_view contentType) {
  auto r = Create(std::move(url), "PUT");
  r->SetBody(std::move(body));
  if (!contentType.empty()) r->SetRequestHeader("Content-Type", contentType);
  return r;
}

WebRequest::WebRequest(std::string url, std::string method)
    : _url(std::move(url)), _method(std::move(method)) {}

std::string WebRequest::Scheme() const {
  size_t colon = _url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) {
    char c = _url[i];
    bool ok = ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ||
              (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return {};
    scheme += Lower(c);
  }
  return scheme;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  CheckUnsent();
  if (!IsToken(name)) throw ArgumentError("Invalid HTTP header name");
  // CR or LF would start another header line; the value itself is not echoed, it may be a secret.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    throw ArgumentError("Invalid value for the HTTP header " + std::string(name));
  // These two tell the server where the body ends, so a caller's value could contradict the bytes
  // really sent.
  if (EqualsNoCase(name, "Content-Length") || EqualsNoCase(name, "Transfer-Encoding"))
    throw ArgumentError("The HTTP header " + std::string(name) + " is set by the transport");
  for (auto& [n, v] : _requestHeaders)
    if (EqualsNoCase(n, name)) {
      // Only the value changes; the entry keeps its place and the spelling of its first name.
      v = std::string(value);
      return;
    }
  _requestHeaders.emplace_back(std::string(name), std::string(value));
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
  return Find(_requestHeaders, name);
}
std::string WebRequest::GetResponseHeader(std::string_view name) const {
  return Find(_responseHeaders, name);
}

void WebRequest::SetTimeout(double seconds) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // too.
  if (!(seconds >= 0) || std::isinf(seconds))
    throw ArgumentError("The time-out must be a finite number of seconds, 0 or more");
  _timeout = seconds;
}

void WebRequest::SetMaxBodySize(size_t bytes) {
  CheckUnsent();
  _maxBodySize = bytes;
}

void WebRequest::CheckUnsent() const {
  if (_state != State::Created) throw InvalidOperationError("The web request has already been sent");
}

bool WebRequest::RefuseScheme() {
  std::string scheme = Scheme();
  bool ok = (scheme == "http" || scheme == "https" || scheme == "file") &&
            _url.compare(scheme.size(), 3, "://") == 0;
  if (ok) return false;
  WebResponse r;
  r.result = WebRequestResult::ConnectionError;
  r.error = scheme.empty() ? "Unsupported protocol" : "Unsupported protocol " + scheme;
  Finish(std::move(r));
  return true;
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
  CheckUnsent();
  _state = State::Sent;
  auto operation = std::make_shared<WebRequestAsyncOperation>(shared_from_this());
  // Stored before the scheme check, so that a refusal completes the operation and the caller gets
  // one that is already done.
  _operation = operation;
  if (RefuseScheme()) return operation;
  auto transport = WebRequests::Transport();
  // Set before Begin, because a transport may finish the request inside that call and Finish
  // clears this pointer. Abort later reaches this transport even if another has been installed
  // since.
  _transport = transport;
  transport->Begin(shared_from_this());
  return operation;
}

void WebRequest::SendAndWait(double maxSeconds) {
  if (!(maxSeconds > 0) || std::isinf(maxSeconds))
    throw ArgumentError("A blocking request needs a finite time-out");
  CheckUnsent();
  _state = State::Sent;
  if (RefuseScheme()) return;
  // With a cap of 30, a time-out of 5 gives 5, one of 60 gives 30, and 0 (none set) gives 30.
  double limit = _timeout > 0 ? std::min(_timeout, maxSeconds) : maxSeconds;
  auto transport = WebRequests::Transport();
  transport->Perform(shared_from_this(), limit);
  if (!IsDone()) {  // a transport that returned early still leaves the caller a finished request
    WebResponse r;
    r.result = WebRequestResult::ConnectionError;
    r.error = "Request timeout";
    Finish(std::move(r));
  }
}

void WebRequest::Abort() {
  if (_state != State::Sent) return;
  // Cancel comes before Finish, which drops the transport pointer. Should the transport finish the
  // request while cancelling, the Finish below does nothing.
  if (auto transport = _transport.lock()) transport->Cancel(*this);
  WebResponse r;
  r.result = WebRequestResult::ConnectionError;
  r.error = "Request aborted";
  Finish(std::move(r));
}

void WebRequest::Dispose() {
  Abort();
  // Result, status code and error text stay readable afterwards. Clearing the certificate check
  // also releases whatever its closure captured.
  _body = {};
  _downloaded = {};
  _responseHeaders = {};
  _certificateCheck = nullptr;
}

void WebRequest::SetProgress(float download, float upload) {
  // A late report must not pull the progress back from the 1 that Finish set.
  if (_state == State::Done) return;
  _downloadProgress = std::clamp(download, 0.f, 1.f);
  _uploadProgress = std::clamp(upload, 0.f, 1.f);
  if (_operation) _operation->Update(_downloadProgress);
}

// The first call wins and later ones are ignored. The state changes at once and the operation ends
// last, so code run by its completion sees a finished request with all fields filled. Progress
// becomes 1 on failures as well.
void WebRequest::Finish(WebResponse response) {
  if (_state == State::Done) return;
  _state = State::Done;
  _result = response.result;
  _responseCode = response.responseCode;
  _error = std::move(response.error);
  _responseHeaders = std::move(response.headers);
  _downloaded = std::move(response.body);
  _downloadProgress = 1;
  _uploadProgress = 1;
  _transport.reset();
  // Dropping the operation here breaks the request <-> operation cycle.
  if (auto operation = std::move(_operation)) operation->End();
}

// Only the scheme of the URL is shown, which keeps host, path and query out of logs.
std::string WebRequest::ToString() const {
  return "WebRequest " + _method + " " + Scheme() + " URL";
}

// Friendship is not inherited, so concrete transports reach the request's private members through
// these two functions.
void IWebTransport::Finish(WebRequest& request, WebResponse response) {
  request.Finish(std::move(response));
}
void IWebTransport::ReportProgress(WebRequest& request, float download, float upload) {
  request.SetProgress(download, upload);
}

}  // namespace Engyn
