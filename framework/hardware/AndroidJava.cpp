#include "framework/hardware/AndroidJava.hpp"

namespace Lanternfold::Hardware::AndroidJava {

using Engyn::JavaBridge;
using Engyn::JavaBridgeError;
using Engyn::JavaObject;
using Engyn::JavaValue;

namespace {
constexpr const char* kArrayClass = "java.lang.reflect.Array";
}

std::optional<std::string> TextOfObject(Engyn::IJavaBridge& bridge, const JavaObject& object) {
  if (!object) return std::nullopt;
  const JavaValue text = bridge.CallMethod(object, "toString", {});
  if (std::holds_alternative<std::monostate>(text)) return std::nullopt;
  return JavaBridge::StringOf(text);
}

std::optional<std::string> StaticText(std::string_view className, std::string_view field) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ClassScope javaClass(className);
  // A static field's object belongs to its class: nothing to give back.
  return TextOfObject(*bridge, bridge->GetStaticObject(javaClass.Get(), field));
}

std::optional<std::string> FirstOfStaticTextArray(std::string_view className, std::string_view field) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ClassScope javaClass(className);
  const JavaObject array = bridge->GetStaticObject(javaClass.Get(), field);
  if (!array) return std::nullopt;
  JavaBridge::ClassScope arrays(kArrayClass);
  if (IntOf(bridge->CallStatic(arrays.Get(), "getLength", {array})) <= 0) return std::string();
  JavaBridge::ObjectScope first(
      bridge, JavaBridge::ObjectOf(bridge->CallStatic(arrays.Get(), "get", {array, int32_t{0}})));
  return TextOfObject(*bridge, first.Get()).value_or(std::string());
}

JavaObject NewObject(std::string_view className, const Engyn::JavaArgs& args) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ClassScope javaClass(className);
  JavaObject object = JavaBridge::ObjectOf(bridge->CallStatic(javaClass.Get(), "<init>", args));
  if (!object) throw JavaBridgeError("No " + std::string(className) + " was made");
  return object;
}

int64_t LongField(const std::shared_ptr<Engyn::IJavaBridge>& bridge, const JavaObject& object,
                  std::string_view field) {
  JavaBridge::ObjectScope javaClass(bridge, JavaBridge::ObjectOf(bridge->CallMethod(object, "getClass", {})));
  if (!javaClass.Get()) throw JavaBridgeError("getClass gave no class");
  JavaBridge::ObjectScope member(
      bridge, JavaBridge::ObjectOf(bridge->CallMethod(javaClass.Get(), "getField", {std::string(field)})));
  if (!member.Get()) throw JavaBridgeError("No field " + std::string(field));
  return LongOf(bridge->CallMethod(member.Get(), "getLong", {object}));
}

int64_t LongOf(const JavaValue& value) {
  if (const int64_t* v = std::get_if<int64_t>(&value)) return *v;
  if (const int32_t* v = std::get_if<int32_t>(&value)) return *v;
  throw JavaBridgeError("Expected a long result");
}

int32_t IntOf(const JavaValue& value) {
  if (const int32_t* v = std::get_if<int32_t>(&value)) return *v;
  throw JavaBridgeError("Expected an int result");
}

bool BoolOf(const JavaValue& value) {
  if (const bool* v = std::get_if<bool>(&value)) return *v;
  throw JavaBridgeError("Expected a boolean result");
}

}  // namespace Lanternfold::Hardware::AndroidJava
