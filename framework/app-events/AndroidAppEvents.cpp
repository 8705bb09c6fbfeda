/*
 * Turns Java's activity and memory callbacks into the app events of the base class. Awake
 * registers one Java proxy for each of two delegates; a delegate maps the Java method name to an
 * action on the shared queue, and the drain runs that action, which raises the event. Start uses
 * the same queue for the launch source. Unregister undoes the registrations and is reached from
 * OnDestroy, the destructor and a failed Awake.
 */
#include "framework/app-events/AndroidAppEvents.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"

namespace Lanternfold::AppEvents {

using Engyn::JavaArgs;
using Engyn::JavaBridge;
using Engyn::JavaObject;
using Engyn::JavaValue;

namespace {
// Read once, when the listener is made, so that OnCall compares plain integers and needs no Java
// lookup.
int32_t ReadLevelMemoryComplete() {
  JavaBridge::ClassScope callbacks(AndroidAppEvents::ComponentCallbacksInterface);
  return JavaBridge::Current()->GetStaticInt(callbacks.Get(), "TRIM_MEMORY_COMPLETE");
}
}  // namespace

// Tells a real return from a mere cover. Paused, stopped, resumed hands on true, so the app was in
// the background; paused, resumed hands on false, so it was only covered. Other lifecycle methods
// change nothing and get the same empty answer.
JavaValue AndroidAppEvents::ApplicationLifecycleDelegate::OnCall(std::string_view method, const JavaArgs&) {
  if (method == "onActivityPaused") {
    AndroidAppEvents* events = _appEvents;
    _dispatcher->Dispatch([events] { events->OnActivityPausedDispatched(); });
  } else if (method == "onActivityStopped") {
    WasStopped = true;
  } else if (method == "onActivityResumed") {
    AndroidAppEvents* events = _appEvents;
    // Read and cleared in one step, at the resume and not at the drain: a stop that comes before
    // the drain then counts for the next resume, not for this one.
    const bool wasStopped = WasStopped.exchange(false);
    _dispatcher->Dispatch([events, wasStopped] { events->OnActivityResumedDispatched(wasStopped); });
  }
  return {};
}

AndroidAppEvents::MemoryTrimListener::MemoryTrimListener(AndroidAppEvents* appEvents,
                                                         std::shared_ptr<Dispatcher> dispatcher)
    : LevelMemoryComplete(ReadLevelMemoryComplete()),
      _appEvents(appEvents),
      _dispatcher(std::move(dispatcher)) {}

JavaValue AndroidAppEvents::MemoryTrimListener::OnCall(std::string_view method, const JavaArgs& args) {
  if (method != "onTrimMemory" || args.empty()) return {};
  // An argument of another type gives null here and is ignored.
  const int32_t* level = std::get_if<int32_t>(&args[0]);
  if (level && *level == LevelMemoryComplete) {
    AndroidAppEvents* events = _appEvents;
    _dispatcher->Dispatch([events] { events->OnReceivedMemoryWarning(); });
  }
  return {};
}

// For a component that goes without OnDestroy; after OnDestroy the list is empty and this does
// nothing.
AndroidAppEvents::~AndroidAppEvents() {
  Unregister();
}

void AndroidAppEvents::Awake() {
  std::shared_ptr<Engyn::IJavaBridge> bridge = JavaBridge::Current();
  // Each proxy holds its delegate; the delegates reach this component only through actions on
  // the queue, which only this component's own drain runs.
  auto registerProxy = [&](std::string_view interfaceName, Engyn::JavaProxyHandler handler,
                           const JavaObject& target, std::string_view method, std::string_view unregister) {
    JavaObject proxy = bridge->CreateProxy(interfaceName, std::move(handler));
    try {
      // A proxy is recorded only once Java took the callback. Until then it belongs to this
      // function, which releases it on failure, so Unregister never tries to remove a callback
      // that was not registered.
      bridge->CallMethod(target, method, {proxy});
    } catch (...) {
      bridge->Release(proxy);
      throw;
    }
    // The target is kept because the removal must go to the object that took the callback, even if
    // the current activity has changed. The method name is a view, so callers must pass text that
    // outlives the registration, as the literals below do.
    _registrations.push_back({target, proxy, unregister});
  };
  try {
    _lifecycle = std::make_shared<ApplicationLifecycleDelegate>(this, _dispatched);
    registerProxy(
        LifecycleCallbacksInterface,
        [delegate = _lifecycle](std::string_view method, const JavaArgs& args) {
          return delegate->OnCall(method, args);
        },
        Base::AndroidContext::CurrentApplication(), "registerActivityLifecycleCallbacks",
        "unregisterActivityLifecycleCallbacks");
    _memoryTrim = std::make_shared<MemoryTrimListener>(this, _dispatched);
    registerProxy(
        ComponentCallbacksInterface,
        [listener = _memoryTrim](std::string_view method, const JavaArgs& args) {
          return listener->OnCall(method, args);
        },
        Base::AndroidContext::CurrentActivity(), "registerComponentCallbacks",
        "unregisterComponentCallbacks");
  } catch (...) {
    // Both callbacks are registered or neither: if the second fails, the first is taken off before
    // the error goes on.
    Unregister();
    throw;
  }
}

void AndroidAppEvents::Start() {
  DispatchMainThread([this] { StartDispatched(); });
}

void AndroidAppEvents::OnDestroy() {
  Unregister();
  BaseAppEvents::OnDestroy();
}

void AndroidAppEvents::Unregister() {
  if (_registrations.empty()) return;
  std::shared_ptr<Engyn::IJavaBridge> bridge = JavaBridge::Current();
  std::vector<Registration> registrations;
  // The member is emptied before the first Java call, so a repeated call finds nothing to remove
  // or release twice.
  registrations.swap(_registrations);
  for (const Registration& r : registrations) {
    try {
      bridge->CallMethod(r.target, r.unregister, {r.proxy});
    } catch (const Engyn::JavaException& e) {
      Base::Log::w("Could not take the app events' callbacks off - " + std::string(e.what()));
    } catch (const Engyn::JavaBridgeError& e) {
      Base::Log::w("Could not take the app events' callbacks off - " + std::string(e.what()));
    }
    // Reached after a logged failure too, so one failed removal neither keeps its proxy nor stops
    // the remaining ones.
    bridge->Release(r.proxy);
  }
}

void AndroidAppEvents::Dispatcher::Dispatch(std::function<void()> action) {
  std::lock_guard guard(_lock);
  _actions.push_back(std::move(action));
}

void AndroidAppEvents::Dispatcher::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard guard(_lock);
    if (_actions.empty()) return;
    batch.swap(_actions);
  }
  // Outside the lock because an action may itself dispatch, which would deadlock on this
  // non-recursive mutex, and so that the Android UI thread does not wait for a slow action.
  for (auto& action : batch) action();
}

void AndroidAppEvents::StartDispatched() {
  UpdateSource();
  RaiseOpenedFromSource();
}

void AndroidAppEvents::OnActivityPausedDispatched() {
  TriggerWillGoBackground();
}

// Only a return from a stop reads the source again, since the app may have been reopened from
// elsewhere. The source is updated before it is raised, or listeners would get the previous one.
void AndroidAppEvents::OnActivityResumedDispatched(bool wasStopped) {
  if (!wasStopped) {
    RaiseWasCovered();
    return;
  }
  TriggerWasOnBackground();
  UpdateSource();
  RaiseOpenedFromSource();
}

void AndroidAppEvents::OnReceivedMemoryWarning() {
  TriggerMemoryWarning();
}

// A Java failure is not caught here. On a resume the was-on-background event has already been
// raised by then, but the opened-from-source event is not.
void AndroidAppEvents::UpdateSource() {
  const JavaObject activity = Base::AndroidContext::CurrentActivity();
  const JavaValue text = JavaBridge::Current()->CallMethod(activity, "collectApplicationSource", {});
  SetSource(AppSource(JavaBridge::StringOf(text)));
}

}  // namespace Lanternfold::AppEvents
