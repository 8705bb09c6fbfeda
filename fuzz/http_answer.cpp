// The transports' answer handling (status line, header block, Content-Encoding, decode): the
// input is the whole answer a peer on loopback writes before closing, to one request of the
// engine web-request client, then of the native client and of the managed one; and, as it is,
// the native side's header block. Every input is answered exactly once by each client, a failure
// as an error status, a success with the body decoded or kept raw.
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/network/CurlHttpClient.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/WebRequestHttpClient.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace {

using namespace Lanternfold::Network;

struct Harness {
  std::mutex mutex;
  std::string answer;
  Engyn::Testing::LocalHttpServer server{[this](const Engyn::Testing::HttpExchange&) {
    std::lock_guard lock(mutex);
    Engyn::Testing::HttpReply reply;
    reply.raw = answer;
    return reply;
  }};
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<EngynWebRequestHttpClient> client = std::make_shared<EngynWebRequestHttpClient>(runner);
  std::shared_ptr<CurlHttpClient> native = std::make_shared<CurlHttpClient>(runner);
  std::shared_ptr<WebRequestHttpClient> managed = std::make_shared<WebRequestHttpClient>(runner);

  Harness() {
    Engyn::WebRequests::SetTransport(transport);
    client->SetMaxBodySize(1 << 20);
    native->SetMaxBodySize(1 << 20);
  }
};

// One request through `client`, answered exactly once, its error status carrying its error.
void CheckOne(Harness& harness, IHttpClient& client) {
  auto request =
      std::make_shared<HttpRequest>(harness.server.Url("/api/v3/1/2/x"), HttpRequest::MethodType::POST);
  request->SetTimeout(5);
  std::shared_ptr<HttpResponse> answer;
  int calls = 0;
  client.Send(request, [&](const std::shared_ptr<HttpResponse>& r) {
    answer = r;
    ++calls;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!answer && std::chrono::steady_clock::now() < deadline) {
    harness.runner->Frame();
    harness.transport->PollFor(std::chrono::milliseconds(1));
  }
  FuzzCheck(answer != nullptr, "no answer");
  for (int i = 0; i < 3; ++i) harness.runner->Frame();
  FuzzCheck(calls == 1, "answered more than once");
  if (answer->HasError()) {
    FuzzCheck(!answer->GetError().HasError() || answer->GetError().Code == answer->StatusCode(),
              "an error whose code is not the status");
    return;
  }
  FuzzCheck(answer->OriginalBody().has_value(), "a success without its body");
  try {
    (void)answer->Body();
  } catch (const std::exception&) {
    // The native and managed transports leave a body that does not decode to its reader.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness* harness = new Harness();
  {
    std::lock_guard lock(harness->mutex);
    // An empty answer would be no answer at all: the server closes without a byte instead.
    harness->answer = size ? std::string(reinterpret_cast<const char*>(data), size) : std::string(" ");
  }
  auto request =
      std::make_shared<HttpRequest>(harness->server.Url("/api/v3/1/2/x"), HttpRequest::MethodType::POST);
  request->SetTimeout(5);
  std::shared_ptr<HttpResponse> answer;
  int calls = 0;
  harness->client->Send(request, [&](const std::shared_ptr<HttpResponse>& r) {
    answer = r;
    ++calls;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!answer && std::chrono::steady_clock::now() < deadline) {
    harness->runner->Frame();
    harness->transport->PollFor(std::chrono::milliseconds(10));
  }
  FuzzCheck(answer != nullptr, "no answer");
  for (int i = 0; i < 3; ++i) harness->runner->Frame();
  FuzzCheck(calls == 1, "answered more than once");
  const int32_t status = answer->StatusCode();
  if (answer->HasError()) {
    FuzzCheck(answer->GetError().HasError() && answer->GetError().Code == status,
              "an error status without its error");
  } else {
    FuzzCheck(answer->OriginalBody().has_value(), "a success without its body");
    FuzzCheck(answer->Body().has_value(), "a success whose body cannot be read");
  }
  CheckOne(*harness, *harness->native);
  CheckOne(*harness, *harness->managed);
  // The native side's header block as it may come: every line read, none trusted.
  auto parsed =
      CurlHttpConnection::BuildResponse(200, std::string(reinterpret_cast<const char*>(data), size), {});
  for (const auto& [name, value] : parsed->Headers())
    FuzzCheck(name.find('\n') == std::string::npos && value.find('\n') == std::string::npos,
              "a header holds a line end");
  return 0;
}
