#include "framework/engine-extensions/AndroidContext.hpp"

#include <memory>

namespace Lanternfold::Base {

using Engyn::JavaBridge;
using Engyn::JavaObject;

namespace {
// Without a lock: a first use on two threads at once reads a handle twice, which is harmless.
struct Cache {
  std::weak_ptr<Engyn::IJavaBridge> bridge;
  JavaObject _currentActivity;
  JavaObject _currentApplication;
  JavaObject _contentResolver;
  int32_t _sdkVersion = 0;
};

Cache& For(const std::shared_ptr<Engyn::IJavaBridge>& bridge) {
  static Cache cache;
  if (cache.bridge.lock() != bridge) {
    cache = Cache();
    cache.bridge = bridge;
  }
  return cache;
}

JavaObject Kept(JavaObject& slot, std::string_view method) {
  if (!slot) {
    JavaObject activity = AndroidContext::CurrentActivity();
    slot = JavaBridge::Current()->CallObject(activity, method);
  }
  return slot;
}
}  // namespace

JavaObject AndroidContext::CurrentActivity() {
  Cache& c = For(JavaBridge::Current());
  if (!c._currentActivity) {
    JavaBridge::ClassScope player(PlayerClass);
    c._currentActivity = JavaBridge::Current()->GetStaticObject(player.Get(), "currentActivity");
  }
  return c._currentActivity;
}

JavaObject AndroidContext::CurrentApplication() {
  return Kept(For(JavaBridge::Current())._currentApplication, "getApplication");
}

JavaObject AndroidContext::ContentResolver() {
  return Kept(For(JavaBridge::Current())._contentResolver, "getContentResolver");
}

JavaObject AndroidContext::PackageManager() {
  JavaObject activity = CurrentActivity();
  return JavaBridge::Current()->CallObject(activity, "getPackageManager");
}

void AndroidContext::RunOnMainThread(std::function<void()> runnable) {
  JavaObject activity = CurrentActivity();
  JavaBridge::Current()->CallWithRunnable(activity, "runOnUiThread", std::move(runnable));
}

int32_t AndroidContext::SDKVersion() {
  Cache& c = For(JavaBridge::Current());
  if (c._sdkVersion == 0) {
    JavaBridge::ClassScope version(VersionClass);
    c._sdkVersion = JavaBridge::Current()->GetStaticInt(version.Get(), "SDK_INT");
  }
  return c._sdkVersion;
}

}  // namespace Lanternfold::Base
