/*
 * Turns the native side's status texts into app moments by comparing a status with the one before
 * it. Awake names the scene object and hands that name over, Start asks for the statuses held
 * back, and OnStatus does the rest. A full trip, WILLGOBACKGROUND, BACKGROUND, WILLGOFOREGROUND,
 * ACTIVE, runs the will-go-background list, then nothing, then resets the source, then runs the
 * was-on-background list and announces the source.
 */
#include "framework/app-events/IosAppEvents.hpp"

#include <array>
#include <string>
#include <utility>

#include "framework/app-events/EngynAppEvents.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/plugins/NativePlugins.hpp"

namespace Lanternfold::AppEvents {

namespace {
constexpr std::array<std::pair<std::string_view, IosAppEvents::Status>, 7> kStatuses{{
    {"FIRSTBOOT", IosAppEvents::Status::FIRSTBOOT},
    {"ACTIVE", IosAppEvents::Status::ACTIVE},
    {"BACKGROUND", IosAppEvents::Status::BACKGROUND},
    {"WILLGOBACKGROUND", IosAppEvents::Status::WILLGOBACKGROUND},
    {"WILLGOFOREGROUND", IosAppEvents::Status::WILLGOFOREGROUND},
    {"MEMORYWARNING", IosAppEvents::Status::MEMORYWARNING},
    {"UPDATEDSOURCE", IosAppEvents::Status::UPDATEDSOURCE},
}};

IosAppEvents::Status Read(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const auto& [name, status] : kStatuses)
    if (name == upper) return status;
  throw Engyn::ArgumentError("\"" + upper + "\" is no app status.");
}
}  // namespace

IosAppEvents::IosAppEvents() {
  SetSource(AppSource());
}

void IosAppEvents::Awake() {
  Engyn::SceneObject& object = GetSceneObject();
  // The name has to be in place before AppEventsInit, since the status texts are addressed to it.
  object.SetName(Engyn::TypeOf<IosAppEvents>().FullName());
  if (!GetTransform().Parent()) Engyn::KeepAcrossSceneLoads(&object);
  Engyn::Plugins::NativePlugins::Current()->AppEventsInit(object.Name());
}

void IosAppEvents::Start() {
  Engyn::Plugins::NativePlugins::Current()->AppEventsFlush();
}

void IosAppEvents::OnStatus(std::string_view text) {
  // An unknown text throws here, before _previous changes, so the next status is still judged
  // against the last one understood.
  const Status status = Read(text);
  switch (status) {
    case Status::ACTIVE:
      if (_previous == Status::FIRSTBOOT) {
        RaiseOpenedFromSource();
      } else if (_previous == Status::WILLGOFOREGROUND) {
        TriggerWasOnBackground();
        RaiseOpenedFromSource();
      } else if (_previous == Status::WILLGOBACKGROUND) {
        RaiseWasCovered();
      }
      break;
    case Status::WILLGOBACKGROUND:
      TriggerWillGoBackground();
      break;
    case Status::WILLGOFOREGROUND:
      // Drops the source of the earlier opening; an UPDATEDSOURCE arriving before ACTIVE fills it
      // again in time for the announcement.
      SetSource(AppSource());
      break;
    case Status::MEMORYWARNING:
      TriggerMemoryWarning();
      // Returning leaves _previous alone, so WILLGOBACKGROUND, MEMORYWARNING, ACTIVE still counts
      // as covered.
      return;
    case Status::UPDATEDSOURCE:
      SetSource(AppSource(Engyn::Prefs::Current().GetString(EngynAppEvents::SourceApplicationKey)));
      return;
    case Status::FIRSTBOOT:
    case Status::BACKGROUND:
      break;
  }
  _previous = status;
}

}  // namespace Lanternfold::AppEvents
