// The server bridges' script actions over any JSON: "action.server.command" and
// "action.server.track" (the first byte picks which) parsed and run through the script processor.
// Whatever comes, nothing throws, a command always carries a dictionary of arguments, and a track
// action always a dictionary of data.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/server-sync/ServerEventsBridge.hpp"
#include "framework/server-sync/ServerSyncBridge.hpp"
#include "fuzz/FuzzCheck.hpp"

using namespace Lanternfold;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Attributes::AttrPtr<Attributes::Attr> args;
  try {
    args = Attributes::JsonAttrParser().ParseString(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  } catch (const std::exception&) {
    return 0;  // not JSON: the script reader refuses it before any bridge
  }
  auto queue = std::make_shared<ServerSync::FakeCommandQueue>();
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  auto sync = std::make_shared<ServerSync::ServerSyncBridge>();
  sync->SetQueue(queue);
  auto scripts = std::make_shared<ScriptEvents::ScriptEventProcessor>();
  scripts->RegisterBridge(sync);
  scripts->RegisterBridge(std::make_shared<ServerSync::ServerEventsBridge>(tracker));
  const bool command = (data[0] & 1) == 0;
  scripts->Process(command ? "action.server.command" : "action.server.track", args);
  for (const auto& added : queue->Commands)
    FuzzCheck(added.Cmd->Arguments() && added.Cmd->Arguments()->IsDic(), "a command without a dictionary");
  for (const auto& event : tracker->SystemEvents)
    FuzzCheck(event.Data && event.Data->IsDic(), "a tracked action without a dictionary");
  scripts->Dispose();
  sync->Dispose();
  return 0;
}
