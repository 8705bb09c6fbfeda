#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "framework/app-events/BaseAppEvents.hpp"
#include "platform/engyn/app/JavaBridge.hpp"

namespace Lanternfold::AppEvents {

// The Android component. The activity lifecycle and memory-trim callbacks come on the Android UI
// thread: they only queue an action (under the component's lock) or set a flag; the main thread
// drains the queue late in every frame and at once at the engine's pause and resume notices.
class AndroidAppEvents : public BaseAppEvents {
  ENGYN_TYPE(AndroidAppEvents, (BaseAppEvents))
 public:
  static constexpr std::string_view LifecycleCallbacksInterface =
      "android.app.Application$ActivityLifecycleCallbacks";
  static constexpr std::string_view ComponentCallbacksInterface = "android.content.ComponentCallbacks2";

  class ApplicationLifecycleDelegate;
  class MemoryTrimListener;

  // The pending actions, shared with the Java callbacks (which Java may call after the component
  // went: what they queue then is never run).
  class Dispatcher {
   public:
    // Appends under the lock.
    void Dispatch(std::function<void()> action);
    // Takes the whole queue under the lock (a swap), then runs it outside the lock.
    void Drain();

   private:
    std::mutex _lock;
    // A deque: appending never moves what is queued, so the lock is held for constant time.
    std::deque<std::function<void()>> _actions;
  };

  ~AndroidAppEvents() override;

  // Queues an action for the main thread; any thread, constant time under the lock.
  void DispatchMainThread(std::function<void()> action) { _dispatched->Dispatch(std::move(action)); }
  // Runs what was queued so far in arrival order, outside the lock; actions queued meanwhile wait
  // for the next drain. One that throws ends the drain and drops the rest of its batch.
  void DispatchPending() { _dispatched->Drain(); }

 protected:
  // Registers the Java callbacks.
  void Awake() override;
  // The first frame: the launch source is read and announced at the drain.
  void Start() override;
  void LateUpdate() override { DispatchPending(); }
  void OnApplicationPause(bool) override { DispatchPending(); }
  void OnDestroy() override;

 private:
  struct Registration {
    Engyn::JavaObject target;
    Engyn::JavaObject proxy;
    std::string_view unregister;
  };

  void StartDispatched();
  void OnActivityPausedDispatched();
  void OnActivityResumedDispatched(bool wasStopped);
  void OnReceivedMemoryWarning();
  void UpdateSource();
  // Takes the callbacks off the Java side and gives their proxies back.
  void Unregister();

  std::shared_ptr<Dispatcher> _dispatched = std::make_shared<Dispatcher>();
  std::vector<Registration> _registrations;
  std::shared_ptr<ApplicationLifecycleDelegate> _lifecycle;
  std::shared_ptr<MemoryTrimListener> _memoryTrim;
};

// The activity lifecycle callbacks of every activity of the app.
class AndroidAppEvents::ApplicationLifecycleDelegate {
 public:
  ApplicationLifecycleDelegate(AndroidAppEvents* appEvents, std::shared_ptr<Dispatcher> dispatcher)
      : _appEvents(appEvents), _dispatcher(std::move(dispatcher)) {}
  // A Java callback; on the Android UI thread.
  Engyn::JavaValue OnCall(std::string_view method, const Engyn::JavaArgs& args);

  // Set and read on the Android UI thread alone.
  std::atomic<bool> WasStopped{false};

 private:
  AndroidAppEvents* _appEvents;  // reached only from the actions, which its own drain runs
  std::shared_ptr<Dispatcher> _dispatcher;
};

// The memory-trim callbacks; only a trim to TRIM_MEMORY_COMPLETE warns.
class AndroidAppEvents::MemoryTrimListener {
 public:
  // Reads TRIM_MEMORY_COMPLETE (the class handle is released in any case; a failure reaches
  // the caller).
  MemoryTrimListener(AndroidAppEvents* appEvents, std::shared_ptr<Dispatcher> dispatcher);
  Engyn::JavaValue OnCall(std::string_view method, const Engyn::JavaArgs& args);

  const int32_t LevelMemoryComplete;

 private:
  AndroidAppEvents* _appEvents;
  std::shared_ptr<Dispatcher> _dispatcher;
};

}  // namespace Lanternfold::AppEvents
