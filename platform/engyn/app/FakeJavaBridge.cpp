/*
 * Stands in for a Java runtime in memory: tests set fields, results and failures, run code against
 * the bridge, then read back what was called. Values are looked up by class and member name, while
 * failures and call counts go by member name alone. Calls pass through Touch, which counts them
 * and throws a failure that was set. Runnables and proxy handlers are kept until a test runs them,
 * outside the mutex that guards the state.
 */
#include "platform/engyn/app/FakeJavaBridge.hpp"

#include <algorithm>

namespace Engyn {

namespace {
std::pair<std::string, std::string> KeyOf(std::string_view a, std::string_view b) {
  return {std::string(a), std::string(b)};
}
[[noreturn]] void NullTarget(std::string_view method) {
  throw JavaException("java.lang.NullPointerException: " + std::string(method));
}
}  // namespace

// Classes, objects and proxies draw their ids from the same counter, so no two share one. Objects
// made here are not counted as open.
JavaObject FakeJavaBridge::NewObject(std::string className) {
  std::lock_guard lock(_mutex);
  return JavaObject(std::move(className), _nextId++);
}

void FakeJavaBridge::SetStaticObject(std::string_view className, std::string_view field, JavaObject value) {
  std::lock_guard lock(_mutex);
  _staticObjects[KeyOf(className, field)] = std::move(value);
}
void FakeJavaBridge::SetStaticInt(std::string_view className, std::string_view field, int32_t value) {
  std::lock_guard lock(_mutex);
  _staticInts[KeyOf(className, field)] = value;
}
void FakeJavaBridge::SetResult(std::string_view className, std::string_view method, JavaObject value) {
  std::lock_guard lock(_mutex);
  _results[KeyOf(className, method)] = std::move(value);
}
void FakeJavaBridge::SetAnswer(std::string_view className, std::string_view method, JavaValue value) {
  std::lock_guard lock(_mutex);
  _answers[KeyOf(className, method)] = std::move(value);
}
void FakeJavaBridge::SetFailing(std::string_view member, bool failing) {
  SetFailure(member, failing ? Failure::JavaException : Failure::None);
}
void FakeJavaBridge::SetFailure(std::string_view member, Failure failure) {
  std::lock_guard lock(_mutex);
  // Dropping the old entry first keeps at most one failure per member, so the newest setting wins.
  std::erase_if(_failing, [&](const auto& f) { return f.first == member; });
  if (failure != Failure::None) _failing.emplace_back(std::string(member), failure);
}

// Includes calls that threw a set failure, as Touch counts before it throws.
int FakeJavaBridge::Calls(std::string_view member) const {
  std::lock_guard lock(_mutex);
  auto it = _calls.find(member);
  return it == _calls.end() ? 0 : it->second;
}
int FakeJavaBridge::OpenClasses() const {
  std::lock_guard lock(_mutex);
  return _openClasses;
}
int FakeJavaBridge::OpenObjects() const {
  std::lock_guard lock(_mutex);
  return _openObjects;
}
int FakeJavaBridge::Releases() const {
  std::lock_guard lock(_mutex);
  return _releases;
}
std::vector<JavaArgs> FakeJavaBridge::Arguments(std::string_view method) const {
  std::lock_guard lock(_mutex);
  auto it = _arguments.find(method);
  return it == _arguments.end() ? std::vector<JavaArgs>() : it->second;
}
// Release takes nothing out of _proxies, so a released proxy is still listed and can still be
// invoked.
std::vector<JavaObject> FakeJavaBridge::Proxies(std::string_view interfaceName) const {
  std::lock_guard lock(_mutex);
  std::vector<JavaObject> out;
  for (const auto& [id, proxy] : _proxies)
    if (proxy.interfaceName == interfaceName) out.emplace_back(proxy.interfaceName, id);
  return out;
}

JavaValue FakeJavaBridge::InvokeProxy(const JavaObject& proxy, std::string_view method,
                                      const JavaArgs& args) {
  // A shared copy keeps the handler alive once the mutex is let go.
  std::shared_ptr<JavaProxyHandler> handler;
  {
    std::lock_guard lock(_mutex);
    auto it = _proxies.find(proxy.Id());
    if (it == _proxies.end()) throw JavaBridgeError("No proxy " + std::to_string(proxy.Id()) + ".");
    handler = it->second.handler;
  }
  return (*handler)(method, args);  // outside the lock, as a Java thread would call it
}

int FakeJavaBridge::RunPending() {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard lock(_mutex);
    // Taking the whole queue lets a runnable use the bridge while it runs. Anything it queues
    // waits for the next call: with two pending and the first queuing a third, this returns 2 and
    // the third stays.
    run.swap(_pending);
  }
  for (auto& r : run) r();
  return static_cast<int>(run.size());
}

// Callers hold _mutex. They call this before changing their other state where a failed call should
// leave no trace there.
void FakeJavaBridge::Touch(std::string_view member) {
  auto it = _calls.find(member);
  if (it == _calls.end())
    _calls.emplace(std::string(member), 1);
  else
    ++it->second;
  for (const auto& [name, failure] : _failing) {
    if (name != member) continue;
    // The two failures differ in type: one is the bridge not finding the member, the other an
    // exception thrown by the Java code.
    if (failure == Failure::BridgeError) throw JavaBridgeError("NoSuchMethodError: " + std::string(member));
    throw JavaException("java.lang.RuntimeException: " + std::string(member) + " failed");
  }
}

JavaObject FakeJavaBridge::FindClass(std::string_view className) {
  std::lock_guard lock(_mutex);
  // A set failure throws here, before the class counts as open. Any other name is accepted,
  // whether or not a test has set something for it.
  Touch(className);
  ++_openClasses;
  return JavaObject(std::string(className), _nextId++);
}

// The argument is not looked at; only the counts change, so a class released twice is subtracted
// twice.
void FakeJavaBridge::ReleaseClass(const JavaObject&) {
  std::lock_guard lock(_mutex);
  --_openClasses;
  ++_releases;
}

JavaObject FakeJavaBridge::GetStaticObject(const JavaObject& javaClass, std::string_view field) {
  std::lock_guard lock(_mutex);
  Touch(field);
  auto it = _staticObjects.find(KeyOf(javaClass.ClassName(), field));
  // A field no test has set reads as a default JavaObject rather than as an error.
  return it == _staticObjects.end() ? JavaObject() : it->second;
}

int32_t FakeJavaBridge::GetStaticInt(const JavaObject& javaClass, std::string_view field) {
  std::lock_guard lock(_mutex);
  Touch(field);
  auto it = _staticInts.find(KeyOf(javaClass.ClassName(), field));
  return it == _staticInts.end() ? 0 : it->second;
}

JavaObject FakeJavaBridge::CallObject(const JavaObject& target, std::string_view method) {
  std::lock_guard lock(_mutex);
  // Checked before Touch, so a call on a null target is not counted.
  if (!target) NullTarget(method);
  Touch(method);
  auto it = _results.find(KeyOf(target.ClassName(), method));
  // Unlike an object from Answer, this one does not add to the open objects.
  return it == _results.end() ? JavaObject() : it->second;
}

void FakeJavaBridge::Call(const JavaObject& target, std::string_view method) {
  std::lock_guard lock(_mutex);
  if (!target) NullTarget(method);
  Touch(method);
}

void FakeJavaBridge::CallWithRunnable(const JavaObject& target, std::string_view method,
                                      std::function<void()> run) {
  std::lock_guard lock(_mutex);
  if (!target) NullTarget(method);
  Touch(method);
  // Reached only when Touch did not throw, so a failing call leaves nothing for RunPending.
  _pending.push_back(std::move(run));
}

bool FakeJavaBridge::CallBoolean(const JavaObject& target, std::string_view method, bool argument) {
  std::lock_guard lock(_mutex);
  if (!target) NullTarget(method);
  Touch(method);
  // Recorded after Touch, so the argument of a failing call is not kept; Answer keeps it.
  _booleanArguments[std::string(method)].push_back(argument);
  return true;
}

std::vector<bool> FakeJavaBridge::BooleanArguments(std::string_view method) const {
  std::lock_guard lock(_mutex);
  auto it = _booleanArguments.find(method);
  return it == _booleanArguments.end() ? std::vector<bool>() : it->second;
}

// Shared by CallMethod and CallStatic, which hold _mutex and have checked the target.
JavaValue FakeJavaBridge::Answer(const JavaObject& target, std::string_view method, const JavaArgs& args) {
  // Recorded before Touch, so a test can read the arguments of a call that failed.
  _arguments[std::string(method)].push_back(args);
  Touch(method);
  auto it = _answers.find(KeyOf(target.ClassName(), method));
  if (it == _answers.end()) return {};
  // Each return of a non-null object counts as a new reference: the same answer given twice needs
  // two calls of Release to bring the count back.
  if (std::holds_alternative<JavaObject>(it->second) && std::get<JavaObject>(it->second)) ++_openObjects;
  return it->second;
}

JavaValue FakeJavaBridge::CallMethod(const JavaObject& target, std::string_view method,
                                     const JavaArgs& args) {
  std::lock_guard lock(_mutex);
  if (!target) NullTarget(method);
  return Answer(target, method, args);
}

JavaValue FakeJavaBridge::CallStatic(const JavaObject& javaClass, std::string_view method,
                                     const JavaArgs& args) {
  std::lock_guard lock(_mutex);
  // A missing class is a bridge error, where a null target of an instance call is a Java
  // exception.
  if (!javaClass) throw JavaBridgeError("A static call without a class: " + std::string(method));
  return Answer(javaClass, method, args);
}

JavaObject FakeJavaBridge::CreateProxy(std::string_view interfaceName, JavaProxyHandler handler) {
  std::lock_guard lock(_mutex);
  Touch(interfaceName);
  // Comes after Touch, so an attempt without a handler is still counted as a call.
  if (!handler) throw JavaBridgeError("A proxy without a handler: " + std::string(interfaceName));
  const int64_t id = _nextId++;
  // Held by shared pointer so that InvokeProxy can copy it out under the lock and call it
  // afterwards.
  _proxies[id] = Proxy{std::string(interfaceName), std::make_shared<JavaProxyHandler>(std::move(handler))};
  ++_openObjects;
  return JavaObject(std::string(interfaceName), id);
}

void FakeJavaBridge::Release(const JavaObject& object) {
  std::lock_guard lock(_mutex);
  // Releasing a null object changes neither count.
  if (!object) return;
  --_openObjects;
  ++_releases;
}

}  // namespace Engyn
