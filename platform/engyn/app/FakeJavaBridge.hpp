#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engyn/app/JavaBridge.hpp"

namespace Engyn {

// A Java side for tests and desktop runs of Android branches: static fields and method results
// are configured, calls are counted, and runnables wait until RunPending().
class FakeJavaBridge final : public IJavaBridge {
 public:
  // A new object of the class, with an id of its own.
  JavaObject NewObject(std::string className);

  void SetStaticObject(std::string_view className, std::string_view field, JavaObject value);
  void SetStaticInt(std::string_view className, std::string_view field, int32_t value);
  // What `method` returns when called on any object of `className`.
  void SetResult(std::string_view className, std::string_view method, JavaObject value);
  // Calls naming `member` (a field or method) throw JavaException from now on.
  void SetFailing(std::string_view member, bool failing = true);

  // Calls naming `member` so far.
  int Calls(std::string_view member) const;
  // Class handles found and not released.
  int OpenClasses() const { return _openClasses; }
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

 private:
  using Key = std::pair<std::string, std::string>;
  void Touch(std::string_view member);

  int64_t _nextId = 1;
  int _openClasses = 0;
  std::map<Key, JavaObject> _staticObjects, _results;
  std::map<Key, int32_t> _staticInts;
  std::map<std::string, std::vector<bool>, std::less<>> _booleanArguments;
  std::map<std::string, int, std::less<>> _calls;
  std::vector<std::string> _failing;
  std::vector<std::function<void()>> _pending;
};

}  // namespace Engyn
