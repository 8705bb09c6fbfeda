#pragma once
#include <cstdint>

#include "framework/app-events/AppSource.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// The app's moments as typed events on the event processor (AppEventsBridge).
struct AppWillGoBackgroundEvent : Engyn::Object {
  int32_t Priority = 0;
};
struct AppGameWasLoadedEvent : Engyn::Object {
  int32_t Priority = 0;
};
struct AppAfterGameWasLoadedEvent : Engyn::Object {
  int32_t Priority = 0;
};
struct AppGameWillRestartEvent : Engyn::Object {
  int32_t Priority = 0;
};
struct AppWasOnBackgroundEvent : Engyn::Object {};
struct AppWasCoveredEvent : Engyn::Object {};
struct AppReceivedMemoryWarningEvent : Engyn::Object {};
struct AppOpenedFromSourceEvent : Engyn::Object {
  AppSource Source;
};
struct AppQuitEvent : Engyn::Object {};
// Raised by no part of the game; its serializer is registered all the same.
struct AppLevelWasLoadedEvent : Engyn::Object {
  int32_t Level = 0;
};

}  // namespace Lanternfold::AppEvents
