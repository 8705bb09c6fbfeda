/*
 * Checks WebRequest and its operation against FakeWebTransport, so that answers, delays and
 * time-outs need no network. Progress is counted in polls: an answer with a delay of n frames
 * arrives in poll n + 1. The scope makes the fake the current transport, so requests sent by a
 * test land in it, and the fake's record of them shows what a server would have received or that
 * nothing was sent.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Engyn;

class FakeWeb : public testing::Test {
 protected:
  std::shared_ptr<FakeWebTransport> fake = std::make_shared<FakeWebTransport>();
  ScopedWebTransport scope{fake};

  // Polls like frames until the request is done; the number of frames it took.
  static int FramesUntilDone(const WebRequest& request, int limit = 100) {
    int frames = 0;
    // The limit keeps a request that never finishes from hanging the test; the count returned is
    // then the limit itself.
    while (!request.IsDone() && frames < limit) {
      WebRequests::Poll();
      ++frames;
    }
    return frames;
  }
};

TEST_F(FakeWeb, AnswersByLongestPrefixAfterTheirDelay) {
  fake->On("https://api.test/", FakeWebResponse{200, {{"X-Kind", "general"}}, "general"});
  fake->On("https://api.test/user/", FakeWebResponse{201, {}, "user", 2});
  fake->On("https://api.test/missing", FakeWebResponse{404, {}, "no such thing"});
  fake->On("https://down.test/", FakeWebResponse{.connectionError = "Cannot resolve destination host"});
  struct Case {
    const char* url;
    WebRequestResult result;
    long code;
    const char* body;
    std::string error;
    int frames;
  };
  // "/user/7" fits both the general and the user prefix and gets the longer one's answer. Its
  // delay of 2 frames makes it finish in the third poll, while answers without a delay finish in
  // the first.
  const Case cases[] = {
      {"https://api.test/config", WebRequestResult::Success, 200, "general", "", 1},
      {"https://api.test/user/7", WebRequestResult::Success, 201, "user", "", 3},
      {"https://api.test/missing", WebRequestResult::ProtocolError, 404, "no such thing", "HTTP/1.1 404", 1},
      {"https://down.test/x", WebRequestResult::ConnectionError, 0, "", "Cannot resolve destination host", 1},
      {"https://elsewhere.test/", WebRequestResult::ConnectionError, 0, "",
       FakeWebTransport::UnknownHostError, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = WebRequest::Get(c.url);
    auto op = request->SendWebRequest();
    EXPECT_FALSE(op->IsDone());  // never inside the send
    EXPECT_EQ(FramesUntilDone(*request), c.frames);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(request->Result(), c.result);
    EXPECT_EQ(request->ResponseCode(), c.code);
    EXPECT_EQ(request->Text(), c.body);
    EXPECT_EQ(request->Error(), c.error);
  }
}

TEST_F(FakeWeb, TheOperationShowsProgressAndCompletesOnceInTheFrameOfTheAnswer) {
  fake->On("http://slow.test/", FakeWebResponse{200, {}, "done", 3});
  auto request = WebRequest::Get("http://slow.test/file");
  auto op = request->SendWebRequest();
  EXPECT_EQ(op->Request(), request);
  int completions = 0, frame = 0, completedAt = -1;
  // The callback reads frame by reference, so completedAt is the number of the poll that completed
  // the request.
  op->OnCompleted([&](AsyncOperation& done) {
    ++completions;
    completedAt = frame;
    EXPECT_EQ(&done, op.get());
  });
  std::vector<float> progress;
  // A delay of 3 means four polls, each adding a quarter of the progress. The two further polls
  // show that completion is not reported again.
  for (frame = 1; frame <= 6; ++frame) {
    WebRequests::Poll();
    progress.push_back(op->Progress());
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedAt, 4);
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.f, 1.f, 1.f}));
  // A request is good for one send, even after it has finished.
  EXPECT_THROW(request->SendWebRequest(), InvalidOperationError);
}

TEST_F(FakeWeb, ATimeOutEndsASlowAnswerAsAConnectionError) {
  fake->On("http://slow.test/", FakeWebResponse{200, {}, "late", 30});
  auto request = WebRequest::Get("http://slow.test/");
  request->SetTimeout(0.05);  // three frames of 1/60 s
  request->SendWebRequest();
  // The answer would come in poll 31. The time-out is measured in simulated frames, 3/60 s = 0.05
  // s, so the result does not depend on how fast the test runs.
  EXPECT_EQ(FramesUntilDone(*request), 3);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request timeout");
  EXPECT_EQ(fake->Pending(), 0u);
}

TEST_F(FakeWeb, TheServerSeesMethodHeadersAndBody) {
  fake->On("https://api.test/", FakeWebResponse{});
  auto post = WebRequest::Post("https://api.test/packet", {'{', '}'}, "application/json");
  post->SetRequestHeader("X-Token", "abc");
  post->SetRequestHeader("x-token", "def");  // same header, any case: replaced
  post->SendWebRequest();
  auto del = WebRequest::Delete("https://api.test/item/1");
  del->SendWebRequest();
  WebRequests::Poll();

  auto sent = fake->Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].method, "POST");
  // The second spelling replaces the value but keeps the name as first written, and the header
  // stays in its place.
  EXPECT_EQ(sent[0].headers, (WebRequest::Headers{{"Content-Type", "application/json"}, {"X-Token", "def"}}));
  EXPECT_EQ(sent[0].body, (std::vector<uint8_t>{'{', '}'}));
  EXPECT_EQ(sent[1].method, "DELETE");
  EXPECT_EQ(sent[1].url, "https://api.test/item/1");
}

TEST_F(FakeWeb, AbortEndsTheRequestAtOnce) {
  fake->On("http://slow.test/", FakeWebResponse{200, {}, "x", 10});
  auto request = WebRequest::Get("http://slow.test/");
  auto op = request->SendWebRequest();
  WebRequests::Poll();
  request->Abort();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(fake->Pending(), 0u);
  // The answer was due in poll 11. One poll ran before the abort and twelve run here, so a late
  // answer would have had its chance to overwrite the error.
  for (int i = 0; i < 12; ++i) WebRequests::Poll();
  EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(FakeWeb, OnlyHttpHttpsAndFileUrlsAreSent) {
  fake->On("", FakeWebResponse{});  // would answer anything
  for (const char* url :
       {"ftp://host/file", "gopher://host/", "javascript:alert(1)", "host.test/path", "HTTPS:/one-slash"}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    auto op = request->SendWebRequest();
    // Refused inside the send itself, without a poll, unlike an address that merely has no answer.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_TRUE(request->Error().starts_with("Unsupported protocol"));
  }
  EXPECT_TRUE(fake->Requests().empty());
  // The scheme is matched without regard to case. "HTTPS:/one-slash" failed above for its missing
  // slash, not for its capitals.
  for (const char* url : {"HTTP://a.test/", "https://a.test/", "file:///tmp/x"}) {
    WebRequest::Get(url)->SendWebRequest();
  }
  EXPECT_EQ(fake->Requests().size(), 3u);
}

TEST_F(FakeWeb, MalformedAndFramingHeadersAreRefused) {
  auto request = WebRequest::Get("https://api.test/");
  struct Case {
    const char* name;
    std::string value;
  };
  // Line breaks would let a value start a header of its own. The NUL case passes its length, 4,
  // because a plain literal would stop before the NUL. Content-Length and Transfer-Encoding
  // describe the framing of the body and cannot be set by the caller.
  const Case refused[] = {
      {"X-A", "ok\r\nInjected: yes"},
      {"X-A", "line\nbreak"},
      {"X-A", std::string("nul\0", 4)},
      {"Bad Name", "v"},
      {"X-A:", "v"},
      {"", "v"},
      {"Content-Length", "5"},
      {"transfer-encoding", "chunked"},
  };
  for (const auto& c : refused)
    EXPECT_THROW(request->SetRequestHeader(c.name, c.value), ArgumentError) << c.name;
  // A refused header leaves nothing behind in the request.
  EXPECT_TRUE(request->RequestHeaders().empty());
  EXPECT_THROW(WebRequest::Create("https://api.test/", "GET /x"), ArgumentError);
}

TEST_F(FakeWeb, TheCertificateCheckSeesTheServerCertificateAndCanRefuseIt) {
  fake->On("https://pinned.test/", FakeWebResponse{.certificateDer = {0x30, 0x82, 0x01}});
  for (bool accept : {true, false}) {
    std::vector<uint8_t> seen;
    auto request = WebRequest::Get("https://pinned.test/");
    request->SetCertificateCheck([&](std::span<const uint8_t> der) {
      // Copied because the span does not own its bytes.
      seen.assign(der.begin(), der.end());
      return accept;
    });
    request->SendWebRequest();
    FramesUntilDone(*request);
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x30, 0x82, 0x01}));
    EXPECT_EQ(request->Result(), accept ? WebRequestResult::Success : WebRequestResult::ConnectionError);
    // A refusal hides the answer completely: the fake had a 200 ready, yet the code stays 0.
    EXPECT_EQ(request->ResponseCode(), accept ? 200 : 0);
  }
}

TEST_F(FakeWeb, ABlockingSendIsBoundedAndMayRunOffTheMainThread) {
  fake->On("http://a.test/", FakeWebResponse{200, {}, "now"});
  fake->On("http://slow.test/", FakeWebResponse{200, {}, "late", 600});  // 10 s of frames
  auto quick = WebRequest::Get("http://a.test/");
  // The join makes the result visible to this thread before it is read.
  std::thread([quick] { quick->SendAndWait(); }).join();
  EXPECT_EQ(quick->Text(), "now");

  auto slow = WebRequest::Get("http://slow.test/");
  slow->SendAndWait(1.0);
  EXPECT_EQ(slow->Error(), "Request timeout");
  // A cap of 0 is rejected as an argument error and not taken to mean no limit.
  EXPECT_THROW(WebRequest::Get("http://a.test/")->SendAndWait(0), ArgumentError);
}

TEST(WebRequests, RequestsOfATransportThatGoesAwayEndAsAborted) {
  std::shared_ptr<WebRequest> request;
  std::shared_ptr<WebRequestAsyncOperation> op;
  {
    auto fake = std::make_shared<FakeWebTransport>();
    fake->On("http://a.test/", FakeWebResponse{.delayFrames = 100});
    // Declared after the fake, so the scope goes first at the closing brace and the fake follows
    // with its request still pending.
    ScopedWebTransport scope(fake);
    request = WebRequest::Get("http://a.test/");
    op = request->SendWebRequest();
  }  // a routine waiting on `op` must not wait forever
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(request->Error(), "Request aborted");
}

TEST(WebRequests, AScopedTransportPutsThePreviousOneBack) {
  auto outer = std::make_shared<FakeWebTransport>();
  ScopedWebTransport a(outer);
  {
    ScopedWebTransport b(std::make_shared<FakeWebTransport>());
    EXPECT_NE(WebRequests::Transport(), outer);
  }
  EXPECT_EQ(WebRequests::Transport(), outer);
}

}  // namespace
