#pragma once
#include <memory>

#include "framework/marketing/IFirebaseAnalytics.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::FirebaseAnalytics {

// Events to the framework's Java analytics class. One class handle serves every instance; it is
// given back when the last one goes.
class AndroidFirebaseAnalytics : public Engyn::Object, public IFirebaseAnalytics {
 public:
  static constexpr const char* _kFullClassName =
      "es.lanternfold.orlath.FirebaseAnalytics.FirebaseAnalyticsService";
  static constexpr const char* _kFunctionLogEvent = "logEvent";

  AndroidFirebaseAnalytics();

  // logEvent(name, keys[], values[]); dropped without the class.
  void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

  class ClassHandle;

 private:
  std::shared_ptr<ClassHandle> _class;
};

}  // namespace Lanternfold::FirebaseAnalytics
