#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

// A failure raised by a Java call (the platform's Java exception).
ENGYN_EXCEPTION(JavaException, Exception)
// A failure of the bridge itself (no such method, a wrong signature, no Java runtime attached):
// not a Java exception, so callers that turn Java errors into neutral answers let it through.
ENGYN_EXCEPTION(JavaBridgeError, Exception)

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

// An argument or a result of a Java method: none (null or void), boolean, int, long, double,
// string or object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, JavaObject>;
using JavaArgs = std::vector<JavaValue>;
// The native side of a Java-interface proxy: called with the interface method's name and its
// arguments, on the Java thread that calls the proxy; what it returns goes back to Java.
using JavaProxyHandler = std::function<JavaValue(std::string_view method, const JavaArgs& args)>;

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
  // object.field for an instance field of type int or String (a null String reads as none).
  // A bridge without field reads fails with JavaBridgeError.
  virtual int32_t GetInt(const JavaObject& object, std::string_view field) {
    throw JavaBridgeError("No field reads: " + std::string(field));
  }
  virtual JavaValue GetString(const JavaObject& object, std::string_view field) {
    throw JavaBridgeError("No field reads: " + std::string(field));
  }
  // target.method() for a method without arguments returning an object.
  virtual JavaObject CallObject(const JavaObject& target, std::string_view method) = 0;
  // target.method() for a method without arguments returning nothing.
  virtual void Call(const JavaObject& target, std::string_view method) = 0;
  // target.method(runnable), the runnable a Java proxy running `run` on the Java side.
  virtual void CallWithRunnable(const JavaObject& target, std::string_view method,
                                std::function<void()> run) = 0;
  // target.method(argument) for a method taking one boolean and returning a boolean.
  virtual bool CallBoolean(const JavaObject& target, std::string_view method, bool argument) = 0;

  // target.method(args...) and javaClass.method(args...) (static). An object in the result is a
  // new reference the caller gives back with Release.
  virtual JavaValue CallMethod(const JavaObject& target, std::string_view method, const JavaArgs& args) = 0;
  virtual JavaValue CallStatic(const JavaObject& javaClass, std::string_view method,
                               const JavaArgs& args) = 0;
  // A Java object implementing the interface by calling `handler`; given back with Release (what
  // Java still holds of it, a registered callback, stays callable).
  virtual JavaObject CreateProxy(std::string_view interfaceName, JavaProxyHandler handler) = 0;
  // Gives back an object reference obtained from CallMethod, CallStatic or CreateProxy.
  virtual void Release(const JavaObject& object) = 0;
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

  // Releases an object reference when it goes, also when a call on it threw.
  class ObjectScope {
   public:
    ObjectScope(std::shared_ptr<IJavaBridge> bridge, JavaObject object)
        : _bridge(std::move(bridge)), _object(std::move(object)) {}
    ~ObjectScope() {
      if (_object) _bridge->Release(_object);
    }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;
    const JavaObject& Get() const { return _object; }

   private:
    std::shared_ptr<IJavaBridge> _bridge;
    JavaObject _object;
  };

  // The object in a result (none for any other value).
  static JavaObject ObjectOf(const JavaValue& value) {
    const JavaObject* o = std::get_if<JavaObject>(&value);
    return o ? *o : JavaObject();
  }
  // The text in a result: a null string reads as the empty text; another kind throws JavaBridgeError.
  static std::string StringOf(const JavaValue& value);
  // A new Java array of elementClass holding the texts, made through java.lang.reflect.Array;
  // the caller releases it.
  static JavaObject TextArray(IJavaBridge& bridge, std::string_view elementClass,
                              const std::vector<std::string>& texts);
};

}  // namespace Engyn
