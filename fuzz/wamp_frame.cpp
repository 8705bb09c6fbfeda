// The WAMP connection's reading of router frames: a joined connection with a pending call, an
// acknowledged publication, a pending subscribe and a subscription reads the input's lines as one
// text frame each. Nothing may escape it, every log line stays short, and each request's handler
// runs exactly once by the final reset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/base/Log.hpp"
#include "framework/connection/FakeNetworkClient.hpp"
#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRoleCaller.hpp"
#include "framework/connection/WAMPRolePublisher.hpp"
#include "framework/connection/WAMPRoleSubscriber.hpp"
#include "fuzz/FuzzCheck.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;

namespace {

// Log lines quote frames only cut: none grows with the input.
class BoundedLog final : public Base::Log::ILogger {
 public:
  void Log(std::string_view m, const Engyn::Object*) override { Check(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Check(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Check(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Check(e.what()); }

 private:
  static void Check(std::string_view m) { FuzzCheck(m.size() < 1024, "a log line grows with the frame"); }
};

struct Counts {
  int call = 0, publish = 0, subscribe = 0, events = 0, join = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool logged = [] {
    Base::Log::SetLogger(std::make_shared<BoundedLog>());
    return true;
  }();
  (void)logged;

  auto client = std::make_shared<Network::FakeNetworkClient>();
  Counts counts;
  {
    WAMP::WAMPConnection connection(client);
    connection.Start(nullptr);
    client->ReportConnected();
    connection.Join("realm1", nullptr, [&](const auto&, int64_t, const auto&) { ++counts.join; });
    client->Deliver("[2,1,{}]");
    connection.SendCall(connection.CreateCall("proc", nullptr, nullptr,
                                              [&](const auto&, const auto&, const auto&) { ++counts.call; }));
    connection.SendPublish(connection.CreatePublish("topic", nullptr, nullptr, true,
                                                    [&](const auto&, const auto&) { ++counts.publish; }));
    connection.SendSubscribe(connection.CreateSubscribe(
        "s", [&](const auto&, const auto&) { ++counts.events; },
        [&](const auto&, const auto&) { ++counts.subscribe; }));
    connection.AutoSubscribe({5, "n"}, [&](const auto&, const auto&) { ++counts.events; });

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
      size_t end = input.find('\n', start);
      if (end == std::string_view::npos) end = input.size();
      client->Deliver(input.substr(start, end - start));
      FuzzCheck(counts.call <= 1 && counts.publish <= 1 && counts.subscribe <= 1 && counts.join <= 1,
                "a handler ran twice");
      start = end + 1;
    }
    connection.ResetToInitialState();
    FuzzCheck(counts.call == 1 && counts.publish == 1 && counts.subscribe == 1,
              "a pending request was left without an answer");
    FuzzCheck(connection.GetAndIncrementRequestId() == 0, "the reset left the request id");
  }
  FuzzCheck(client->DelegateCount() == 0, "the connection stayed on its client");
  return 0;
}
