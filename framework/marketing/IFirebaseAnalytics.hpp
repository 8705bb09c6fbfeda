#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Lanternfold::FirebaseAnalytics {

// An event's parameters as texts, in their order; each key once.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// The analytics service the back end reports through.
class IFirebaseAnalytics {
 public:
  virtual ~IFirebaseAnalytics() = default;
  virtual void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Lanternfold::FirebaseAnalytics
