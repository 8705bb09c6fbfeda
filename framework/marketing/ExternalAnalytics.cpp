/*
 * Turns a command pushed by the back end into analytics events. Initialize hooks Handle onto the
 * receiver; Handle checks the shared parameters and the event list before it logs anything, then
 * lays each event's own parameters over a copy of the shared ones.
 */
#include "framework/marketing/ExternalAnalytics.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"

namespace Lanternfold::FirebaseAnalytics {

namespace {
constexpr const char* kTag = "ExternalAnalytics";

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;

// Sets or replaces a key, keeping the first place of the key.
void Put(AnalyticsParameters& parameters, std::string_view key, std::string value) {
  // A linear search, because the vector keeps order but not uniqueness. With a=1, b=2 in place,
  // putting a=3 gives a=3, b=2.
  auto it =
      std::find_if(parameters.begin(), parameters.end(), [key](const auto& p) { return p.first == key; });
  if (it != parameters.end()) {
    it->second = std::move(value);
  } else {
    parameters.emplace_back(std::string(key), std::move(value));
  }
}

void AddAll(AnalyticsParameters& parameters, const AttrDic& dic) {
  // A null value is kept as an empty text, so its key still reaches the event.
  for (const auto& [key, value] : dic) Put(parameters, key, value ? value->ToString() : std::string());
}
}  // namespace

ExternalAnalytics::~ExternalAnalytics() {
  // The registered handler holds a bare this, so it must go before the object does.
  if (_registered && _receiver) _receiver->UnregisterCommand(CommandName);
}

void ExternalAnalytics::Initialize() {
  // A repeated call registers nothing twice.
  if (!_receiver || _registered) return;
  _receiver->RegisterCommand(CommandName, [this](ServerSync::STCCommand& cmd) { Handle(cmd.Args()); });
  _registered = true;
}

bool ExternalAnalytics::Handle(const AttrPtr<AttrDic>& args) {
  if (!args || !_analytics) return false;
  AnalyticsParameters common;
  if (args->ContainsKey(CommonParameters)) {
    AttrPtr<Attr> node = args->Get(CommonParameters);
    if (!node || !node->IsDic()) {
      Base::Log::w(kTag, std::string("Skipped ") + CommandName + ": its \"common\" is no dictionary");
      return false;
    }
    AttrPtr<AttrDic> commonDic = node->AsDic();
    AddAll(common, *commonDic);
  }
  // No list at all is a valid command with nothing to log; a list of the wrong type is refused
  // below.
  if (!args->ContainsKey(EventsList)) return true;
  AttrPtr<Attr> eventsNode = args->Get(EventsList);
  if (!eventsNode || !eventsNode->IsList()) {
    Base::Log::w(kTag, std::string("Skipped ") + CommandName + ": its \"events\" is no list");
    return false;
  }
  AttrPtr<Attributes::AttrList> events = eventsNode->AsList();
  for (const auto& item : *events) {
    if (!item || !item->IsDic()) continue;
    AttrPtr<AttrDic> event = item->AsDic();
    AttrPtr<Attr> nameNode = event->ContainsKey(EventName) ? event->Get(EventName) : nullptr;
    // A name that is a list or dictionary counts as no name.
    const std::string name = nameNode && nameNode->IsValue() ? nameNode->ToString() : std::string();
    if (name.empty()) continue;
    // A fresh copy for each event: if common has v=1 and one event sets v=2, the next event still
    // starts from v=1.
    AnalyticsParameters parameters = common;
    // Own parameters that are no dictionary are ignored, and the event is logged with the common
    // ones.
    if (AttrPtr<Attr> own = event->ContainsKey(Parameters) ? event->Get(Parameters) : nullptr;
        own && own->IsDic()) {
      AttrPtr<AttrDic> ownDic = own->AsDic();
      AddAll(parameters, *ownDic);
    }
    _analytics->LogEvent(name, parameters);
  }
  return true;
}

}  // namespace Lanternfold::FirebaseAnalytics
