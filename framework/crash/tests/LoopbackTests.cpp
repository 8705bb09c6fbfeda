#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "framework/crash/BaseCrashReporter.hpp"
#include "framework/crash/tests/CrashTestKit.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/tests/backend/CrashRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/storage/FileAttrStorage.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Crash;
using namespace CrashTestKit;
using Network::Testing::BackendRequest;
using Network::Testing::CrashRoutes;
using Network::Testing::LocalBackend;

// The reporter's requests as the local back end sees them, over a real loopback transport.
struct CrashLoopback : testing::Test {
  RunFolder run;
  Engyn::Testing::ScopedLogSink quiet{std::make_shared<QuietSink>()};
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<Network::EngynWebRequestHttpClient> client =
      std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  LocalBackend backend;
  CrashRoutes routes{backend};

  ~CrashLoopback() override { client->Dispose(); }

  // Frames until `done`; each frame waits for network activity.
  void Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(done()) << "no answer came";
  }
};

TEST_F(CrashLoopback, ExceptionsAndACrashReachTheBackEndAsItExpectsThem) {
  Write(
      run.CrashLogsDir() / "5-1.4.2.crash",
      R"({"platform":"android","ts":5,"user_id":"42","device":{},"client":{},"crash":{"uuid":"5-1.4.2.crash"}})");
  AppRun<> r;
  r.reporter->HttpClient = client;
  r.endpoint->Url = backend.Url("42", "dev", "");
  r.reporter->Enable();
  Engyn::Debug::LogError("POST user/login?session_id=abc123 failed");
  Engyn::Debug::LogException(std::runtime_error("no board"));
  const std::string stored = Read(run.ExceptionsDir() / r.reporter->ExceptionStore()->StoredKeys().front());
  EXPECT_EQ(stored.find("abc123"), std::string::npos);

  r.reporter->Update();
  Until([&] { return !r.reporter->IsSendingExceptions(); });
  EXPECT_EQ(routes.ExceptionUuids().size(), 2u);
  EXPECT_EQ(run.Files(run.ExceptionsDir()), 0u) << "200: deleted";

  int called = 0;
  r.reporter->SendCrashesAfterLogin([&] { ++called; });
  Until([&] { return called == 1; });
  EXPECT_EQ(routes.CrashUuids(), std::vector<std::string>{"5-1.4.2.crash"});
  EXPECT_EQ(run.Files(run.CrashLogsDir()), 0u);

  std::vector<BackendRequest> log = backend.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].path, "exceptions");
  EXPECT_EQ(log[1].path, "crash");
  for (const auto& request : log) {
    SCOPED_TRACE(request.path);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.queryParams.at("session_id"), "s3ss10n");
  }
  EXPECT_EQ(log[1].queryParams.at("platform"), "android");
  EXPECT_EQ(log[0].queryParams.count("platform"), 0u);
}

TEST_F(CrashLoopback, TheBackEndRefusesWhatIsNotAReport) {
  AppRun<> r;
  r.reporter->HttpClient = client;
  r.endpoint->Url = backend.Url("42", "dev", "");
  Write(run.CrashLogsDir() / "bad", R"({"crash":{"uuid":"x"}})");
  r.reporter->Enable();
  int called = 0;
  r.reporter->SendCrashesAfterLogin([&] { ++called; });
  Until([&] { return called == 1; });
  ASSERT_EQ(backend.Log().size(), 1u);
  EXPECT_TRUE(routes.CrashUuids().empty()) << "no head: 400";
  EXPECT_EQ(run.Files(run.CrashLogsDir()), 1u) << "kept after the refusal";
  EXPECT_EQ(r.reporter->Retries("bad"), 0);
}

}  // namespace
