/*
 * Turns the desktop player's pause, focus and quit notices into the inherited triggers and settles
 * which launch source the listeners hear of. The constructor sets a default source, so Source is
 * filled before Start looks in the preferences for a launch text. Start and a resume both lead to
 * Announce; _announced, set there, keeps the default source from being told twice.
 */
#include "framework/app-events/EngynAppEvents.hpp"

#include "framework/base/Log.hpp"
#include "framework/network/Redaction.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::AppEvents {

namespace {
AppSource EngynSource() {
  AppSource::Pairs parameters{{"type", "engyn"}};
  return AppSource(parameters);
}
}  // namespace

EngynAppEvents::EngynAppEvents() {
  SetSource(EngynSource());
}

void EngynAppEvents::Start() {
  const Engyn::Prefs& prefs = Engyn::Prefs::Current();
  const std::string text = prefs.GetString(SourceApplicationKey);
  // A launch text is announced even if an earlier resume already announced the default, because it
  // replaces the source.
  if (!text.empty()) {
    SetSource(AppSource(text));
    Announce();
  } else if (!_announced) {
    Announce();
  }
  _announced = true;
}

void EngynAppEvents::Announce() {
  _announced = true;
  Base::Log::d("The app was opened from \"" +
               Network::Redaction::Redact(Source().value_or(AppSource()).ToString()) + "\".");
  RaiseOpenedFromSource();
}

void EngynAppEvents::OnApplicationPause(bool paused) {
  if (paused) {
    Base::Log::d("The app will go to the background.");
    TriggerWillGoBackground();
    return;
  }
  Base::Log::d("The app was on the background.");
  TriggerWasOnBackground();
  if (!_announced) Announce();
}

void EngynAppEvents::OnApplicationFocus(bool focused) {
  if (!focused) return;
  Base::Log::d("The app was covered.");
  RaiseWasCovered();
}

void EngynAppEvents::OnApplicationQuit() {
  TriggerWillGoBackground();
}

}  // namespace Lanternfold::AppEvents
