/*
 * Runs real requests through CurlTransport against a local HTTP or TLS server and checks what both
 * ends saw. The fixture installs its transport for the length of one test and pumps it by hand in
 * place of the frame loop; blocking sends need no pumping. Most tests share one reply function
 * that picks a canned answer by path or echoes the request. The last test brings its own replies
 * for the per-request options.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Engyn;
using Engyn::Testing::ClosedPort;
using Engyn::Testing::HttpExchange;
using Engyn::Testing::HttpReply;
using Engyn::Testing::LocalHttpServer;
using Engyn::Testing::TestCertificate;

// The helper pumps `curl`, not whichever transport is installed. A test that installs another one
// must also assign it to `curl`, or its requests never advance.
class Curl : public testing::Test {
 protected:
  std::shared_ptr<CurlTransport> curl = std::make_shared<CurlTransport>();
  // Declared after `curl` because it is initialised from it; members are destroyed in reverse, so
  // the previous transport is back before `curl` lets go.
  ScopedWebTransport scope{curl};

  // Frames until done, each waiting for socket activity; bounded so a fault cannot hang the run.
  void RunUntilDone(const WebRequest& request, std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline)
      curl->PollFor(std::chrono::milliseconds(50));
    // A fatal assertion leaves only this helper. The calling test carries on with its own
    // expectations.
    ASSERT_TRUE(request.IsDone());
  }
};

// Fixed paths give fixed answers; everything else gets a 201 that reports the request back, in
// headers and as "METHOD target body". Status 201 rather than 200 shows that the echo branch
// answered.
HttpReply Echo(const HttpExchange& ex) {
  if (ex.target == "/missing") return {404, "Not Found", {}, "nope"};
  if (ex.target == "/moved") return {302, "Found", {{"Location", "/final"}}, ""};
  if (ex.target == "/to-file") return {302, "Found", {{"Location", "file:///etc/hostname"}}, ""};
  if (ex.target == "/to-ftp") return {302, "Found", {{"Location", "ftp://127.0.0.1/x"}}, ""};
  if (ex.target == "/silent") return {.neverAnswer = true};
  if (ex.target == "/big") return {200, "OK", {}, std::string(5000, 'b')};
  if (ex.target == "/big-chunked") return {200, "OK", {}, std::string(5000, 'b'), false, true};
  // Set-Thing is sent twice on purpose, to show how repeated response headers are joined.
  HttpReply r{201,
              "Created",
              {{"X-Method", ex.method},
               {"X-Token-Seen", ex.Header("X-Token")},
               {"Set-Thing", "a"},
               {"Set-Thing", "b"}},
              ""};
  r.body = ex.method + " " + ex.target + " " + ex.body;
  return r;
}

TEST_F(Curl, RequestsReachARealServerWithMethodHeadersAndBody) {
  LocalHttpServer server(&Echo);
  struct Case {
    const char* method;
    std::string body;
    const char* expectedBody;
  };
  // Expected bodies end in a space where the request had no body, as the echo puts one after the
  // target. HEAD expects nothing, since an answer to HEAD carries no body even though the echo
  // fills one in.
  const Case cases[] = {
      {"GET", "", "GET /path?q=1 "},         {"POST", "{\"a\":1}", "POST /path?q=1 {\"a\":1}"},
      {"PUT", "data", "PUT /path?q=1 data"}, {"PUT", "", "PUT /path?q=1 "},
      {"DELETE", "", "DELETE /path?q=1 "},   {"HEAD", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    auto request = WebRequest::Create(server.Url("/path?q=1"), c.method);
    request->SetBody(c.body);
    request->SetRequestHeader("X-Token", "abc");
    if (!c.body.empty()) request->SetRequestHeader("Content-Type", "application/json");
    auto op = request->SendWebRequest();
    RunUntilDone(*request);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 201);
    EXPECT_EQ(request->Text(), c.expectedBody);
    // Asked for in lower case although the server sends "X-Method", which covers the lookup in any
    // case.
    EXPECT_EQ(request->GetResponseHeader("x-method"), c.method);
    EXPECT_EQ(request->GetResponseHeader("X-Token-Seen"), "abc");
    EXPECT_EQ(request->GetResponseHeader("Set-Thing"), "a, b");

    HttpExchange seen = server.Seen().back();
    EXPECT_EQ(seen.method, c.method);
    // POST and PUT must always state a length, so the empty PUT expects "0" and the one with
    // "data" expects "4". GET, DELETE and HEAD without a body must send no such header.
    EXPECT_EQ(seen.Header("Content-Length"),
              c.body.empty() && std::string(c.method) != "POST" && std::string(c.method) != "PUT"
                  ? ""
                  : std::to_string(c.body.size()));
    EXPECT_EQ(seen.Header("Content-Type"), c.body.empty() ? "" : "application/json");
    // libcurl can add "Expect: 100-continue" to uploads by itself, which holds the body back while
    // it waits for the server's go-ahead.
    EXPECT_EQ(seen.Header("Expect"), "");
  }
}

TEST_F(Curl, StatusErrorsRedirectsAndRefusedRedirects) {
  LocalHttpServer server(&Echo);
  struct Case {
    const char* path;
    WebRequestResult result;
    long code;
    const char* error;  // prefix
  };
  // A redirect from http to file or ftp must fail, and the code stays 302 because that was the
  // last answer received. Following /moved ends at the echo, hence 201.
  const Case cases[] = {
      {"/missing", WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
      {"/moved", WebRequestResult::Success, 201, ""},
      {"/to-file", WebRequestResult::ConnectionError, 302, ""},
      {"/to-ftp", WebRequestResult::ConnectionError, 302, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = WebRequest::Get(server.Url(c.path));
    request->SendWebRequest();
    RunUntilDone(*request);
    EXPECT_EQ(request->Result(), c.result) << request->Error();
    EXPECT_EQ(request->ResponseCode(), c.code);
    // An empty prefix matches any text, so the refused redirects get a separate check below that
    // some error is present.
    EXPECT_TRUE(request->Error().starts_with(c.error)) << request->Error();
    if (c.result == WebRequestResult::ConnectionError) {
      EXPECT_FALSE(request->Error().empty());
    }
  }
  bool followed = false;
  for (const auto& ex : server.Seen()) followed |= ex.target == "/final";
  EXPECT_TRUE(followed);
}

TEST_F(Curl, ASilentServerRunsIntoTheTimeOutBothWays) {
  LocalHttpServer server(&Echo);
  auto async = WebRequest::Get(server.Url("/silent"));
  async->SetTimeout(0.2);
  async->SendWebRequest();
  RunUntilDone(*async);
  EXPECT_TRUE(async->IsNetworkError());
  EXPECT_EQ(async->Error(), "Request timeout");

  auto blocking = WebRequest::Get(server.Url("/silent"));
  blocking->SendAndWait(0.2);  // no time-out of its own: the cap bounds it
  EXPECT_TRUE(blocking->IsDone());
  EXPECT_EQ(blocking->Error(), "Request timeout");
}

TEST_F(Curl, AsynchronousRequestsWithoutATimeOutGetTheDefault) {
  EXPECT_EQ(CurlTransportOptions{}.defaultTimeoutSeconds, WebRequest::DefaultAsyncTimeout);
  EXPECT_EQ(WebRequest::DefaultAsyncTimeout, 60.0);
  CurlTransportOptions quick;
  quick.defaultTimeoutSeconds = 0.2;
  // Replaces the pumped transport as well as the installed one. The fixture's first transport
  // stays alive in `use`, which puts it back at the end of the test.
  curl = std::make_shared<CurlTransport>(quick);
  ScopedWebTransport use(curl);
  LocalHttpServer server(&Echo);
  auto request = WebRequest::Get(server.Url("/silent"));  // sets no time-out
  request->SendWebRequest();
  RunUntilDone(*request);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request timeout");
}

TEST_F(Curl, ABodyPastItsLimitEndsTheRequestWithNothingKept) {
  // 64 << 20 is 67108864 bytes, or 64 MiB. This request is never sent.
  EXPECT_EQ(WebRequest::Get("http://x/")->MaxBodySize(), size_t{64} << 20);
  LocalHttpServer server(&Echo);
  struct Case {
    const char* path;
    size_t limit;
    bool blocking;
    bool fits;
  };
  // The body is 5000 bytes, so 4999 is one too few and 5000 just fits. A limit of 0 means that no
  // body byte is accepted, not that there is no limit.
  const Case cases[] = {
      {"/big", 4999, false, false}, {"/big-chunked", 4999, false, false}, {"/big-chunked", 4999, true, false},
      {"/big", 5000, false, true},  {"/big-chunked", 5000, false, true},  {"/big-chunked", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit) + (c.blocking ? " blocking" : ""));
    auto request = WebRequest::Get(server.Url(c.path));
    request->SetMaxBodySize(c.limit);
    if (c.blocking) {
      request->SendAndWait(10);
    } else {
      request->SendWebRequest();
      RunUntilDone(*request);
    }
    if (c.fits) {
      EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->Error();
      EXPECT_EQ(request->DownloadedBytes().size(), 5000u);
    } else {
      EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
      EXPECT_EQ(request->Error(),
                "Response body larger than the limit of " + std::to_string(c.limit) + " bytes");
      EXPECT_TRUE(request->DownloadedBytes().empty());
    }
  }
  auto sent = WebRequest::Get(server.Url("/big"));
  sent->SendWebRequest();
  // SendWebRequest marks the request as sent before it returns, so this throws without any poll in
  // between.
  EXPECT_THROW(sent->SetMaxBodySize(1), InvalidOperationError);
  RunUntilDone(*sent);
}

TEST_F(Curl, BlockingSendsAnswerBeforeReturning) {
  LocalHttpServer server(&Echo);
  auto request = WebRequest::Post(server.Url("/b"), {'x'});
  request->SendAndWait(10);
  EXPECT_EQ(request->ResponseCode(), 201);
  EXPECT_EQ(request->Text(), "POST /b x");
  // Post was given no content type and so set no header; this value is added below WebRequest, by
  // the transport.
  EXPECT_EQ(server.Seen().back().Header("Content-Type"), "application/octet-stream");
}

TEST_F(Curl, FileUrlsReadLocalFiles) {
  Engyn::Testing::TempFolder folder("engyn_net");
  const std::string dir = folder.Path().string();
  const std::string path = dir + "/data.bin";
  // Three bytes of byte order mark, "text", a NUL and "more" make 12. The explicit length keeps
  // the part after the NUL, and the read must return all of it unconverted.
  std::ofstream(path, std::ios::binary) << std::string("\xEF\xBB\xBFtext\0more", 12);

  auto found = WebRequest::Get("file://" + path);
  found->SendWebRequest();
  RunUntilDone(*found);
  EXPECT_EQ(found->Result(), WebRequestResult::Success) << found->Error();
  // A file read has no HTTP status, so the code stays 0 even on success.
  EXPECT_EQ(found->ResponseCode(), 0);
  EXPECT_EQ(found->Text(), std::string("\xEF\xBB\xBFtext\0more", 12));

  auto missing = WebRequest::Get("file://" + dir + "/absent");
  missing->SendAndWait(5);
  EXPECT_TRUE(missing->IsNetworkError());
  EXPECT_FALSE(missing->Error().empty());
}

TEST_F(Curl, RefusedSchemesAndClosedPortsAreConnectionErrors) {
  // These end inside SendAndWait before a transport is asked, so nothing is contacted. The first
  // one reads "Unsupported protocol ftp".
  for (const char* url : {"ftp://127.0.0.1/", "dict://127.0.0.1/", "scp://127.0.0.1/x"}) {
    auto request = WebRequest::Get(url);
    request->SendAndWait(5);
    EXPECT_EQ(request->Error(), "Unsupported protocol " + request->Scheme()) << url;
  }
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
  refused->SendWebRequest();
  RunUntilDone(*refused);
  EXPECT_TRUE(refused->IsNetworkError());
  EXPECT_EQ(refused->ResponseCode(), 0);
}

TEST_F(Curl, AbortStopsARunningTransfer) {
  LocalHttpServer server(&Echo);
  auto request = WebRequest::Get(server.Url("/silent"));
  auto op = request->SendWebRequest();
  // Gives the transfer a moment to get going, so that the abort meets a running one.
  curl->PollFor(std::chrono::milliseconds(10));
  request->Abort();
  // Abort completes the operation itself; no further poll is needed.
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(curl->Running(), 0u);
}

// The certificate comes first because the server and the trusting transport are both built from
// it. The inherited `curl` is not given this certificate, so a test has to switch to `trusting`
// for a connection to succeed.
class CurlTls : public Curl {
 protected:
  TestCertificate cert;
  LocalHttpServer server{&Echo, cert.serverContext};
  std::shared_ptr<CurlTransport> trusting = std::make_shared<CurlTransport>(CurlTransportOptions{cert.pem});
};

TEST_F(CurlTls, TheCheckSeesTheLeafCertificateOnEveryConnection) {
  ScopedWebTransport use(trusting);
  curl = trusting;

  auto plain = WebRequest::Get(server.Url("/first"));  // leaves a kept-alive connection behind
  plain->SendWebRequest();
  RunUntilDone(*plain);
  ASSERT_EQ(plain->ResponseCode(), 201) << plain->Error();

  // Exactly one call is expected in each round, although earlier requests may have left an open
  // connection: reusing one must not skip the check. The lambda refers to locals of this round, so
  // the request has to finish within it.
  for (bool accept : {true, false}) {
    int calls = 0;
    std::vector<uint8_t> seen;
    auto pinned = WebRequest::Get(server.Url("/pinned"));
    pinned->SetCertificateCheck([&](std::span<const uint8_t> der) {
      ++calls;
      seen.assign(der.begin(), der.end());
      return accept;
    });
    pinned->SendWebRequest();
    RunUntilDone(*pinned);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, cert.der);
    if (accept) {
      EXPECT_EQ(pinned->ResponseCode(), 201) << pinned->Error();
    } else {
      EXPECT_TRUE(pinned->IsNetworkError());
      EXPECT_EQ(pinned->ResponseCode(), 0);
      EXPECT_EQ(pinned->Error(), "Server certificate rejected by the certificate check");
    }
  }
  // The refused request never reached the server.
  int pinnedSeen = 0;
  // Each comparison adds 0 or 1. Two requests were made for this path, and only the accepted one
  // may show up.
  for (const auto& ex : server.Seen()) pinnedSeen += ex.target == "/pinned";
  EXPECT_EQ(pinnedSeen, 1);
}

// The callback can only narrow what is trusted. It runs after the chain check, so with an unknown
// issuer it is not called at all.
TEST_F(CurlTls, AnAcceptingCheckDoesNotWaiveTheChainCheck) {
  int calls = 0;
  auto request = WebRequest::Get(server.Url("/x"));  // the test certificate is not trusted here
  request->SetCertificateCheck([&](std::span<const uint8_t>) {
    ++calls;
    return true;
  });
  request->SendAndWait(10);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(calls, 0);
}

}  // namespace

namespace {

// The options of back-end requests; the defaults stay as the other tests show them.
TEST_F(Curl, RequestOptionsTurnOffRedirectsAndDecodingAndSetTheProxyAndAnActivityLimit) {
  // The length is passed because the data contains NUL bytes, at which a plain C string would end.
  // Declared before the server, whose reply function refers to it.
  const std::string gzipHello(
      "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xcb\x48\xcd\xc9\xc9\x07\x00\x86\xa6\x10\x36\x05\x00\x00\x00",
      25);
  LocalHttpServer server([&](const HttpExchange& ex) -> HttpReply {
    if (ex.target == "/moved") return {302, "Found", {{"Location", "/final"}}, ""};
    if (ex.target == "/gzip") return {200, "OK", {{"Content-Encoding", "gzip"}}, gzipHello};
    if (ex.target == "/silent") return {.neverAnswer = true};
    return {200, "OK", {}, "final"};
  });

  auto moved = WebRequest::Get(server.Url("/moved"));
  moved->SetFollowRedirects(false);
  moved->SendWebRequest();
  RunUntilDone(*moved);
  EXPECT_EQ(moved->ResponseCode(), 302);
  // The count works because this is the first request to a fresh server; a followed redirect would
  // make it 2.
  EXPECT_EQ(server.Seen().size(), 1u) << "the redirect was not followed";

  auto gzip = WebRequest::Get(server.Url("/gzip"));
  gzip->SetContentDecoding(false);
  // With decoding off the transport adds no Accept-Encoding, so the caller states what it can
  // decode.
  gzip->SetRequestHeader("Accept-Encoding", "gzip");
  gzip->SendWebRequest();
  RunUntilDone(*gzip);
  EXPECT_EQ(std::string(gzip->DownloadedBytes().begin(), gzip->DownloadedBytes().end()), gzipHello)
      << "the body as sent";

  // A proxy that refuses everything: loopback goes around it, other hosts would not.
  auto proxied = WebRequest::Get(server.Url("/direct"));
  // Nothing listens on that port, so going through the proxy would fail and the text would not be
  // "final".
  proxied->SetProxy("http://127.0.0.1:" + std::to_string(ClosedPort()));
  proxied->SendWebRequest();
  RunUntilDone(*proxied);
  EXPECT_EQ(proxied->Text(), "final") << proxied->Error();

  auto silent = WebRequest::Get(server.Url("/silent"));
  // No whole-request time-out is set, and the default of 60 seconds lies beyond the 20 that
  // RunUntilDone waits. Only this limit can end the request in time.
  silent->SetActivityTimeout(1);
  silent->SendWebRequest();
  RunUntilDone(*silent);
  EXPECT_TRUE(silent->IsTimeout()) << silent->Error();
}

}  // namespace
