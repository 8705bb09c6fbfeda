// The command queue's answer reader over any bytes, with two sent packets waiting (pids 1 and 2,
// two commands each). The first byte picks the answer's status; the rest is the body. Whatever
// comes, the queue ends with no more sent packets than it had, and its next send still leaves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/Command.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/ICommandReceiver.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using namespace Lanternfold;

class Endpoint : public Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(*_base + uri);
    req.AddQueryParam("session_id", "s");
  }

 private:
  std::optional<std::string> _base = std::string("https://fuzz.test/");
};

class Receiver : public ServerSync::ICommandReceiver {
 public:
  bool Receive(const Attributes::AttrPtr<Attributes::AttrDic>& data, std::string& commandId) override {
    commandId = ServerSync::STCCommand::getId(data);
    return ServerSync::STCCommand::getName(data) == "gift";
  }
  void RegisterCommand(const std::string&, std::shared_ptr<ServerSync::ISTCCommandFactory>) override {}
  void RegisterCommand(const std::string&, ServerSync::CommandCallback) override {}
  void UnregisterCommand(const std::string&) override {}
};

std::shared_ptr<ServerSync::Command> Stored(const std::string& cid) {
  return std::make_shared<ServerSync::Command>(Attributes::JsonAttrParser().ParseString(
      R"({"cid":")" + cid + R"(","cmd":"messages.get","atomic":true,"ts":1})"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const int32_t statuses[] = {200, 200, 200, 201, 503, 482, 472, 400};
  const int32_t status = statuses[data[0] % 8];

  auto http = std::make_shared<Network::FakeHttpClient>();
  http->On("https://fuzz.test/", 200, "{}");
  // The queue holds its endpoint and session watcher weakly: they live as long as the run.
  auto endpoint = std::make_shared<Endpoint>();
  auto session = std::make_shared<Connectivity::FakeSessionWatcher>();
  auto queue = std::make_shared<ServerSync::CommandQueue>(endpoint, session, http, nullptr);
  queue->SetCommandReceiver(std::make_shared<Receiver>());
  int errors = 0;
  queue->GeneralError().Add([&errors](ServerSync::CommandQueueErrorType, const Base::Error&) { ++errors; });
  for (int p = 0; p < 2; ++p) {
    queue->Add(Stored(std::to_string(p) + "a"));
    queue->Add(Stored(std::to_string(p) + "b"));
    queue->Send(nullptr);
  }
  FuzzCheck(queue->SentPacketCount() == 2, "the two packets were not waiting");

  Network::HttpResponse response(status);
  response.SetOriginalBody(std::vector<uint8_t>(data + 1, data + size));
  queue->ProcessAnswer(response);
  FuzzCheck(queue->SentPacketCount() <= 2, "an answer added sent packets");

  const size_t before = http->Requests().size();
  queue->Flush(std::function<void()>());
  queue->Send(nullptr);
  FuzzCheck(http->Requests().size() == before + 1, "the queue stalled after an answer");
  queue->Dispose();
  return 0;
}
