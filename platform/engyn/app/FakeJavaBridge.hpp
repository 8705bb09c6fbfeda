#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engyn/app/JavaBridge.hpp"

namespace Engyn {

// A Java side for tests and desktop runs of Android branches: static fields and method results
// are configured, calls are counted with their arguments, runnables wait until RunPending(), and
// proxies are called by the test (from any thread) through InvokeProxy. Every reference handed out
// is counted until released, so tests check that nothing leaks on any path. Thread-safe.
class FakeJavaBridge final : public IJavaBridge {
 public:
  enum class Failure { None, JavaException, BridgeError };

  // A new object of the class, with an id of its own.
  JavaObject NewObject(std::string className);

  void SetStaticObject(std::string_view className, std::string_view field, JavaObject value);
  void SetStaticInt(std::string_view className, std::string_view field, int32_t value);
  // What `method` returns when called on any object of `className`.
  void SetResult(std::string_view className, std::string_view method, JavaObject value);
  // What CallMethod and CallStatic answer for `method` on `className` (an object answer is handed
  // out as a new reference each time); none by default.
  void SetAnswer(std::string_view className, std::string_view method, JavaValue value);
  // Calls naming `member` (a field or method) throw JavaException from now on.
  void SetFailing(std::string_view member, bool failing = true);
  // The same with the kind of failure: a Java exception or a failure of the bridge.
  void SetFailure(std::string_view member, Failure failure);

  // Calls naming `member` so far.
  int Calls(std::string_view member) const;
  // Class handles found and not released.
  int OpenClasses() const;
  // Object references (call results and proxies) handed out and not released.
  int OpenObjects() const;
  // Releases of classes and objects so far.
  int Releases() const;
  // The arguments of the CallMethod and CallStatic calls naming `method`, in order.
  std::vector<JavaArgs> Arguments(std::string_view method) const;
  // The proxies made for the interface, in order (released ones included).
  std::vector<JavaObject> Proxies(std::string_view interfaceName) const;
  // Calls the proxy's handler on this thread as Java would; JavaBridgeError for no such proxy.
  JavaValue InvokeProxy(const JavaObject& proxy, std::string_view method, const JavaArgs& args = {});
  // Runs the runnables handed over so far, in order; returns how many ran.
  int RunPending();

  JavaObject FindClass(std::string_view className) override;
  void ReleaseClass(const JavaObject& javaClass) override;
  JavaObject GetStaticObject(const JavaObject& javaClass, std::string_view field) override;
  int32_t GetStaticInt(const JavaObject& javaClass, std::string_view field) override;
  JavaObject CallObject(const JavaObject& target, std::string_view method) override;
  void Call(const JavaObject& target, std::string_view method) override;
  void CallWithRunnable(const JavaObject& target, std::string_view method,
                        std::function<void()> run) override;
  // Records the argument (see BooleanArguments) and returns true.
  bool CallBoolean(const JavaObject& target, std::string_view method, bool argument) override;
  // The arguments of the boolean calls naming `method`, in order.
  std::vector<bool> BooleanArguments(std::string_view method) const;
  JavaValue CallMethod(const JavaObject& target, std::string_view method, const JavaArgs& args) override;
  JavaValue CallStatic(const JavaObject& javaClass, std::string_view method, const JavaArgs& args) override;
  JavaObject CreateProxy(std::string_view interfaceName, JavaProxyHandler handler) override;
  void Release(const JavaObject& object) override;

 private:
  using Key = std::pair<std::string, std::string>;
  struct Proxy {
    std::string interfaceName;
    std::shared_ptr<JavaProxyHandler> handler;
  };
  // Counts the call and throws when the member was set to fail; under _mutex.
  void Touch(std::string_view member);
  JavaValue Answer(const JavaObject& target, std::string_view method, const JavaArgs& args);

  mutable std::mutex _mutex;
  int _openObjects = 0;
  int _releases = 0;
  std::map<Key, JavaValue> _answers;
  std::map<std::string, std::vector<JavaArgs>, std::less<>> _arguments;
  std::map<int64_t, Proxy> _proxies;

  int64_t _nextId = 1;
  int _openClasses = 0;
  std::map<Key, JavaObject> _staticObjects, _results;
  std::map<Key, int32_t> _staticInts;
  std::map<std::string, std::vector<bool>, std::less<>> _booleanArguments;
  std::map<std::string, int, std::less<>> _calls;
  std::vector<std::pair<std::string, Failure>> _failing;
  std::vector<std::function<void()>> _pending;
};

}  // namespace Engyn
