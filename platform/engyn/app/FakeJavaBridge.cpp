#include "platform/engyn/app/FakeJavaBridge.hpp"

#include <algorithm>

namespace Engyn {

namespace {
std::pair<std::string, std::string> KeyOf(std::string_view a, std::string_view b) {
  return {std::string(a), std::string(b)};
}
}  // namespace

JavaObject FakeJavaBridge::NewObject(std::string className) {
  return JavaObject(std::move(className), _nextId++);
}

void FakeJavaBridge::SetStaticObject(std::string_view className, std::string_view field, JavaObject value) {
  _staticObjects[KeyOf(className, field)] = std::move(value);
}
void FakeJavaBridge::SetStaticInt(std::string_view className, std::string_view field, int32_t value) {
  _staticInts[KeyOf(className, field)] = value;
}
void FakeJavaBridge::SetResult(std::string_view className, std::string_view method, JavaObject value) {
  _results[KeyOf(className, method)] = std::move(value);
}
void FakeJavaBridge::SetFailing(std::string_view member, bool failing) {
  std::erase(_failing, member);
  if (failing) _failing.emplace_back(member);
}

int FakeJavaBridge::Calls(std::string_view member) const {
  auto it = _calls.find(member);
  return it == _calls.end() ? 0 : it->second;
}

int FakeJavaBridge::RunPending() {
  std::vector<std::function<void()>> run;
  run.swap(_pending);
  for (auto& r : run) r();
  return static_cast<int>(run.size());
}

void FakeJavaBridge::Touch(std::string_view member) {
  auto it = _calls.find(member);
  if (it == _calls.end())
    _calls.emplace(std::string(member), 1);
  else
    ++it->second;
  if (std::find(_failing.begin(), _failing.end(), member) != _failing.end())
    throw JavaException("java.lang.RuntimeException: " + std::string(member) + " failed");
}

JavaObject FakeJavaBridge::FindClass(std::string_view className) {
  Touch(className);
  ++_openClasses;
  return NewObject(std::string(className));
}

void FakeJavaBridge::ReleaseClass(const JavaObject&) {
  --_openClasses;
}

JavaObject FakeJavaBridge::GetStaticObject(const JavaObject& javaClass, std::string_view field) {
  Touch(field);
  auto it = _staticObjects.find(KeyOf(javaClass.ClassName(), field));
  return it == _staticObjects.end() ? JavaObject() : it->second;
}

int32_t FakeJavaBridge::GetStaticInt(const JavaObject& javaClass, std::string_view field) {
  Touch(field);
  auto it = _staticInts.find(KeyOf(javaClass.ClassName(), field));
  return it == _staticInts.end() ? 0 : it->second;
}

JavaObject FakeJavaBridge::CallObject(const JavaObject& target, std::string_view method) {
  if (!target) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  Touch(method);
  auto it = _results.find(KeyOf(target.ClassName(), method));
  return it == _results.end() ? JavaObject() : it->second;
}

void FakeJavaBridge::Call(const JavaObject& target, std::string_view method) {
  if (!target) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  Touch(method);
}

void FakeJavaBridge::CallWithRunnable(const JavaObject& target, std::string_view method,
                                      std::function<void()> run) {
  if (!target) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  Touch(method);
  _pending.push_back(std::move(run));
}

bool FakeJavaBridge::CallBoolean(const JavaObject& target, std::string_view method, bool argument) {
  if (!target) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  Touch(method);
  _booleanArguments[std::string(method)].push_back(argument);
  return true;
}

std::vector<bool> FakeJavaBridge::BooleanArguments(std::string_view method) const {
  auto it = _booleanArguments.find(method);
  return it == _booleanArguments.end() ? std::vector<bool>() : it->second;
}

}  // namespace Engyn
