#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engyn/app/JavaBridge.hpp"

namespace Lanternfold::Base {

// Handles of the running Android activity, read through the engine's Java bridge and kept.
// Used only when running on Android; elsewhere the bridge fails with JavaException. A failing
// Java call reaches the caller and nothing is kept. The kept handles belong to the bridge they
// came from: a bridge set later starts with none.
class AndroidContext {
 public:
  // The engine's player class, whose static "currentActivity" is the running activity.
  static constexpr std::string_view PlayerClass = "com.engyn.player.EngynPlayer";
  static constexpr std::string_view VersionClass = "android.os.Build$VERSION";

  // Read while none is kept.
  static Engyn::JavaObject CurrentActivity();
  // The activity's "getApplication" and "getContentResolver", kept after the first use.
  static Engyn::JavaObject CurrentApplication();
  static Engyn::JavaObject ContentResolver();
  // The activity's "getPackageManager", asked anew at every use.
  static Engyn::JavaObject PackageManager();
  // Hands `runnable` to the activity's "runOnUiThread"; the Android UI thread runs it.
  static void RunOnMainThread(std::function<void()> runnable);
  // "SDK_INT" of android.os.Build$VERSION, read once (0 until read).
  static int32_t SDKVersion();
};

}  // namespace Lanternfold::Base
