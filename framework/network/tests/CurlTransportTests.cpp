// The native HTTP transport: its records and result reading over a fake plug-in table, then the
// plug-in's own entry points against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/network/CertificatePinSettings.hpp"
#include "framework/network/Certificates.hpp"
#include "framework/network/CurlHttpClient.hpp"
#include "framework/utils/Base64.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace {

using namespace Lanternfold::Network;
using Bytes = std::vector<uint8_t>;
using Engyn::Plugins::CurlHandle;

// The marker keeps a missing body apart from an empty one in comparisons and failure messages.
std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// The accessors return references to the two actions, so handlers added by the client land in the
// members that a test runs directly.
struct FakeBackgroundEvents : IBackgroundEvents {
  Lanternfold::Utils::PriorityAction<> willGoBackground, wasOnBackground;
  Lanternfold::Utils::PriorityAction<>& WillGoBackground() override { return willGoBackground; }
  Lanternfold::Utils::PriorityAction<>& WasOnBackground() override { return wasOnBackground; }
};

// Checks what is handed to the native side: first how the URL is cut up, then the other fields of
// the record.
TEST(CurlRecord, SplitsTheUrlDropsOneTrailingSlashAndKeepsWholeSeconds) {
  // One slash goes even when a query follows it: "/path/?a=1" is sent as "/path" with "a=1", and
  // "/path//" keeps one of its two. In "p#part?x" the question mark comes after the hash and so
  // belongs to the fragment, which leaves the query empty.
  struct Case {
    std::string url, sentUrl, query;
  } cases[] = {
      {"http://h:8/path/?a=1", "http://h:8/path", "a=1"},
      {"http://h/path/", "http://h/path", ""},
      {"http://h/path//", "http://h/path/", ""},
      {"http://h/p?a=1&b=2#part", "http://h/p", "a=1&b=2"},
      {"http://h/p#part?x", "http://h/p", ""},
      {"http://h/p?", "http://h/p", ""},
  };
  for (const auto& c : cases) {
    HttpRequest request(c.url);
    auto record = CurlHttpConnection::BuildRecord(request, 7);
    EXPECT_STREQ(record->native.Url, c.sentUrl.c_str()) << c.url;
    EXPECT_STREQ(record->native.Query, c.query.c_str()) << c.url;
    EXPECT_EQ(record->native.Id, 7);
  }
  HttpRequest request("http://h/p", HttpRequest::MethodType::PUT);
  // Fractions are cut, not rounded: 2.9 must arrive as 2 and 0.5 as 0.
  request.SetTimeout(2.9f);
  request.SetActivityTimeout(0.5f);
  request.SetBody(Bytes{'a', 'b'});
  // The header block is compared as one whole string below, so Accept-Encoding must not be in it.
  request.RemoveHeader(HttpRequest::AcceptEncodingHeader);
  request.AddHeader("If-Modified-Since", "Tue, 29 Dec 2026 13:05:09 GMT");
  // A header with an empty value still gets its line, with the space after the colon.
  request.AddHeader("X-Empty", "");
  auto record = CurlHttpConnection::BuildRecord(request, 1);
  EXPECT_EQ(record->native.Timeout, 2);
  EXPECT_EQ(record->native.ActivityTimeout, 0);
  EXPECT_STREQ(record->native.Method, "PUT");
  EXPECT_STREQ(record->native.Headers, "If-Modified-Since: Tue, 29 Dec 2026 13:05:09 GMT\nX-Empty: \n");
  // An assertion that stops the test, because the next check reads two bytes through the pointer.
  // The body has a length and no terminator to rely on.
  ASSERT_EQ(record->native.BodyLength, 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record->native.Body), 2), "ab");
  // Both the request and the record are temporaries that live to the end of this statement, so the
  // pointer is read while its record still exists.
  EXPECT_EQ(CurlHttpConnection::BuildRecord(HttpRequest("http://h/p"), 1)->native.Body, nullptr);
}

TEST(CurlRecord, TheHeaderBlockGivesTrimmedValuesAfterTheFirstColon) {
  // Mixes both line endings. The date has colons of its own, so cutting at any colon but the first
  // would shorten it, and the spaces around it must go.
  const std::string block =
      "HTTP/1.1 200 OK\r\n"
      "Date:  Tue, 29 Dec 2026 13:05:09 GMT \r\n"
      "X-Twice: first\r\n"
      "X-Twice: second\n"
      "a\r\n"
      "\r\n";
  auto response = CurlHttpConnection::BuildResponse(200, block, Bytes{'b'});
  EXPECT_EQ(response->GetHeader("Date"), "Tue, 29 Dec 2026 13:05:09 GMT");
  // For a repeated name the later line wins, which is why two headers remain from the three lines
  // that have a colon.
  EXPECT_EQ(response->GetHeader("X-Twice"), "second");
  EXPECT_EQ(response->Headers().size(), 2u) << "the status line and short lines give none";
  EXPECT_EQ(Text(response->OriginalBody()), "b");
}

// One fake native client: each connection's outcome is set by the test.
struct FakeNative {
  // What the native side would report for one connection. As constructed it is still running, has
  // no error and reports its real body length.
  struct Conn {
    bool finished = false;
    int32_t status = 0, error = 0;
    std::string errorText, body, headers;
    int32_t bodyLength = -1;  // the length reported, when it differs from the body's
  };
  // Builds a connection that has already ended, so the first poll finds it finished.
  static Conn Done(int32_t status, int32_t error = 0, std::string errorText = {}, std::string body = {},
                   std::string headers = {}) {
    Conn c;
    c.finished = true;
    c.status = status;
    c.error = error;
    c.errorText = std::move(errorText);
    c.body = std::move(body);
    c.headers = std::move(headers);
    return c;
  }
  // The table holds plain function pointers, so its lambdas cannot capture anything and reach the
  // fake through this pointer. That allows one FakeNative at a time.
  static inline FakeNative* current = nullptr;
  // What the send entry returns: 1 for a transfer that started, 0 for one that did not.
  int32_t sendResult = 1;
  // Ids count from 1, so a test can fill conns[1] before the request that will get that id is
  // sent.
  int32_t nextId = 1;
  std::map<int32_t, Conn> conns;
  std::vector<std::string> log;
  std::string config;

  // Registered by address in the constructor, so it must stay in place until the destructor has
  // put the old table back.
  Engyn::Plugins::CurlEntryPoints table;
  const Engyn::Plugins::CurlEntryPoints* previous;

  // Asking for an unknown id creates an entry, so a connection the test has not described looks
  // like one that is still running.
  static Conn& C(int32_t id) { return current->conns[id]; }

  FakeNative() {
    current = this;
    table.LFEngynCurlCreate = [] { return CurlHandle{42}; };
    table.LFEngynCurlDestroy = [](CurlHandle) { current->log.push_back("destroy"); };
    table.LFEngynCurlSetConfig = [](CurlHandle, const char* name) { current->config = name; };
    table.LFEngynCurlCreateConn = [](CurlHandle) { return current->nextId++; };
    table.LFEngynCurlDestroyConn = [](CurlHandle, int32_t id) {
      current->log.push_back("destroy " + std::to_string(id));
    };
    table.LFEngynCurlSend = [](CurlHandle, const Engyn::Plugins::CurlRequestRecord* r) {
      // Copies the URL text into the log, so the log does not depend on how long the record lives.
      current->log.push_back(std::string("send ") + r->Url);
      return current->sendResult;
    };
    table.LFEngynCurlUpdateConn = [](CurlHandle, int32_t id) { return int32_t{C(id).finished}; };
    table.LFEngynCurlGetResponseCode = [](CurlHandle, int32_t id) { return C(id).status; };
    table.LFEngynCurlGetErrorCode = [](CurlHandle, int32_t id) { return C(id).error; };
    // Texts, headers and bodies are read in two steps: the length first, then a copy into a buffer
    // that the caller has sized by it. Nothing is terminated with a zero.
    table.LFEngynCurlGetErrorLength = [](CurlHandle, int32_t id) {
      return static_cast<int32_t>(C(id).errorText.size());
    };
    table.LFEngynCurlGetError = [](CurlHandle, int32_t id, uint8_t* b) {
      std::copy(C(id).errorText.begin(), C(id).errorText.end(), b);
    };
    table.LFEngynCurlGetBodyLength = [](CurlHandle, int32_t id) {
      // Lets a test report a length that the body does not have; -1 means the real size.
      return C(id).bodyLength >= 0 ? C(id).bodyLength : static_cast<int32_t>(C(id).body.size());
    };
    table.LFEngynCurlGetBody = [](CurlHandle, int32_t id, uint8_t* b) {
      std::copy(C(id).body.begin(), C(id).body.end(), b);
    };
    table.LFEngynCurlGetHeadersLength = [](CurlHandle, int32_t id) {
      return static_cast<int32_t>(C(id).headers.size());
    };
    table.LFEngynCurlGetHeaders = [](CurlHandle, int32_t id, uint8_t* b) {
      std::copy(C(id).headers.begin(), C(id).headers.end(), b);
    };
    table.LFEngynCurlGetConnectTime = [](CurlHandle, int32_t) { return 0.25; };
    table.LFEngynCurlGetTotalTime = [](CurlHandle, int32_t) { return 1.0; };
    table.LFEngynCurlGetDownloadSize = [](CurlHandle, int32_t) { return 10.0; };
    table.LFEngynCurlGetDownloadSpeed = [](CurlHandle, int32_t) { return 5.0; };
    table.LFEngynCurlOnApplicationPause = [](CurlHandle, int32_t paused) {
      current->log.push_back(paused ? "pause" : "resume");
    };
    // Installed last, when all entries above are set; the table it replaces is kept for the
    // destructor.
    previous = Engyn::Plugins::SetCurlEntryPoints(&table);
  }
  ~FakeNative() {
    Engyn::Plugins::SetCurlEntryPoints(previous);
    current = nullptr;
  }
};

// `native` is declared before `client`, so the fake table is in place when the client is made and
// is still there when the client goes.
struct FakeTable : testing::Test {
  FakeNative native;
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<CurlHttpClient> client = std::make_shared<CurlHttpClient>(runner);
  std::vector<std::shared_ptr<HttpResponse>> answers;

  // Runs before the members are destroyed, so the native destroy calls still reach the fake. In a
  // test that disposes the client itself this is a second call.
  ~FakeTable() override { client->Dispose(); }

  std::shared_ptr<IHttpConnection> Send(const std::string& url = "http://h/x") {
    return client->Send(std::make_shared<HttpRequest>(url),
                        [this](std::shared_ptr<HttpResponse> r) { answers.push_back(std::move(r)); });
  }
};

// Covers the way from a native result to the answer: a transfer error takes its status from the
// mapping, and without one the HTTP status passes through.
TEST_F(FakeTable, TransferErrorsAndServerErrorsMapToTheirStatus) {
  struct Case {
    int32_t curlCode, httpStatus, expected;
    std::string message;
  } cases[] = {
      {7, 0, 475, "Failed to connect"},
      {28, 0, 408, "Operation timed out"},
      {42, 0, 409, "Callback aborted"},
      {43, 0, 643, "Bad function argument"},
      {60, 0, 476, "SSL peer certificate"},
      {90, 0, 476, "pinned public key"},
      {1, 0, 400, "Unsupported protocol"},
      {0, 404, 404, "HTTP Server responded with error code."},
      {0, 500, 500, "HTTP Server responded with error code."},
      {0, 302, 302, ""},
  };
  for (const auto& c : cases) {
    answers.clear();
    // Read ahead of Send, because the create entry will hand out this number and the outcome must
    // be there before the first poll.
    const int32_t id = native.nextId;
    native.conns[id] =
        FakeNative::Done(c.httpStatus, c.curlCode, c.curlCode ? c.message : "", "body", "A: b\n");
    Send();
    runner->Frame();
    ASSERT_EQ(answers.size(), 1u) << c.curlCode;
    EXPECT_EQ(answers[0]->StatusCode(), c.expected) << c.curlCode;
    EXPECT_EQ(answers[0]->GetError().Code, c.message.empty() ? 0 : c.expected) << c.curlCode;
    EXPECT_EQ(answers[0]->GetError().Msg, c.message) << c.curlCode;
  }
  // The answers are cleared per row, so this is the one from the last row. The fake reports 0.25
  // to connect and 1.0 in total, which leaves 0.75 for the transfer.
  EXPECT_DOUBLE_EQ(answers[0]->ConnectionDuration(), 0.25);
  EXPECT_DOUBLE_EQ(answers[0]->TransferDuration(), 0.75);
  EXPECT_EQ(answers[0]->GetHeader("A"), "b");
}

TEST_F(FakeTable, CancelAnswersInsideCancelAndNeverAgain) {
  auto connection = Send();
  // A frame with the connection still running must not answer; the entry for id 1 comes into being
  // here or in the send, unfinished.
  runner->Frame();
  ASSERT_TRUE(answers.empty());
  connection->Cancel();
  ASSERT_EQ(answers.size(), 1u);
  // The cancellation shows in the error alone: the status stays at 0 while the error code is 409.
  EXPECT_EQ(answers[0]->StatusCode(), 0) << "nothing was received";
  EXPECT_EQ(answers[0]->GetError().Code, 409);
  EXPECT_EQ(answers[0]->GetError().Msg, "Connection was cancelled");
  // The native side now reports the end of the cancelled connection. Two more frames give the
  // client a chance to answer a second time, which it must not do.
  native.conns[1].finished = true;
  runner->Frame();
  runner->Frame();
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(runner->Idle());
  EXPECT_NE(std::find(native.log.begin(), native.log.end(), "destroy 1"), native.log.end());
}

TEST_F(FakeTable, ASendThatDoesNotStartAnswersInsideSend) {
  native.sendResult = 0;
  native.conns[1] = FakeNative::Done(0, 2, "Cannot set up the transfer");
  // Left unfinished so that polling could not produce the answer; as no frame is run either, it
  // has to come from Send itself, with native code 2 mapped to 400.
  native.conns[1].finished = false;
  Send();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->StatusCode(), 400);
  EXPECT_EQ(answers[0]->GetError().Msg, "Cannot set up the transfer");
}

TEST_F(FakeTable, EveryRequestIsHandedOverWhenSentAndTheBackgroundDeliversTheFinishedOneFirst) {
  auto events = std::make_shared<FakeBackgroundEvents>();
  client->SetAppEvents(events);
  Send("http://h/a");
  Send("http://h/b");
  // No frame has run yet, so the second request was not held back until the first one ended.
  EXPECT_EQ(native.log, (std::vector<std::string>{"send http://h/a", "send http://h/b"}));
  native.conns[1] = FakeNative::Done(200);
  native.conns[2] = FakeNative::Done(200);
  // At -2000 this handler runs after the client's own, so its mark in the log shows where the
  // client's work ended.
  events->WillGoBackground().Add(-2000, [&] { native.log.push_back("after"); });
  // Both connections are finished by now, but going to the background delivers the first alone;
  // the second waits for the frame after the resume.
  events->willGoBackground.Run();
  ASSERT_EQ(answers.size(), 1u) << "the current one, polled once";
  // The finished connection is destroyed before the native client is paused, and both happen
  // before the later handler.
  const std::vector<std::string> tail(native.log.end() - 3, native.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"destroy 1", "pause", "after"}));
  events->wasOnBackground.Run();
  EXPECT_EQ(native.log.back(), "resume");
  runner->Frame();
  EXPECT_EQ(answers.size(), 2u);
  // Detaching must take the client's handlers off the old events: running them again may not add a
  // second "resume".
  client->SetAppEvents(nullptr);
  events->wasOnBackground.Run();
  EXPECT_EQ(std::count(native.log.begin(), native.log.end(), "resume"), 1) << "moved off the old events";
}

TEST_F(FakeTable, ALengthPastTheBoundIsATransportErrorAndDisposeEndsTheClient) {
  // The body of eight bytes fits this bound exactly, so it is the reported length of 1 << 30 that
  // causes the failure, before a buffer of that size is filled.
  client->SetMaxBodySize(8);
  native.conns[1] = FakeNative::Done(200, 0, "", "12345678");
  native.conns[1].bodyLength = 1 << 30;
  Send();
  runner->Frame();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]->StatusCode(), 475);
  EXPECT_TRUE(answers[0]->GetError().HasError());
  // Either no body or an empty one will do.
  EXPECT_FALSE(answers[0]->OriginalBody() && !answers[0]->OriginalBody()->empty());

  client->Dispose();
  EXPECT_EQ(native.log.back(), "destroy");
  // Written as a try block because the message is checked as well as the type.
  try {
    client->NativeCurl()->NativeClient();
    FAIL() << "no error after Dispose";
  } catch (const Engyn::ObjectDisposedError& e) {
    EXPECT_EQ(e.Message(), "Native object reference not set or already disposed");
  }
  EXPECT_THROW(client->NativeCurl()->CreateConnection(), Engyn::ObjectDisposedError);
}

TEST(CurlMapping, EveryNamedCodeAndTheRest) {
  // The codes that have a status of their own; a code missing from this map is expected to give
  // 600 plus itself.
  std::map<int32_t, int32_t> expected;
  for (int c : {1, 2, 3}) expected[c] = 400;
  for (int c : {5, 6, 7, 9, 22, 35, 47, 51, 52, 55, 56, 70, 73}) expected[c] = 475;
  expected[28] = 408;
  expected[42] = 409;
  for (int c : {53, 54, 58, 59, 60, 64, 66, 90}) expected[c] = 476;
  // Starts at 1 because 0 means that no transfer error occurred.
  for (int32_t code = 1; code < 100; ++code) {
    auto it = expected.find(code);
    EXPECT_EQ(Curl::GetResponseErrorCode(code), it == expected.end() ? 600 + code : it->second) << code;
  }
}

// The plug-in's own client against a loopback server.
struct NativeLoopback : testing::Test {
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<CurlHttpClient> client;

  // Kept out of the constructor so that a test can set the body bound or the pins before the
  // client is made.
  void Start() { client = std::make_shared<CurlHttpClient>(runner); }
  ~NativeLoopback() override {
    if (client) client->Dispose();
  }

  // Frames until the answers have come; a stuck transfer fails the test instead of hanging it.
  void Drain(const std::vector<std::shared_ptr<HttpResponse>>& answers, size_t count) {
    // Longer than the 10 seconds that Get allows by default, so a request can run into its own
    // timeout and still be seen as an answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      std::this_thread::yield();
    }
    // A fatal assertion leaves this helper but not the test that called it, so the callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_GE(answers.size(), count) << "no answer in time";
  }

  std::shared_ptr<HttpRequest> Get(const std::string& url, float timeout = 10) {
    auto request = std::make_shared<HttpRequest>(url);
    request->SetTimeout(timeout);
    return request;
  }
};

TEST_F(NativeLoopback, TransfersInFlightAreDeliveredInPriorityOrder) {
  // The first answer waits until the other two are queued: a loopback answer can otherwise come
  // before the next request is sent, and then nothing is in flight together.
  std::promise<void> othersQueued;
  std::shared_future<void> queued = othersQueued.get_future().share();
  Engyn::Testing::LocalHttpServer server([queued](const Engyn::Testing::HttpExchange& ex) {
    // The bound on the wait keeps the server's handler from blocking forever if the signal does
    // not come.
    if (ex.target == "/low") queued.wait_for(std::chrono::seconds(20));
    Engyn::Testing::HttpReply reply;
    // Sends back the header it received; the value "v: 1" has a colon and a space inside, so it
    // also shows that values pass through whole.
    reply.body = ex.target + " " + ex.Header("X-Seen");
    reply.headers = {{"Date", "Tue, 29 Dec 2026 13:05:09 GMT"}};
    return reply;
  });
  Start();
  std::vector<std::string> order;
  std::vector<std::shared_ptr<HttpResponse>> answers;
  // The delegate runs after this lambda has returned, so it copies `path`; the two lists it refers
  // to live until the test ends.
  auto send = [&](const std::string& path, HttpRequestPriority priority) {
    auto request = Get(server.Url(path));
    request->SetPriority(priority);
    request->AddHeader("X-Seen", "v: 1");
    client->Send(request, [&, path](std::shared_ptr<HttpResponse> r) {
      order.push_back(path);
      answers.push_back(std::move(r));
    });
  };
  send("/low", HttpRequestPriority::Low);
  send("/normal", HttpRequestPriority::Normal);
  send("/high", HttpRequestPriority::High);
  // Given after the third send, so all three requests are with the client before the first answer
  // can come.
  othersQueued.set_value();
  ASSERT_NO_FATAL_FAILURE(Drain(answers, 3));
  // The first was current when the others came; the rest by priority.
  EXPECT_EQ(order, (std::vector<std::string>{"/low", "/high", "/normal"}));
  EXPECT_EQ(answers[1]->StatusCode(), 200);
  // Index 1 is "/high", which overtook "/normal" although it was sent last.
  EXPECT_EQ(Text(answers[1]->OriginalBody()), "/high v: 1");
  EXPECT_EQ(answers[1]->GetHeader("Date"), "Tue, 29 Dec 2026 13:05:09 GMT");
  EXPECT_EQ(server.Seen().size(), 3u);
}

TEST_F(NativeLoopback, ASilentServerTimesOutAndALongBodyFails) {
  Engyn::Testing::LocalHttpServer server([](const Engyn::Testing::HttpExchange& ex) {
    Engyn::Testing::HttpReply reply;
    reply.neverAnswer = ex.target == "/silent";
    // A chunked reply does not declare its length up front, so the bound has to be applied while
    // the data arrives; "/declared" covers the other case.
    reply.chunked = ex.target == "/chunked";
    reply.body = std::string(64, 'x');
    return reply;
  });
  // The bound has to be set before Start, because the new client is expected to take it then. It
  // is put back right after, so that clients made by later tests get the default.
  Engyn::Plugins::SetCurlMaxBodySize(32);
  Start();
  Engyn::Plugins::SetCurlMaxBodySize(CurlHttpClient::DefaultMaxBodySize);
  std::vector<std::shared_ptr<HttpResponse>> answers;
  auto keep = [&](std::shared_ptr<HttpResponse> r) { answers.push_back(std::move(r)); };
  // Allowed one second instead of ten, to keep the wait for the timeout short. It is sent first,
  // and the checks below count on its answer being the first.
  client->Send(Get(server.Url("/silent"), 1), keep);
  client->Send(Get(server.Url("/declared")), keep);
  client->Send(Get(server.Url("/chunked")), keep);
  ASSERT_NO_FATAL_FAILURE(Drain(answers, 3));
  EXPECT_EQ(answers[0]->StatusCode(), 408);
  EXPECT_FALSE(answers[0]->GetError().Msg.empty());
  for (size_t i : {1u, 2u}) {
    EXPECT_TRUE(answers[i]->HasError()) << i;
    // The body of 64 bytes is over the bound of 32, which libcurl reports as code 63; the mapping
    // has no status for it, so it becomes 600 + 63 = 663.
    EXPECT_EQ(answers[i]->StatusCode(), 663) << i;
    EXPECT_FALSE(answers[i]->OriginalBody() && !answers[i]->OriginalBody()->empty()) << i;
  }
}

TEST_F(NativeLoopback, AClosedPortIsAConnectionFailure) {
  Start();
  std::vector<std::shared_ptr<HttpResponse>> answers;
  client->Send(Get("http://127.0.0.1:" + std::to_string(Engyn::Testing::ClosedPort()) + "/x"),
               [&](std::shared_ptr<HttpResponse> r) { answers.push_back(std::move(r)); });
  ASSERT_NO_FATAL_FAILURE(Drain(answers, 1));
  // The refused connection is libcurl's code 7, one of those that map to 475.
  EXPECT_EQ(answers[0]->StatusCode(), 475);
}

TEST_F(NativeLoopback, ThePinOfTheConfiguredSetDecides) {
  // The server presents the first certificate; the second supplies a pin that does not match it.
  Engyn::Testing::TestCertificate certificate, stranger;
  Engyn::Testing::LocalHttpServer server(
      [](const Engyn::Testing::HttpExchange&) {
        Engyn::Testing::HttpReply reply;
        reply.body = "pinned";
        return reply;
      },
      certificate.serverContext);
  auto pins = Engyn::ScriptableObject::Create<CertificatePinSettings>();
  CertificatePinSettings::SetInstance(pins);
  // Makes the self-made certificate pass the normal trust check, so the result of each case rests
  // on the pin.
  Engyn::Plugins::SetCurlTrustedCertificates(certificate.pem);
  // Builds a pin in the form the settings keep: the hash of the certificate, scrambled with the
  // key of these settings, then Base64.
  auto pinOf = [&](const Bytes& der) {
    return Lanternfold::Utils::Base64::Encode(
        Certificates::ScramblePin(Certificates::ComputeCertificateHash(der), pins->Key));
  };
  // The client is configured for "mine". The first two tables have no such entry and are decided
  // by "basegame"; in the third, the entry for "mine" matches and wins over a "basegame" pin that
  // does not.
  struct Case {
    const char* what;
    std::vector<CertificatePin> table;
    int status;
  } cases[] = {
      {"the fixture key", {{"basegame", pinOf(certificate.der)}}, 200},
      {"another key", {{"basegame", pinOf(stranger.der)}}, 476},
      {"the set's own entry", {{"basegame", pinOf(stranger.der)}, {"mine", pinOf(certificate.der)}}, 200},
  };
  for (const auto& c : cases) {
    pins->Pins = c.table;
    // Each row gets a new client, made after its pins are in place, so no connection or pin is
    // carried over from the row before.
    Start();
    client->SetConfig("mine");
    std::vector<std::shared_ptr<HttpResponse>> answers;
    client->Send(Get(server.Url("/x")),
                 [&](std::shared_ptr<HttpResponse> r) { answers.push_back(std::move(r)); });
    ASSERT_NO_FATAL_FAILURE(Drain(answers, 1));
    EXPECT_EQ(answers[0]->StatusCode(), c.status) << c.what << ": " << answers[0]->GetError().Msg;
    client->Dispose();
  }
  // Certificates and pin settings are both global, so they are cleared for the tests that follow.
  Engyn::Plugins::SetCurlTrustedCertificates("");
  CertificatePinSettings::SetInstance(nullptr);
}

}  // namespace
