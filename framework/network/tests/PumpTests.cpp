/*
 * Tests the request pump of a yielding HTTP client without a network or an engine. The fixture
 * joins a fake client, whose answers depend on the URL, to a runner that advances only when a test
 * calls Frame, so each test decides exactly how far the pump gets. Send puts a request in the
 * queue and starts the pump routine if it is idle; frames then carry requests through one at a
 * time. Tests read the outcome from the start order, the recorded answers and the runner's
 * counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/network/FakeYieldHttpClient.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace {

using namespace Lanternfold::Network;
using Priority = HttpRequestPriority;

// Runs routines as the engine does: the first step inside StartCoroutine, then one per Frame().
class ManualRunner : public Engyn::Object, public Lanternfold::Utils::ICoroutineRunner {
 public:
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    if (!routine) return nullptr;
    ++Started;
    // A routine that ends in its first step is never stored, so Running() stays 0 for a request
    // answered inside Send, while Started still counts it.
    if (routine.MoveNext()) _running.push_back(routine);
    return routine;
  }
  void StopCoroutine(const Engyn::Routine& routine) override {
    ++Stopped;
    _running.erase(std::remove(_running.begin(), _running.end(), routine), _running.end());
  }
  void Frame() {
    // Steps run over a copy, because a step may start or stop routines and so change _running
    // under the loop. A routine started during this frame gets its next step in the following one.
    auto running = _running;
    for (auto& r : running) {
      // The copy may still hold a routine that an earlier one stopped in this same frame; it must
      // not be stepped again.
      if (std::find(_running.begin(), _running.end(), r) == _running.end()) continue;
      if (!r.MoveNext()) _running.erase(std::remove(_running.begin(), _running.end(), r), _running.end());
    }
  }
  size_t Running() const { return _running.size(); }
  int Started = 0;
  int Stopped = 0;

 private:
  std::vector<Engyn::Routine> _running;
};

// Keeps exceptions logged while it lives.
class CapturingLogger : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    Exceptions.emplace_back(e.what());
  }
  std::vector<std::string> Errors, Exceptions;
};

// Every request takes two frames after the step that starts it, and is answered 500 if its URL
// contains "fail", otherwise 200.
class Pump : public ::testing::Test {
 protected:
  void SetUp() override {
    Lanternfold::Base::Log::SetLogger(logger);
    client->FramesPerRequest = 2;
    client->Respond = [](const HttpRequest& r) {
      return std::make_shared<HttpResponse>(r.Url().find("fail") != std::string::npos ? 500 : 200);
    };
  }
  // The logger is global, so it is taken out again and does not carry over into the next test.
  void TearDown() override { Lanternfold::Base::Log::SetLogger(nullptr); }

  std::shared_ptr<HttpRequest> Request(const std::string& name, Priority priority = Priority::Normal) {
    auto r = std::make_shared<HttpRequest>("https://api.test/" + name);
    r->SetPriority(priority);
    return r;
  }
  // Writes "name:status" when called, so the order of answers is the order in which callbacks ran,
  // and a request called back twice would show up twice.
  HttpResponseDelegate Record(const std::string& name) {
    return [this, name](const std::shared_ptr<HttpResponse>& r) {
      answers.push_back(name + ":" + std::to_string(r->StatusCode()));
    };
  }
  // Cuts off the prefix that Request puts before each name, so it suits only URLs built there;
  // substr throws on a shorter one.
  std::vector<std::string> StartedNames() const {
    std::vector<std::string> names;
    for (const auto& r : client->Started())
      names.push_back(r->Url().substr(std::string("https://api.test/").size()));
    return names;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Frame();
  }

  std::shared_ptr<CapturingLogger> logger = std::make_shared<CapturingLogger>();
  std::shared_ptr<ManualRunner> runner = std::make_shared<ManualRunner>();
  std::shared_ptr<FakeYieldHttpClient> client = std::make_shared<FakeYieldHttpClient>(runner);
  std::vector<std::string> answers;
};

TEST_F(Pump, HighestPriorityFirstAndFirstComeFirstServedWithinOne) {
  client->Send(Request("low", Priority::Low), Record("low"));
  EXPECT_EQ(StartedNames(), std::vector<std::string>{"low"}) << "the first request is current inside Send";
  ASSERT_TRUE(client->Current());
  client->Send(Request("high", Priority::High), Record("high"));
  client->Send(Request("normal1"), Record("normal1"));
  client->Send(Request("normal2"), Record("normal2"));
  client->Send(Request("high2", Priority::High), Record("high2"));
  // The current request is not counted: "low" has left the queue, and the four sent after it wait.
  // A higher priority does not interrupt what is already running.
  EXPECT_EQ(client->PendingCount(), 4u);
  Frames(20);
  EXPECT_EQ(StartedNames(), (std::vector<std::string>{"low", "high", "high2", "normal1", "normal2"}));
  EXPECT_EQ(answers,
            (std::vector<std::string>{"low:200", "high:200", "high2:200", "normal1:200", "normal2:200"}));
  EXPECT_FALSE(client->Pumping());
  EXPECT_EQ(runner->Running(), 0u);

  // Drained: the next Send starts the pump again.
  client->Send(Request("again"), Record("again"));
  EXPECT_TRUE(client->Pumping());
  // One routine served all five requests. A second is started only because the queue had run empty
  // in between.
  EXPECT_EQ(runner->Started, 2);
  Frames(3);
  EXPECT_EQ(answers.back(), "again:200");
}

TEST_F(Pump, OneConnectionAtATimeAndTheNextStartsInTheSameStep) {
  client->Send(Request("a"), Record("a"));
  client->Send(Request("b"), Record("b"));
  // Send itself made the first step, which started a. With two frames per request, this frame
  // still waits and the next one answers.
  Frames(1);
  EXPECT_EQ(StartedNames(), std::vector<std::string>{"a"});
  Frames(1);  // a answers, and b starts in the same step
  EXPECT_EQ(answers, std::vector<std::string>{"a:200"});
  EXPECT_EQ(StartedNames(), (std::vector<std::string>{"a", "b"}));
  Frames(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"a:200", "b:200"}));
}

TEST_F(Pump, RequestSetupTimeoutAndEncodingBeforeTheConnection) {
  std::vector<std::string> steps;
  client->AddRequestSetup(
      [&](HttpRequest& r) { steps.push_back("setup timeout " + std::to_string(int(r.Timeout()))); });
  client->AddRequestSetup([&](HttpRequest& r) {
    steps.push_back(std::string("second, encoded ") + (r.Encoded() ? "yes" : "no"));
  });
  auto gzip = Request("gzip");
  gzip->SetMethod(HttpRequest::MethodType::POST);
  gzip->SetBody(std::vector<uint8_t>(500, 'z'));
  gzip->SetCompressBody(true);
  client->Send(gzip, Record("gzip"));
  // No frame has run yet, so the setups ran inside Send, in the order they were added. They
  // already see the default timeout of 60 seconds, and the body is not yet compressed.
  EXPECT_EQ(steps, (std::vector<std::string>{"setup timeout 60", "second, encoded no"}));
  EXPECT_TRUE(client->Started()[0]->Encoded());
  EXPECT_EQ(client->Started()[0]->GetHeader("Content-Encoding").value_or(""), "gzip");

  auto five = Request("five");
  five->SetTimeout(5);
  client->Send(five, Record("five"));
  // A timeout set by the caller is kept; the default does not replace it.
  EXPECT_EQ(five->Timeout(), 5);

  auto throwing = [](HttpRequest&) { throw std::runtime_error("setup refused"); };
  HttpRequestDelegate::Handler refusing = throwing;
  client->AddRequestSetup(refusing);
  EXPECT_THROW(client->Send(Request("refused"), Record("refused")), std::runtime_error);
  // The one pending request is "five", waiting behind "gzip". The exception left Send before
  // "refused" was queued.
  EXPECT_EQ(client->PendingCount(), 1u) << "nothing queued";
  client->RemoveRequestSetup(refusing);
  EXPECT_NO_THROW(client->Send(Request("accepted"), Record("accepted")));
}

// A request without a URL and a null request are treated alike: the callback gets a 400, Send
// returns null, and neither the pump nor the client is started.
TEST_F(Pump, NoUrlIsAnswered400BeforeSendReturns) {
  EXPECT_EQ(client->Send(std::make_shared<HttpRequest>(), Record("none")), nullptr);
  EXPECT_EQ(client->Send(nullptr, Record("null")), nullptr);
  EXPECT_EQ(answers, (std::vector<std::string>{"none:400", "null:400"}));
  EXPECT_FALSE(client->Pumping());
  EXPECT_TRUE(client->Started().empty());
}

TEST_F(Pump, ReleasedConnectionsCallNothingAndAThrowingCallbackStopsNothing) {
  auto released = client->Send(Request("released"), Record("released"));
  client->Send(Request("thrower"),
               [](const std::shared_ptr<HttpResponse>&) { throw std::runtime_error("boom"); });
  client->Send(Request("next"), Record("next"));
  released->Release();
  Frames(10);
  // A released request still takes its turn on the wire; only its callback is dropped.
  EXPECT_EQ(StartedNames(), (std::vector<std::string>{"released", "thrower", "next"}));
  EXPECT_EQ(answers, std::vector<std::string>{"next:200"});
  // The callback's exception goes to the log instead of leaving the pump routine, which is why
  // "next" is still served.
  EXPECT_EQ(logger->Exceptions, std::vector<std::string>{"boom"});
}

TEST_F(Pump, AConnectionCancelledWhileWaitingEndsOnItsFirstStep) {
  client->Send(Request("a"), Record("a"));
  auto b = client->Send(Request("b"), Record("b"));
  b->Cancel();
  b->Cancel();
  // Cancel answers 409 at once, without a frame, and the second call adds no second answer. When
  // the pump reaches b, it is not started.
  EXPECT_EQ(answers, std::vector<std::string>{"b:409"});
  Frames(10);
  EXPECT_EQ(StartedNames(), std::vector<std::string>{"a"});
  EXPECT_EQ(answers, (std::vector<std::string>{"b:409", "a:200"}));
}

TEST_F(Pump, DisposeCancelsWhatWaitsOnceEachAndStopsThePump) {
  client->Send(Request("current"), Record("current"));
  client->Send(Request("w1", Priority::Low), Record("w1"));
  client->Send(Request("w2", Priority::High), Record("w2"));
  client->Send(Request("w3"), Record("w3"));
  client->Dispose();
  // The waiting ones are cancelled in the order they would have been served, high, normal, low,
  // and not in the order they were sent. "current" gets no answer.
  EXPECT_EQ(answers, (std::vector<std::string>{"w2:409", "w3:409", "w1:409"})) << "in queue order";
  EXPECT_EQ(client->Cancels(), 3);
  EXPECT_EQ(runner->Stopped, 1);
  EXPECT_EQ(runner->Running(), 0u);
  Frames(5);
  EXPECT_EQ(answers.size(), 3u) << "the current one is left to the transport; the pump is gone";
}

TEST_F(Pump, AnIdlePumpIsNoRoutine) {
  EXPECT_FALSE(client->Pumping());
  client->FramesPerRequest = 0;
  client->Send(Request("quick"), Record("quick"));
  EXPECT_EQ(answers, std::vector<std::string>{"quick:200"}) << "answered inside Send";
  EXPECT_FALSE(client->Pumping());
  EXPECT_EQ(runner->Running(), 0u);
  client->Send(Request("quick2"), Record("quick2"));
  EXPECT_EQ(answers.back(), "quick2:200");
  // With zero frames a request finishes in the step made inside StartCoroutine, so the pump is
  // idle again when Send returns and each Send needs a routine of its own.
  EXPECT_EQ(runner->Started, 2);
}

}  // namespace
