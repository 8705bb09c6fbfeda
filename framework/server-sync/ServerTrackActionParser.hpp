#pragma once
#include "framework/script-events/BaseScriptEventParser.hpp"
#include "framework/script-events/ScriptEventNames.hpp"
#include "framework/server-sync/ServerTrackAction.hpp"

namespace Lanternfold::ServerSync {

// {"name": the event name, "args": a dictionary}; missing or other "args" read as empty.
class ServerTrackActionParser : public ScriptEvents::BaseScriptEventParser<ServerTrackAction> {
 public:
  static constexpr const char* AttrKeyName = "name";
  static constexpr const char* AttrKeyArgs = "args";

  ServerTrackActionParser() : BaseScriptEventParser(ScriptEvents::ScriptEventNames::ServerTrack) {}

 protected:
  ServerTrackAction ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override;
};

}  // namespace Lanternfold::ServerSync
