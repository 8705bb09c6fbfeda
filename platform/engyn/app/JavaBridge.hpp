#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

// A failure raised by a Java call (the platform's Java exception).
ENGYN_EXCEPTION(JavaException, Exception)

// A reference to a Java object or class held through the bridge; none when empty.
class JavaObject {
 public:
  JavaObject() = default;
  JavaObject(std::string className, int64_t id) : _className(std::move(className)), _id(id) {}

  explicit operator bool() const { return _id != 0; }
  const std::string& ClassName() const { return _className; }
  int64_t Id() const { return _id; }
  bool operator==(const JavaObject& o) const { return _id == o._id; }

 private:
  std::string _className;
  int64_t _id = 0;
};

// The engine's bridge to the Java side of an Android app. Every call may throw JavaException.
// Off Android there is no Java side: the default bridge fails every call.
class IJavaBridge {
 public:
  virtual ~IJavaBridge() = default;
  // A class handle, to be given back with ReleaseClass.
  virtual JavaObject FindClass(std::string_view className) = 0;
  virtual void ReleaseClass(const JavaObject& javaClass) = 0;
  virtual JavaObject GetStaticObject(const JavaObject& javaClass, std::string_view field) = 0;
  virtual int32_t GetStaticInt(const JavaObject& javaClass, std::string_view field) = 0;
  // target.method() for a method without arguments returning an object.
  virtual JavaObject CallObject(const JavaObject& target, std::string_view method) = 0;
  // target.method() for a method without arguments returning nothing.
  virtual void Call(const JavaObject& target, std::string_view method) = 0;
  // target.method(runnable), the runnable a Java proxy running `run` on the Java side.
  virtual void CallWithRunnable(const JavaObject& target, std::string_view method,
                                std::function<void()> run) = 0;
  // target.method(argument) for a method taking one boolean and returning a boolean.
  virtual bool CallBoolean(const JavaObject& target, std::string_view method, bool argument) = 0;
};

class JavaBridge {
 public:
  static std::shared_ptr<IJavaBridge> Current();
  // Replaces the bridge and returns the previous one; nullptr restores the default.
  static std::shared_ptr<IJavaBridge> Set(std::shared_ptr<IJavaBridge> bridge);

  // Releases a class handle when it goes, also when a call on it threw.
  class ClassScope {
   public:
    explicit ClassScope(std::string_view className)
        : _bridge(Current()), _class(_bridge->FindClass(className)) {}
    ~ClassScope() {
      if (_class) _bridge->ReleaseClass(_class);
    }
    ClassScope(const ClassScope&) = delete;
    ClassScope& operator=(const ClassScope&) = delete;
    const JavaObject& Get() const { return _class; }

   private:
    std::shared_ptr<IJavaBridge> _bridge;
    JavaObject _class;
  };
};

}  // namespace Engyn
