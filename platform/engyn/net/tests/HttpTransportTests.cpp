/*
 * Sends requests through HttpTransport to servers on loopback and checks what both ends saw:
 * status, headers, body, error text and the number of connections opened. The fixture makes its
 * transport the current one for the test, and Send drives a request either by polling that
 * transport or by a blocking call, so many tests run their table of cases in both modes. Echo
 * answers for most of the servers, with canned replies for special targets and a reflection of the
 * request for the rest. CurlOpened tells whether a test stayed off libcurl; the TLS fixture at the
 * end is where it has to open.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/HttpTransport.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace {

using namespace Engyn;
using Engyn::Testing::ClosedPort;
using Engyn::Testing::HttpExchange;
using Engyn::Testing::HttpReply;
using Engyn::Testing::LocalHttpServer;
using Engyn::Testing::TestCertificate;

// gtest builds a new fixture for each test, so kept connections and the CurlOpened state of one
// test do not reach the next. The scope is declared after the transport because it is initialised
// from it.
class Http : public testing::Test {
 protected:
  std::shared_ptr<HttpTransport> http = std::make_shared<HttpTransport>();
  ScopedWebTransport scope{http};

  // Polls until done, each poll waiting for an answer; bounded so a fault cannot hang the run.
  void RunUntilDone(const WebRequest& request, std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline)
      http->PollFor(std::chrono::milliseconds(50));
    // A failed ASSERT leaves this helper, not the calling test, whose own checks still run after
    // it.
    ASSERT_TRUE(request.IsDone());
  }

  // The asynchronous path polls the fixture's http member. A test that installs another transport
  // must therefore assign it to http too, or the request would wait in one transport while the
  // other is polled.
  void Send(const std::shared_ptr<WebRequest>& request, bool blocking) {
    if (blocking) {
      request->SendAndWait(10);
    } else {
      request->SendWebRequest();
      RunUntilDone(*request);
    }
  }
};

// Targets are compared whole, query included, so "/path?q=1" or "/final" match none of the special
// cases and reach the reflecting reply at the end.
HttpReply Echo(const HttpExchange& ex) {
  if (ex.target == "/missing") return {404, "Not Found", {}, "nope"};
  if (ex.target == "/teapot") return {418, "", {}, ""};
  if (ex.target == "/moved") return {302, "Found", {{"Location", "/final"}}, ""};
  // A relative Location: resolved against "/see-other" it becomes "/final?x=1".
  if (ex.target == "/see-other") return {303, "See Other", {{"Location", "final?x=1"}}, ""};
  if (ex.target == "/temporary") return {307, "Temporary Redirect", {{"Location", "/final"}}, ""};
  // Points back at itself, so just the client's redirect limit can end it.
  if (ex.target == "/loop") return {302, "Found", {{"Location", "/loop"}}, ""};
  if (ex.target == "/to-file") return {302, "Found", {{"Location", "file:///etc/hostname"}}, ""};
  if (ex.target == "/to-ftp") return {302, "Found", {{"Location", "ftp://127.0.0.1/x"}}, ""};
  if (ex.target == "/silent") return {.neverAnswer = true};
  if (ex.target == "/interim")
    return {.raw =
                "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nX-Real: yes\r\nContent-Length: 2\r\n\r\nok"};
  // Has neither a length nor chunked framing, so the close of the connection is what marks the end
  // of the body.
  if (ex.target == "/to-close") return {.raw = "HTTP/1.1 200 OK\r\nX-Kind: to-close\r\n\r\nuntil the close"};
  // Promises 10 bytes and delivers 3.
  if (ex.target == "/cut") return {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"};
  if (ex.target == "/garbage") return {.raw = "SMTP ready\r\n\r\n"};
  if (ex.target == "/low-status") return {.raw = "HTTP/1.1 020 OK\r\nContent-Length: 0\r\n\r\n"};
  // Five bytes follow the two that Content-Length covers; the client must hand out "ok" and
  // nothing more.
  if (ex.target == "/trailing") return {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokEXTRA"};
  if (ex.target == "/empty") return {.dropConnection = true};
  // An answer whose connection closes although it said nothing of it.
  if (ex.target == "/quiet-close") return {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nqc"};
  // The status is 201 so that a reflected request cannot be mistaken for one of the canned 200
  // replies. Set-Thing appears twice to show how the client joins repeated headers.
  HttpReply r{201,
              "Created",
              {{"X-Method", ex.method},
               {"X-Token-Seen", ex.Header("X-Token")},
               {"X-Host-Seen", ex.Header("Host")},
               {"Set-Thing", "a"},
               {"Set-Thing", "b"}},
              ""};
  // The separators stay even without a body, which is why expected texts such as "GET /final " end
  // in a space.
  r.body = ex.method + " " + ex.target + " " + ex.body;
  return r;
}

TEST_F(Http, MethodsHeadersAndBodiesReachTheServerBothWays) {
  LocalHttpServer server(&Echo);
  struct Case {
    const char* method;
    std::string body;
    const char* expectedBody;
  };
  // HEAD expects no text although Echo composes a body for it, since an answer to HEAD carries
  // none. The empty POST and PUT are there for their Content-Length of 0.
  const Case cases[] = {
      {"GET", "", "GET /path?q=1 "},         {"POST", "{\"a\":1}", "POST /path?q=1 {\"a\":1}"},
      {"PUT", "data", "PUT /path?q=1 data"}, {"PUT", "", "PUT /path?q=1 "},
      {"POST", "", "POST /path?q=1 "},       {"DELETE", "", "DELETE /path?q=1 "},
      {"PATCH", "p", "PATCH /path?q=1 p"},   {"HEAD", "", ""},
  };
  // The asynchronous pass comes first and accounts for one connection; the blocking pass may open
  // one per case. With 8 cases that makes the bound below 1 + 8 = 9.
  for (bool blocking : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.method) + (blocking ? " blocking" : ""));
      // The fragment is for the client alone: the server must see "/path?q=1" without it.
      auto request = WebRequest::Create(server.Url("/path?q=1#fragment"), c.method);
      request->SetBody(c.body);
      request->SetRequestHeader("X-Token", "abc");
      request->SetRequestHeader("X-Empty", "");
      // PATCH goes without a type of its own, so that the default given to an untyped body shows
      // up on the server.
      if (!c.body.empty() && std::string(c.method) != "PATCH")
        request->SetRequestHeader("Content-Type", "application/json");
      Send(request, blocking);
      EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
      EXPECT_EQ(request->Error(), "");
      EXPECT_EQ(request->ResponseCode(), 201);
      EXPECT_EQ(request->Text(), c.expectedBody);
      // Asked for in lower case although the server sent "X-Method": the lookup ignores case.
      EXPECT_EQ(request->GetResponseHeader("x-method"), c.method);
      EXPECT_EQ(request->GetResponseHeader("X-Token-Seen"), "abc");
      EXPECT_EQ(request->GetResponseHeader("X-Host-Seen"), "127.0.0.1:" + std::to_string(server.Port()));
      EXPECT_EQ(request->GetResponseHeader("Set-Thing"), "a, b");
      EXPECT_EQ(request->DownloadProgress(), 1.f);

      // Requests run one at a time, so the last exchange recorded is the one just finished.
      HttpExchange seen = server.Seen().back();
      EXPECT_EQ(seen.method, c.method);
      EXPECT_EQ(seen.target, "/path?q=1");
      // POST and PUT state a length even when they send nothing, as "Content-Length: 0". GET, HEAD
      // and DELETE without a body send no such header.
      const bool framed =
          !c.body.empty() || std::string(c.method) == "POST" || std::string(c.method) == "PUT";
      EXPECT_EQ(seen.Header("Content-Length"), framed ? std::to_string(c.body.size()) : "");
      EXPECT_EQ(seen.Header("Content-Type"), c.body.empty()                     ? ""
                                             : std::string(c.method) == "PATCH" ? "application/octet-stream"
                                                                                : "application/json");
      EXPECT_EQ(seen.Header("Expect"), "");
      EXPECT_EQ(seen.Header("Accept"), "*/*");
      // Header() cannot settle this, as the checks above read "" as a missing header. Walking the
      // list tells an empty X-Empty from one that was dropped.
      bool emptySent = false;
      for (const auto& [name, value] : seen.headers) emptySent |= name == "X-Empty" && value.empty();
      EXPECT_TRUE(emptySent);
    }
  // Every asynchronous request after the first went on the first one's kept connection.
  EXPECT_LE(server.Connections(), 1 + static_cast<int>(std::size(cases)));
  EXPECT_FALSE(http->CurlOpened());
}

TEST_F(Http, KeptConnectionsCarryTheNextRequestAndAQuietCloseIsNoError) {
  LocalHttpServer server(&Echo);
  for (const char* path : {"/a", "/b", "/c"}) {
    auto request = WebRequest::Get(server.Url(path));
    Send(request, false);
    EXPECT_EQ(request->ResponseCode(), 201);
  }
  // Three requests but one connection: each found the previous one's connection still usable.
  EXPECT_EQ(server.Connections(), 1);
  // The server closes after this answer without saying so: the next request goes on a new connection.
  for (const char* path : {"/quiet-close", "/quiet-close", "/d"}) {
    auto request = WebRequest::Get(server.Url(path));
    Send(request, false);
    EXPECT_EQ(request->Result(), WebRequestResult::Success) << path << " " << request->Error();
  }
}

TEST_F(Http, StatusCodesRedirectsAndWhatCannotBeFollowed) {
  LocalHttpServer server(&Echo);
  struct Case {
    const char* path;
    const char* method;
    WebRequestResult result;
    long code;
    const char* error;  // prefix
    const char* body;
  };
  // A redirected POST after 302 and PUT after 303 turn into a GET without a body, while 307
  // repeats the method and body, hence "POST /final sent". Where a redirect cannot be followed,
  // the result is a connection error but the code stays that of the last answer, 302.
  const Case cases[] = {
      {"/missing", "GET", WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "nope"},
      {"/teapot", "GET", WebRequestResult::ProtocolError, 418, "HTTP/1.1 418", ""},
      {"/moved", "GET", WebRequestResult::Success, 201, "", "GET /final "},
      {"/moved", "POST", WebRequestResult::Success, 201, "", "GET /final "},
      {"/see-other", "PUT", WebRequestResult::Success, 201, "", "GET /final?x=1 "},
      {"/temporary", "POST", WebRequestResult::Success, 201, "", "POST /final sent"},
      {"/loop", "GET", WebRequestResult::ConnectionError, 302, "Maximum (32) redirects followed", ""},
      {"/to-file", "GET", WebRequestResult::ConnectionError, 302, "Unsupported protocol", ""},
      {"/to-ftp", "GET", WebRequestResult::ConnectionError, 302, "Unsupported protocol", ""},
      {"/interim", "GET", WebRequestResult::Success, 200, "", "ok"},
      {"/to-close", "GET", WebRequestResult::Success, 200, "", "until the close"},
      {"/trailing", "GET", WebRequestResult::Success, 200, "", "ok"},
  };
  for (bool blocking : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.method) + " " + c.path + (blocking ? " blocking" : ""));
      auto request = WebRequest::Create(server.Url(c.path), c.method);
      // The body has to be set before sending; Echo repeats it, so it shows whether the redirect
      // carried it along.
      if (std::string(c.method) != "GET") request->SetBody("sent");
      Send(request, blocking);
      EXPECT_EQ(request->Result(), c.result) << request->Error();
      EXPECT_EQ(request->ResponseCode(), c.code);
      // An empty prefix matches whatever text there is, so the successful rows rest on the result,
      // code and body.
      EXPECT_TRUE(request->Error().starts_with(c.error)) << request->Error();
      EXPECT_EQ(request->Text(), c.body);
    }
  // With following switched off, the 302 is itself the answer and its Location stays readable.
  auto unfollowed = WebRequest::Get(server.Url("/moved"));
  unfollowed->SetFollowRedirects(false);
  Send(unfollowed, false);
  EXPECT_EQ(unfollowed->ResponseCode(), 302);
  EXPECT_EQ(unfollowed->GetResponseHeader("Location"), "/final");
  EXPECT_FALSE(http->CurlOpened());
}

TEST_F(Http, BrokenAnswersAndUnreachableServersAreConnectionErrors) {
  LocalHttpServer server(&Echo);
  const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/";
  struct Case {
    std::string url;
    long code;
  };
  // The code tells how far the exchange got. "/cut" breaks off in the body, after a valid head,
  // and keeps its 200; the others never yield a usable head and report 0. Port 99999 lies above
  // the highest possible port, 65535.
  const Case cases[] = {
      {server.Url("/cut"), 200},
      {server.Url("/garbage"), 0},
      {server.Url("/low-status"), 0},
      {server.Url("/empty"), 0},
      {refused, 0},
      {"http://127.0.0.1:99999/", 0},
      {"http:///nohost", 0},
      {"http://bad host/", 0},
  };
  for (bool blocking : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(c.url + (blocking ? " blocking" : ""));
      // Malformed addresses are accepted here and fail through the result, like a refused
      // connection, instead of throwing.
      auto request = WebRequest::Get(c.url);
      Send(request, blocking);
      EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
      EXPECT_TRUE(request->IsNetworkError());
      EXPECT_FALSE(request->IsTimeout());
      EXPECT_FALSE(request->Error().empty());
      EXPECT_EQ(request->ResponseCode(), c.code);
    }
  auto request = WebRequest::Get(refused);
  Send(request, false);
  EXPECT_TRUE(request->Error().ends_with("Connection refused")) << request->Error();
}

TEST_F(Http, ChunkedAndSizedAnswersLargeOrPastTheirLimit) {
  // 3 MiB and 17 bytes, so the body takes many reads and does not end on a round buffer size.
  std::string large(3 * 1024 * 1024 + 17, '\0');
  // 7919 leaves 15 when divided by 26, so the text runs a, p, e, t and so on through the 26
  // letters before repeating. A piece that is lost or moved shows up unless its length is a
  // multiple of 26.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>('a' + (i * 7919) % 26);
  // The handler reads large by reference, so large must be declared before the server and outlive
  // it.
  LocalHttpServer server([&](const HttpExchange& ex) -> HttpReply {
    const bool chunked = ex.target.find("chunked") != std::string::npos;
    std::string body = ex.target.starts_with("/large") ? large : std::string(5000, 'b');
    return {200, "OK", {}, std::move(body), false, chunked};
  });
  struct Case {
    const char* path;
    size_t limit;
    bool fits;
  };
  // The limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999. A limit of 0
  // means no byte is allowed, not that there is no limit. Each rule is tried with a stated length
  // and with chunks, where the size is not known in advance.
  const Case cases[] = {
      {"/large", WebRequest::DefaultMaxBodySize, true},
      {"/large-chunked", WebRequest::DefaultMaxBodySize, true},
      {"/small", 5000, true},
      {"/small-chunked", 5000, true},
      {"/small", 4999, false},
      {"/small-chunked", 4999, false},
      {"/small-chunked", 0, false},
  };
  for (bool blocking : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit) + (blocking ? " blocking" : ""));
      auto request = WebRequest::Get(server.Url(c.path));
      request->SetMaxBodySize(c.limit);
      Send(request, blocking);
      if (c.fits) {
        EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of text on a
        // mismatch.
        EXPECT_TRUE(request->Text() ==
                    (std::string(c.path).starts_with("/large") ? large : std::string(5000, 'b')));
      } else {
        EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
        EXPECT_EQ(request->Error(),
                  "Response body larger than the limit of " + std::to_string(c.limit) + " bytes");
        // Going over the limit leaves no partial body behind.
        EXPECT_TRUE(request->DownloadedBytes().empty());
      }
    }
}

TEST_F(Http, AnAnswerThatComesBeforeTheWholeBodyWasSentCounts) {
  Engyn::Testing::HttpLimits limits;
  // The server accepts 1000 bytes at most, so it can answer 413 while the client is still writing
  // its 16 MiB.
  limits.maxBody = 1000;
  LocalHttpServer server(&Echo, nullptr, 0, limits);
  for (bool blocking : {false, true}) {
    auto request = WebRequest::Post(server.Url("/upload"), std::vector<uint8_t>(16 << 20, 'u'));
    Send(request, blocking);
    // A protocol error means the answer was read. A client that gave up at the failed write would
    // report a connection error here.
    EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 413);
  }
  // The broken-off upload must not disturb the next request, even if its connection can no longer
  // be used.
  auto after = WebRequest::Get(server.Url("/after"));
  Send(after, false);
  EXPECT_EQ(after->Text(), "GET /after ");
}

TEST_F(Http, ASilentServerRunsIntoTheTimeOuts) {
  LocalHttpServer server(&Echo);
  auto whole = WebRequest::Get(server.Url("/silent"));
  whole->SetTimeout(0.2);
  Send(whole, false);
  EXPECT_TRUE(whole->IsTimeout()) << whole->Error();
  EXPECT_EQ(whole->Error(), "Request timeout");

  // Sets the activity limit and no overall one, so this limit has to end the request by itself.
  auto activity = WebRequest::Get(server.Url("/silent"));
  activity->SetActivityTimeout(0.2);
  Send(activity, false);
  EXPECT_TRUE(activity->IsTimeout()) << activity->Error();

  auto blocking = WebRequest::Get(server.Url("/silent"));
  blocking->SendAndWait(0.2);  // no time-out of its own: the cap bounds it
  EXPECT_TRUE(blocking->IsTimeout()) << blocking->Error();

  HttpTransportOptions quick;
  quick.defaultTimeoutSeconds = 0.2;
  // Both steps are needed: http is what Send polls, and the scope makes the same transport the one
  // that requests are sent through.
  http = std::make_shared<HttpTransport>(quick);
  ScopedWebTransport use(http);
  auto defaulted = WebRequest::Get(server.Url("/silent"));  // sets no time-out
  Send(defaulted, false);
  EXPECT_TRUE(defaulted->IsTimeout()) << defaulted->Error();
}

// A server that sends a head and part of the body, then holds the connection until the client
// closes it, and says when it saw the close.
class HoldingServer {
 public:
  // The socket listens before the thread starts, so a client that connects early waits in the
  // backlog. The thread starts in the body, when the mutex, condition and flag declared after it
  // already exist.
  HoldingServer() {
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which getsockname then reads back.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(_listen, 4);
    socklen_t length = sizeof a;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&a), &length);
    _port = ntohs(a.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  // Shutting the socket down wakes an accept that no client ever reached, so the join can finish.
  // The descriptor is closed after the join because Serve may still be using it.
  ~HoldingServer() {
    ::shutdown(_listen, SHUT_RDWR);
    _thread.join();
    ::close(_listen);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/held"; }
  // True once the client closed its end (bounded wait).
  bool WaitForClose() {
    std::unique_lock lock(_mutex);
    // The predicate is tested before waiting, so a close that came earlier counts too.
    return _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _closed; });
  }

 private:
  void Serve() {
    int fd = ::accept(_listen, nullptr, nullptr);
    if (fd < 0) return;
    timeval bound{10, 0};  // a client that never closes cannot hang the run
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    std::string in;
    char buffer[4096];
    // Searches the text gathered so far, since the blank line that ends the head may be split
    // between two reads.
    while (in.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      in.append(buffer, static_cast<size_t>(n));
    }
    // 250 of the 1000 promised bytes, which the client must show as a progress of 0.25.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(250, 'h');
    (void)::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    // Discards whatever else arrives; recv returns 0 once the client has closed its end.
    while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
    std::lock_guard lock(_mutex);
    // Set under the mutex so that a waiter cannot miss it between its test and its wait.
    _closed = true;
    _changed.notify_all();
  }

  int _listen = -1;
  int _port = 0;
  std::thread _thread;
  std::mutex _mutex;
  std::condition_variable _changed;
  bool _closed = false;
};

TEST_F(Http, ACancelMidTransferEndsTheRequestAndClosesItsConnection) {
  HoldingServer server;
  auto request = WebRequest::Get(server.Url());
  auto op = request->SendWebRequest();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (request->DownloadProgress() == 0 && std::chrono::steady_clock::now() < deadline)
    http->PollFor(std::chrono::milliseconds(20));
  EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.25f);
  EXPECT_FALSE(request->IsDone());
  // Takes effect at once: the checks that follow run without another poll.
  request->Abort();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(http->Running(), 0u);
  // With 750 bytes still owed, the connection cannot serve another request, so it must be closed
  // and not kept.
  EXPECT_TRUE(server.WaitForClose());
  http->Poll();  // nothing left to end
  EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(Http, ATransportThatGoesAwayAbortsWhatIsRunning) {
  LocalHttpServer server(&Echo);
  auto own = std::make_shared<HttpTransport>();
  std::shared_ptr<WebRequestAsyncOperation> op;
  auto request = WebRequest::Get(server.Url("/silent"));
  {
    ScopedWebTransport use(own);
    op = request->SendWebRequest();
  }
  // The end of the scope changes the current transport but does not end the request, because own
  // still holds the transport that runs it.
  EXPECT_FALSE(op->IsDone());
  // Drops the last reference held here; the operation must complete then, or its waiters would
  // never wake.
  own.reset();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(Http, AProxyCarriesOtherHostsAndLoopbackGoesAroundIt) {
  LocalHttpServer proxy(&Echo);
  auto far = WebRequest::Get("http://far.example:8080/x?y=1");
  far->SetProxy("http://127.0.0.1:" + std::to_string(proxy.Port()));
  Send(far, false);
  EXPECT_EQ(far->ResponseCode(), 201) << far->Error();
  // A proxy needs the absolute address in the request line, while the Host header names the far
  // server.
  EXPECT_EQ(proxy.Seen().back().target, "http://far.example:8080/x?y=1");
  EXPECT_EQ(far->GetResponseHeader("X-Host-Seen"), "far.example:8080");

  LocalHttpServer server(&Echo);
  auto near = WebRequest::Get(server.Url("/direct"));
  // Nothing listens at this proxy, so the request can succeed just by going straight to the
  // loopback server.
  near->SetProxy("127.0.0.1:" + std::to_string(ClosedPort()));
  Send(near, false);
  EXPECT_EQ(near->Text(), "GET /direct ") << near->Error();
  EXPECT_FALSE(http->CurlOpened());
}

TEST(WebRequestsTransport, PlainHttpDoesNotNeedLibcurl) {
  // With no transport installed, asking for one makes the default, which the cast shows to be an
  // HttpTransport.
  ScopedWebTransport fresh(nullptr);
  auto made = std::dynamic_pointer_cast<HttpTransport>(WebRequests::Transport());
  ASSERT_NE(made, nullptr);
  LocalHttpServer server(&Echo);
  auto request = WebRequest::Get(server.Url("/default"));
  request->SendAndWait(10);
  EXPECT_EQ(request->Text(), "GET /default ");
  EXPECT_FALSE(made->CurlOpened());
}

class HttpTls : public Http {
 protected:
  TestCertificate cert;
  // Declared after cert, whose server context it takes.
  LocalHttpServer tls{&Echo, cert.serverContext};
  void SetUp() override {
    // The factory runs when a request first needs libcurl, not here. It holds its own copy of the
    // certificate text, which makes the test server's certificate acceptable to the client.
    http = std::make_shared<HttpTransport>(HttpTransportOptions{}, [pem = cert.pem] {
      return std::make_shared<CurlTransport>(CurlTransportOptions{pem});
    });
    WebRequests::SetTransport(http);
  }
};

TEST_F(HttpTls, SecureRequestsAndARedirectToOneGoToLibcurl) {
  LocalHttpServer plain([&](const HttpExchange& ex) -> HttpReply {
    if (ex.target == "/up") return {301, "Moved Permanently", {{"Location", tls.Url("/secured")}}, ""};
    return Echo(ex);
  });
  auto first = WebRequest::Get(plain.Url("/plain"));
  Send(first, false);
  EXPECT_EQ(first->ResponseCode(), 201);
  // Checked before the loop because libcurl, once opened, stays open for the rest of the test.
  EXPECT_FALSE(http->CurlOpened());

  for (bool blocking : {false, true}) {
    SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
    auto secure = WebRequest::Get(tls.Url("/s"));
    Send(secure, blocking);
    EXPECT_EQ(secure->Text(), "GET /s ") << secure->Error();
    EXPECT_TRUE(http->CurlOpened());

    // Starts on the plain server and is sent on to the secure one, so the request changes
    // transport midway. The 301 also turns the POST into a GET without its body.
    auto upgraded = WebRequest::Post(plain.Url("/up"), {'x'});
    Send(upgraded, blocking);
    EXPECT_EQ(upgraded->Result(), WebRequestResult::Success) << upgraded->Error();
    EXPECT_EQ(upgraded->Text(), "GET /secured ");
  }
}

}  // namespace
