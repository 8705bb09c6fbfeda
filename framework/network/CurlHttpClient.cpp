/*
 * Sends HTTP requests through a shared Curl client and turns the native results into HttpResponse
 * objects. A connection sends in its constructor; Poll, called by the Update coroutine or just
 * before the app goes to the background, asks whether the transfer is done and then lets
 * ReadResult build the response. A failed send and Cancel end in ReadResult too, and _dataReceived
 * lets only the first call through, so at most one response is delivered. The record must live
 * from Send until then, because the native struct points into its strings.
 */
#include "framework/network/CurlHttpClient.hpp"

#include <string_view>

#include "framework/base/Log.hpp"
#include "framework/network/Certificates.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

namespace {

constexpr const char* WillGoBackgroundKey = "CurlHttpClient.WillGoBackground";
constexpr const char* WasOnBackgroundKey = "CurlHttpClient.WasOnBackground";

bool SplitsLine(std::string_view s) {
  // The explicit length keeps NUL in the search set. It matters because the header text is passed
  // on as a C string, which a NUL would cut short.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
  // CR counts as blank because header lines are split at LF only, which leaves a CR at the end of
  // CRLF lines.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

int32_t WholeSeconds(float seconds) {
  // Written as a negation so that NaN gives 0 as well. Fractions are dropped below: 2.9 gives 2,
  // and 0.5 gives 0.
  if (!(seconds > 0)) return 0;
  // As a float this constant is 2147483648, so any smaller value fits the cast below.
  if (seconds >= 2147483647.0f) return 2147483647;
  return static_cast<int32_t>(seconds);
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::shared_ptr<Utils::ICoroutineRunner> runner)
    : BaseYieldHttpClient(std::move(runner)), _curl(std::make_shared<Curl>()) {}

CurlHttpClient::~CurlHttpClient() {
  Dispose();
}

void CurlHttpClient::SetConfig(const std::string& config) {
  // PlainPin is static, so the installed lookup holds no pointer to this client.
  Engyn::Plugins::SetCurlPinLookup(&Certificates::PlainPin);
  _curl->SetConfig(config);
}

void CurlHttpClient::SetAppEvents(std::shared_ptr<IBackgroundEvents> events) {
  if (_appEvents) {
    // The action built for removal has an empty body, so the owner and the key must match those
    // used in Add below.
    _appEvents->WillGoBackground().Remove(Engyn::Action<>::Keyed(this, WillGoBackgroundKey, [] {}));
    _appEvents->WasOnBackground().Remove(Engyn::Action<>::Keyed(this, WasOnBackgroundKey, [] {}));
  }
  _appEvents = std::move(events);
  if (!_appEvents) return;
  // Captured next to `this` and tested first, so an action called after the client is gone does
  // not touch it.
  LifeGuard alive = _life.Guard();
  _appEvents->WillGoBackground().Add(WillGoBackgroundEventPriority,
                                     Engyn::Action<>::Keyed(this, WillGoBackgroundKey, [this, alive] {
                                       if (alive.Alive()) OnWillGoBackground();
                                     }));
  _appEvents->WasOnBackground().Add(0, Engyn::Action<>::Keyed(this, WasOnBackgroundKey, [this, alive] {
                                      if (alive.Alive()) OnWasOnBackground();
                                    }));
}

void CurlHttpClient::OnWillGoBackground() {
  if (!_curl->IsValidInstance()) return;
  // A finished transfer is delivered before the native client pauses.
  if (auto current = std::dynamic_pointer_cast<CurlHttpConnection>(Current())) current->Poll();
  _curl->SetPause(true);
}

void CurlHttpClient::OnWasOnBackground() {
  if (_curl->IsValidInstance()) _curl->SetPause(false);
}

void CurlHttpClient::Dispose() {
  // Makes a second call, such as the destructor's, do nothing.
  if (!_curl->IsValidInstance()) return;
  // Comes before the native client is disposed, because a connection's calls throw once the handle
  // is gone.
  BaseYieldHttpClient::Dispose();
  SetAppEvents(nullptr);
  _curl->Dispose();
}

std::shared_ptr<BaseYieldHttpConnection> CurlHttpClient::CreateConnection(
    std::shared_ptr<HttpRequest> request, HttpResponseDelegate del) {
  // The limit is passed by value, so a later SetMaxBodySize affects only connections made after
  // it.
  return std::make_shared<CurlHttpConnection>(_curl, std::move(request), std::move(del), _maxBodySize);
}

std::unique_ptr<CurlHttpConnection::Record> CurlHttpConnection::BuildRecord(const HttpRequest& request,
                                                                            int32_t id) {
  auto r = std::make_unique<Record>();
  std::string_view url = request.Url();
  // The fragment is cut first, so a '?' inside it is not taken for a query. "/a/?x=1#top" gives
  // the query "x=1" and the address "/a".
  if (const size_t hash = url.find('#'); hash != std::string_view::npos) url = url.substr(0, hash);
  if (const size_t q = url.find(kQuestionMark); q != std::string_view::npos) {
    r->query = std::string(url.substr(q + 1));
    url = url.substr(0, q);
  }
  // Removes one slash only: "/a//" becomes "/a/".
  if (url.ends_with(kSlash)) url.remove_suffix(1);
  r->url = std::string(url);
  r->method = std::string(Utils::EnumUtils<HttpRequest::MethodType>::GetName(request.Method()));
  r->proxy = request.Proxy();
  for (const auto& [name, value] : request.Headers()) {
    if (SplitsLine(name) || SplitsLine(value))
      throw Engyn::ArgumentError("Header '" + name + "' holds a line break");
    // Headers travel as one text of "name: value" lines, so a break inside a value would start
    // another header.
    r->headers.append(name).append(": ").append(value).push_back(kHeaderEnd);
  }
  if (request.Body()) r->body.assign(request.Body()->begin(), request.Body()->end());
  // Keeps the cast of the length to int32_t below from overflowing.
  if (r->body.size() > 2147483647u) throw Engyn::ArgumentError("Request body too large");
  // Pointers are taken only now that the strings are complete, since appending could move their
  // buffers. The record stays on the heap for the same reason: moving a short string can move its
  // characters.
  auto& n = r->native;
  n.Id = id;
  n.Url = r->url.c_str();
  n.Query = r->query.c_str();
  n.Method = r->method.c_str();
  n.Timeout = WholeSeconds(request.Timeout());
  n.ActivityTimeout = WholeSeconds(request.ActivityTimeout());
  n.Proxy = r->proxy.c_str();
  n.Headers = r->headers.c_str();
  // A body that is there but empty is still a body (a POST without content).
  static const uint8_t empty = 0;
  n.Body = request.Body() ? (r->body.empty() ? &empty : r->body.data()) : nullptr;
  n.BodyLength = static_cast<int32_t>(r->body.size());
  return r;
}

std::shared_ptr<HttpResponse> CurlHttpConnection::BuildResponse(int32_t status, const std::string& headers,
                                                                std::vector<uint8_t> body) {
  auto response = std::make_shared<HttpResponse>(status);
  std::string_view block = headers;
  while (!block.empty()) {
    const size_t end = block.find(kHeaderEnd);
    std::string_view line = block.substr(0, end);
    block = end == std::string_view::npos ? std::string_view() : block.substr(end + 1);
    // Skips blank lines, with or without their CR.
    if (line.size() <= 2) continue;
    // Splits at the first colon, so a value may hold more of them. A status line without a colon
    // is skipped.
    const size_t colon = line.find(kHeaderSeparator);
    if (colon == std::string_view::npos) continue;
    response->SetHeader(Trim(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  }
  response->SetOriginalBody(std::move(body));
  return response;
}

CurlHttpConnection::CurlHttpConnection(std::shared_ptr<Curl> curl, std::shared_ptr<HttpRequest> request,
                                       HttpResponseDelegate del, size_t maxBodySize)
    : BaseYieldHttpConnection(std::move(del)),
      _curl(std::move(curl)),
      _request(std::move(request)),
      _maxBodySize(maxBodySize) {
  // The connection comes first because the record needs its id. It points to the Curl without
  // owning it; _curl is declared earlier, so it is released after the connection.
  _connection = _curl->CreateConnection();
  _record = BuildRecord(*_request, _connection->Id());
  // A zero result means there is nothing to wait for, so the response is built before the
  // constructor returns.
  if (_connection->Send(_record->native) == 0) ReadResult();
}

Engyn::Routine CurlHttpConnection::Update() {
  while (!_dataReceived) {
    Poll();
    // Ends at once when Poll has read the result, instead of waiting one more frame.
    if (_dataReceived) break;
    co_yield nullptr;
  }
}

void CurlHttpConnection::Poll() {
  if (_dataReceived) return;
  if (_connection->Update()) ReadResult();
}

void CurlHttpConnection::Cancel() {
  if (_dataReceived) return;
  // Set before ReadResult, which then skips the body and headers and reports 409.
  _cancelled = true;
  ReadResult();
}

void CurlHttpConnection::ReadResult() {
  if (_dataReceived) return;
  // Set before any other work, so a nested call, such as Cancel from the response handler, returns
  // at once.
  _dataReceived = true;
  std::shared_ptr<HttpResponse> response;
  try {
    // These figures, the status and the error are read before Dispose gives up the native
    // connection.
    const double connectTime = _connection->ConnectTime();
    const double totalTime = _connection->TotalTime();
    const double downloadSize = _connection->DownloadSize();
    const double downloadSpeed = _connection->DownloadSpeed();
    int32_t status = _connection->Code();
    std::optional<Base::Error> error = _connection->Error();
    std::vector<uint8_t> body;
    std::string headers;
    if (!_cancelled) {
      try {
        body = _connection->Body(_maxBodySize);
        headers = _connection->Headers(MaxHeaderBlockLength);
      } catch (const Curl::TransportError& e) {
        // The body may already have been read when the header block turns out too long, so both
        // are dropped.
        body.clear();
        headers.clear();
        error = Base::Error(475, e.what());
      }
    }
    _connection->Dispose();
    // Released after the native connection, which was given pointers into it.
    _record.reset();
    response = BuildResponse(status, headers, std::move(body));
    // Cancellation wins over a transfer error, and that over the HTTP status. A timeout replaces
    // the status with 408; 200 to 399 pass without an error.
    if (_cancelled) {
      response->SetError(Base::Error(409, "Connection was cancelled"));
    } else if (error) {
      response->SetStatusCode(error->Code);
      response->SetError(*error);
    } else if (status < 200 || status > 399) {
      response->SetError(Base::Error(status, "HTTP Server responded with error code."));
    }
    response->SetDownloadSize(downloadSize);
    response->SetDownloadSpeed(downloadSpeed);
    response->SetConnectionDuration(connectTime);
    // The total includes connecting: 1.5 seconds in all with 0.2 to connect leaves 1.3.
    response->SetTransferDuration(totalTime - connectTime);
  } catch (const std::exception& e) {
    _connection->Dispose();
    _record.reset();
    Base::Log::x(e);
    return;
  }
  // Stands outside the try block, so an exception from the handler is not caught here.
  OnResponse(response);
}

}  // namespace Lanternfold::Network
