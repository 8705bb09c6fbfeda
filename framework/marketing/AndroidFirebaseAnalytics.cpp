/*
 * Sends analytics events to a static method of a Java class through the current bridge. Instances
 * share one handle that looked the class up, and LogEvent passes the parameters as two string
 * arrays. Without the class, events are dropped after a warning at lookup.
 */
#include "framework/marketing/AndroidFirebaseAnalytics.hpp"

#include <mutex>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"

namespace Lanternfold::FirebaseAnalytics {

namespace {
constexpr const char* kTag = "AndroidFirebaseAnalytics";
constexpr const char* kStringClass = "java.lang.String";
}  // namespace

class AndroidFirebaseAnalytics::ClassHandle {
 public:
  ClassHandle() : bridge(Engyn::JavaBridge::Current()) {
    // A failed lookup leaves javaClass empty, which both LogEvent and the destructor test for.
    try {
      javaClass = bridge->FindClass(_kFullClassName);
    } catch (const Engyn::JavaException& e) {
      Base::Log::w(kTag, std::string("No analytics class: ") + e.what());
    }
  }
  ~ClassHandle() {
    if (javaClass) bridge->ReleaseClass(javaClass);
  }
  ClassHandle(const ClassHandle&) = delete;
  ClassHandle& operator=(const ClassHandle&) = delete;

  // Kept so that the class is released through the bridge that found it.
  std::shared_ptr<Engyn::IJavaBridge> bridge;
  Engyn::JavaObject javaClass;
};

AndroidFirebaseAnalytics::AndroidFirebaseAnalytics() {
  static std::mutex lock;
  // Weak, so that this static doesn't keep the class alive after the last instance.
  static std::weak_ptr<ClassHandle> shared;
  std::lock_guard guard(lock);
  _class = shared.lock();
  // A handle of an earlier bridge (tests swap it) is not shared.
  if (!_class || _class->bridge != Engyn::JavaBridge::Current()) {
    _class = std::make_shared<ClassHandle>();
    shared = _class;
  }
}

void AndroidFirebaseAnalytics::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  if (!_class->javaClass) return;
  // Filled in step: {a: 1, b: 2} becomes ["a", "b"] and ["1", "2"], paired by index.
  std::vector<std::string> keys, values;
  keys.reserve(parameters.size());
  values.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    keys.push_back(key);
    values.push_back(value);
  }
  Engyn::IJavaBridge& bridge = *_class->bridge;
  Engyn::JavaBridge::ObjectScope keyArray(_class->bridge,
                                          Engyn::JavaBridge::TextArray(bridge, kStringClass, keys));
  Engyn::JavaBridge::ObjectScope valueArray(_class->bridge,
                                            Engyn::JavaBridge::TextArray(bridge, kStringClass, values));
  bridge.CallStatic(_class->javaClass, _kFunctionLogEvent, {eventName, keyArray.Get(), valueArray.Get()});
}

}  // namespace Lanternfold::FirebaseAnalytics
