/*
 * Keeps the process-wide bridge in a mutex-guarded slot that is never null: until a host sets one,
 * and after Set(nullptr), it holds a bridge whose calls throw. The helpers below build Java string
 * arrays and read call results on top of it.
 */
#include "platform/engyn/app/JavaBridge.hpp"

#include <mutex>

namespace Engyn {

namespace {
class NoJavaBridge final : public IJavaBridge {
 public:
  JavaObject FindClass(std::string_view) override { Fail(); }
  // Does nothing rather than fail: the scope classes release from their destructors, where an
  // escaping exception would end the program.
  void ReleaseClass(const JavaObject&) override {}
  JavaObject GetStaticObject(const JavaObject&, std::string_view) override { Fail(); }
  int32_t GetStaticInt(const JavaObject&, std::string_view) override { Fail(); }
  JavaObject CallObject(const JavaObject&, std::string_view) override { Fail(); }
  void Call(const JavaObject&, std::string_view) override { Fail(); }
  void CallWithRunnable(const JavaObject&, std::string_view, std::function<void()>) override { Fail(); }
  bool CallBoolean(const JavaObject&, std::string_view, bool) override { Fail(); }
  JavaValue CallMethod(const JavaObject&, std::string_view, const JavaArgs&) override { Fail(); }
  JavaValue CallStatic(const JavaObject&, std::string_view, const JavaArgs&) override { Fail(); }
  JavaObject CreateProxy(std::string_view, JavaProxyHandler) override { Fail(); }
  void Release(const JavaObject&) override {}

 private:
  [[noreturn]] static void Fail() { throw JavaException("There is no Java runtime on this platform."); }
};

std::mutex g_mutex;
std::shared_ptr<IJavaBridge>& Slot() {
  static std::shared_ptr<IJavaBridge> bridge = std::make_shared<NoJavaBridge>();
  return bridge;
}
}  // namespace

std::shared_ptr<IJavaBridge> JavaBridge::Current() {
  std::lock_guard lock(g_mutex);
  // The copy is made under the lock, so a caller's bridge outlives a concurrent Set.
  return Slot();
}

std::shared_ptr<IJavaBridge> JavaBridge::Set(std::shared_ptr<IJavaBridge> bridge) {
  std::lock_guard lock(g_mutex);
  std::shared_ptr<IJavaBridge> previous = Slot();
  Slot() = bridge ? std::move(bridge) : std::make_shared<NoJavaBridge>();
  return previous;
}

JavaObject JavaBridge::TextArray(IJavaBridge& bridge, std::string_view elementClass,
                                 const std::vector<std::string>& texts) {
  // Both scopes look classes up through Current(), so `bridge` has to be that same bridge for the
  // handles to match.
  ClassScope arrays("java.lang.reflect.Array");
  ClassScope element(elementClass);
  // Two texts give newInstance(element, 2), then set at 0 and 1; no texts give an empty array.
  JavaObject array = ObjectOf(
      bridge.CallStatic(arrays.Get(), "newInstance", {element.Get(), static_cast<int32_t>(texts.size())}));
  if (!array) throw JavaBridgeError("java.lang.reflect.Array.newInstance gave no array.");
  try {
    for (size_t i = 0; i < texts.size(); ++i)
      bridge.CallStatic(arrays.Get(), "set", {array, static_cast<int32_t>(i), texts[i]});
  } catch (...) {
    // Only a failed fill releases the array here; on success the reference passes to the caller.
    bridge.Release(array);
    throw;
  }
  return array;
}

std::string JavaBridge::StringOf(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  // Nothing is converted: an int32_t 5 throws instead of reading as "5".
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  throw JavaBridgeError("A Java method answered something other than a string.");
}

}  // namespace Engyn
