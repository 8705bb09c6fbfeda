// The managed request transport and the blocking client against a loopback server.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/network/WebRequestHttpClient.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace {

using namespace Lanternfold::Network;
using Bytes = std::vector<uint8_t>;

std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(ManagedRequest, RestrictedHeadersGoToTheirPropertiesOrAreDropped) {
  HttpRequest request("http://h/p", HttpRequest::MethodType::POST);
  request.SetTimeout(2.5f);
  request.SetActivityTimeout(3.9f);
  request.RemoveHeader(HttpRequest::AcceptEncodingHeader);
  // The rows fall into groups: names that end up in a property of their own (User-Agent, Accept,
  // Referer, Connection), values that do not parse (12x, "not a date"), names that vanish (Host,
  // Date, Range, Proxy-Connection, the lower-case content-type), and X-Kept, the one plain header.
  struct Case {
    std::string name, value;
  } headers[] = {
      {"User-Agent", "moss/1"},
      {"Accept", "text/plain"},
      {"Referer", "r"},
      {"Connection", "close"},
      {"Content-Length", "12x"},
      {"If-Modified-Since", "not a date"},
      {"Host", "elsewhere"},
      {"Date", "d"},
      {"Range", "bytes=0-1"},
      {"Proxy-Connection", "k"},
      {"content-type", "lower/case"},
      {"X-Kept", "yes"},
  };
  for (const auto& h : headers) request.AddHeader(h.name, h.value);
  ManagedHttpRequest m = WebRequestUtils::ConvertRequest(request);
  // Fractions of a second are cut off, not rounded: 2.5 s becomes 2000 ms and 3.9 s becomes 3000
  // ms.
  EXPECT_EQ(m.TimeoutMilliseconds, 2000);
  EXPECT_EQ(m.ReadWriteTimeoutMilliseconds, 3000);
  EXPECT_EQ(m.UserAgent, "moss/1");
  EXPECT_EQ(m.Accept, "text/plain");
  EXPECT_EQ(m.Referer, "r");
  EXPECT_EQ(m.Connection, "close");
  // The value must be a number as a whole. The leading 12 of "12x" is not taken, and the length
  // stays 0.
  EXPECT_EQ(m.ContentLength, 0) << "not a number";
  EXPECT_FALSE(m.IfModifiedSince) << "the earliest date";
  EXPECT_EQ(m.ContentType, "application/x-www-form-urlencoded")
      << "the lower-case name is restricted, dropped";
  // The list is compared whole, so a restricted header that slipped through would fail here as
  // surely as a lost X-Kept.
  EXPECT_EQ(m.Headers, (std::vector<std::pair<std::string, std::string>>{{"X-Kept", "yes"}}));
  EXPECT_EQ(m.Method, "POST");

  HttpRequest dated("http://h/p");
  dated.AddHeader("If-Modified-Since", "Tue, 29 Dec 2026 13:05:09 GMT");
  dated.AddHeader("Content-Type", "application/json");
  m = WebRequestUtils::ConvertRequest(dated);
  // Seconds since 1970 in UTC: 1798502400 for the midnight that starts 29 December 2026, plus
  // 47109 for 13:05:09.
  EXPECT_EQ(m.IfModifiedSince, 1798549509);
  EXPECT_EQ(m.ContentType, "application/json");
}

// Each Send reserves a slot in answers and its callback fills that slot; Drain steps the runner
// until enough callbacks have come. A test may read a slot only after Drain has succeeded, since
// it is null until then.
struct Managed : testing::Test {
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<WebRequestHttpClient> client = std::make_shared<WebRequestHttpClient>(runner);
  // By the order of sending: the exchanges run side by side, so answers come in any order.
  std::vector<std::shared_ptr<HttpResponse>> answers;
  // Counts callbacks, not requests: answers already grows at Send, so its size says nothing about
  // what has arrived.
  size_t answered = 0;
  // This body runs before the members are destroyed, so answers and answered, which the callbacks
  // reach through this, still exist during Dispose.
  ~Managed() override { client->Dispose(); }

  void Send(const std::string& url, float timeout, std::optional<Bytes> body = std::nullopt) {
    auto request = std::make_shared<HttpRequest>(
        url, body ? HttpRequest::MethodType::POST : HttpRequest::MethodType::GET);
    request->SetTimeout(timeout);
    if (body) request->SetBody(std::move(body));
    // The callback keeps an index and not a reference, because a later Send may make the vector
    // reallocate.
    const size_t index = answers.size();
    answers.emplace_back();
    client->Send(request, [this, index](std::shared_ptr<HttpResponse> r) {
      answers[index] = std::move(r);
      ++answered;
    });
  }
  void Drain(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answered < count && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      std::this_thread::yield();
    }
    ASSERT_GE(answered, count) << "no answer in time";
  }
};

TEST_F(Managed, EveryStageFailsWithItsOwnStatusAndThePumpGoesOn) {
  Engyn::Testing::LocalHttpServer server([](const Engyn::Testing::HttpExchange& ex) {
    Engyn::Testing::HttpReply reply;
    reply.neverAnswer = ex.target == "/silent";
    if (ex.target == "/missing") {
      reply.status = 404;
      reply.reason = "Not Found";
    }
    reply.body = ex.method + " " + ex.body + " " + ex.Header("Content-Type");
    return reply;
  });
  const std::string closed = "http://127.0.0.1:" + std::to_string(Engyn::Testing::ClosedPort()) + "/x";
  Send(closed, 5, Bytes{'a'});
  Send(closed, 5);
  Send(server.Url("/silent"), 1);
  Send(server.Url("/missing"), 5);
  Send(server.Url("/ok"), 5, Bytes{'h', 'i'});
  // An ASSERT inside Drain leaves only Drain. The wrapper ends the test as well; without it the
  // lines below would dereference null slots after a timeout.
  ASSERT_NO_FATAL_FAILURE(Drain(5));
  // The same closed port gives two codes. A request with a body fails while posting it (475); one
  // without a body fails later, when the response is fetched (600).
  EXPECT_EQ(answers[0]->StatusCode(), 475) << "posting failed";
  EXPECT_EQ(answers[1]->StatusCode(), 600);
  EXPECT_TRUE(answers[1]->GetError().Msg.starts_with("From callback, ")) << answers[1]->GetError().Msg;
  EXPECT_EQ(answers[2]->StatusCode(), 408);
  EXPECT_EQ(answers[3]->StatusCode(), 404);
  EXPECT_EQ(answers[3]->GetError().Msg, "Not Found");
  EXPECT_EQ(answers[4]->StatusCode(), 200);
  EXPECT_EQ(Text(answers[4]->OriginalBody()), "POST hi application/x-www-form-urlencoded");
}

TEST(ImmediateClient, AnswersBeforeSendReturnsWithTheBodyAsItIs) {
  Engyn::Testing::LocalHttpServer server([](const Engyn::Testing::HttpExchange& ex) {
    Engyn::Testing::HttpReply reply;
    reply.body = ex.body + "|" + ex.Header("Content-Encoding") + "|" + ex.Header("Host");
    return reply;
  });
  ImmediateWebRequestHttpClient client;
  auto request = std::make_shared<HttpRequest>(server.Url("/x"), HttpRequest::MethodType::POST);
  request->SetBody(Bytes{'p', 'l', 'a', 'i', 'n'});
  request->SetBodyEncoding("gzip");
  request->AddHeader("Host", "elsewhere");
  std::shared_ptr<HttpResponse> answer;
  client.Send(request, [&](std::shared_ptr<HttpResponse> r) { answer = std::move(r); });
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->StatusCode(), 200);
  EXPECT_EQ(Text(answer->OriginalBody()), "plain||127.0.0.1:" + std::to_string(server.Port()));
  auto closed =
      std::make_shared<HttpRequest>("http://127.0.0.1:" + std::to_string(Engyn::Testing::ClosedPort()));
  // There is no failure answer here: a refused connection leaves Send as an exception, where the
  // coroutine client above turns it into a 475 or 600 response.
  EXPECT_THROW(client.Send(closed, nullptr), Engyn::IOError);
}

}  // namespace
