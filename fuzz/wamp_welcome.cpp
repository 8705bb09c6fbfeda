// The connection manager's reading of a join's "services" and of notification events: the
// input's first line is the WELCOME details, each further line one frame from the router, on a
// manager joined over a scripted socket. Nothing may escape, every log line stays short, at most
// the bounded number of topics is read, and no notification handed on nests deeper than allowed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/FakeWebSocketClient.hpp"
#include "framework/login/ILoginGenericData.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using Connection::ConnectionManager;

namespace {

class BoundedLog final : public Base::Log::ILogger {
 public:
  void Log(std::string_view m, const Engyn::Object*) override { Check(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Check(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Check(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Check(e.what()); }

 private:
  static void Check(std::string_view m) { FuzzCheck(m.size() < 1024, "a log line grows with the input"); }
};

void CheckTree(const AttrPtr<AttrDic>& dic) {
  FuzzCheck(dic != nullptr, "a notification without a dictionary");
  FuzzCheck(!ConnectionManager::DeeperThan(dic, ConnectionManager::MaxNotificationDepth),
            "a notification deeper than the bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool logged = [] {
    Base::Log::SetLogger(std::make_shared<BoundedLog>());
    return true;
  }();
  (void)logged;

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t firstEnd = std::min(input.find('\n'), input.size());
  const std::string details(input.substr(0, firstEnd));

  // The reader alone, on whatever tree the line parses to.
  if (details.size() <= WAMP::WAMPConnection::MaxFrameLength) {
    try {
      AttrPtr<Attr> tree = JsonAttrParser().ParseString(details);
      if (tree && tree->IsDic() &&
          !ConnectionManager::DeeperThan(tree, WAMP::WAMPConnection::MaxFrameDepth)) {
        const AttrPtr<Attr> services = tree->AsDic()->Get(ConnectionManager::ServicesKey);
        const Connection::NotificationServices read = ConnectionManager::ReadNotificationServices(
            services && services->IsDic() ? services->AsDic() : nullptr);
        FuzzCheck(read.SubscriptionIds.size() <= ConnectionManager::MaxTopics, "more topics than the bound");
        for (const auto& [type, payload] : read.Pending) CheckTree(payload);
      }
    } catch (const Engyn::SerializationError&) {
    }
  }

  // The whole manager: WELCOME, then the router's frames.
  auto socket = std::make_shared<Network::FakeWebSocketClient>();
  auto manager = std::make_shared<ConnectionManager>(socket);
  int raised = 0;
  manager->OnPendingNotification().Add([&](int32_t, const std::string&, const AttrPtr<AttrDic>& d) {
    ++raised;
    CheckTree(d);
  });
  manager->OnNotificationReceived().Add([&](int32_t, const std::string&, const AttrPtr<AttrDic>& d) {
    ++raised;
    CheckTree(d);
  });
  manager->Reconnect();
  socket->ReportConnected();
  socket->Inner.Deliver("[2,1," + details + "]");
  size_t start = firstEnd + 1;
  while (start <= input.size()) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    socket->Inner.Deliver(input.substr(start, end - start));
    start = end + 1;
  }
  manager->Disconnect();
  manager->Dispose();
  return 0;
}
