#pragma once
#include "framework/marketing/IFirebaseAnalytics.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::FirebaseAnalytics {

// Where there is no analytics service (the desktop): drops every event.
class EmptyFirebaseAnalytics : public Engyn::Object, public IFirebaseAnalytics {
 public:
  void LogEvent(const std::string&, const AnalyticsParameters&) override {}
};

}  // namespace Lanternfold::FirebaseAnalytics
